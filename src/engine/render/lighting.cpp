/*
 * Works out light for vertices on the CPU and draws the glows of lamps. Scene components write one
 * set of render settings per game; SceneLights::Gather takes a snapshot of those and of the
 * running lights, and At sums the snapshot for one point and normal. PaperLook::LitColor turns
 * light into a vertex colour, scaled down so that values above 1 still fit in a byte. Fog and snow
 * go another way: they reach the shaders as globals, so a changed setting counts there only after
 * the next Publish.
 */
#include "engine/render/lighting.h"

#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/component_roster.h"
#include "engine/render/surface_batcher.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "runtime/objects/game_local.h"
#include "runtime/types/describe.h"

namespace Engine {
namespace {

/// Light that meets a surface edgeways, or a little from behind, still reaches it: paper is thin.
constexpr float Wrap = 0.5f;
constexpr int BlobSide = 32;

// Expects two unit vectors. Dividing by 1 + Wrap keeps the greatest result at 1: light from
// straight ahead gives 1, light along the surface (0 + 0.5) / 1.5 = 1/3, and light from behind
// reaches 0 at a cosine of -0.5.
float Facing(Vector3 normal, Vector3 towards) {
    return std::max(0.0f, (glm::dot(normal, towards) + Wrap) / (1 + Wrap));
}

Vector3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

Ref<Material> PaperMaterial(const Ref<Shader>& shader, BlendMode blend, const char* keyword = nullptr) {
    auto material = New<Material>(shader);
    material->Blend = blend;
    if (keyword)
        material->Keywords.insert(keyword);
    return material;
}

Ref<Texture> MakeBlob() {
    // The colour is white even where the alpha is 0, so that blending neighbouring texels does not
    // darken the rim.
    Pixmap pixels = Pixmap::Filled({BlobSide, BlobSide}, Color32{255, 255, 255, 0});
    for (int y = 0; y < BlobSide; ++y)
        for (int x = 0; x < BlobSide; ++x) {
            // Maps texel centres to the range -1 to 1: with 32 texels, x = 0 gives -0.96875 and x
            // = 15 gives -0.03125. The squared length is then at least 1 outside the circle, where
            // the alpha stays 0, and the four middle texels get 254.
            const Vector2 from = (Vector2(x, y) + 0.5f) / (BlobSide / 2.0f) - 1.0f;
            const float inside = std::max(0.0f, 1 - glm::dot(from, from));
            pixels.Pixels[pixels.IndexOf(x, y)].a = uint8_t(inside * inside * 255 + 0.5f);
        }
    return New<Texture>(pixels);
}

} // namespace

DESCRIBE(SceneLighting, Component) {
    FIELD(Ambient);
    FIELD(Fog);
    FIELD(FogColor);
    FIELD(FogStart);
    FIELD(FogEnd);
    FIELD(Snow);
    FIELD(Brightness);
}

DESCRIBE_ENUM(LightType, Directional, Point);

DESCRIBE(Light, RenderSource) {
    FIELD(Type);
    FIELD(Color);
    FIELD(Intensity);
    FIELD(Range);
    FIELD(Glow);
}

RenderSettings& RenderSettings::Current() {
    return GameLocal<RenderSettings>();
}

void RenderSettings::Publish() const {
    MaterialValues& globals = Shader::Globals();
    // The floor keeps the division below finite when the end is not beyond the start. The shaders
    // get the inverse of the depth: 0 to 300 gives 1/300, and an end equal to the start gives
    // about 10000.
    const float depth = std::max(FogEnd - FogStart, 1e-4f);
    globals.SetVector("_Fog", {FogStart, 1 / depth, Fog ? 1 : 0, 0});
    globals.SetColor("_FogColor", FogColor);
    globals.SetFloat("_Snow", std::clamp(Snow, 0.0f, 1.0f));
}

void SceneLighting::Activate() const {
    // The cast assigns only the LightingValues part, all of it at once, so whatever was written to
    // the settings before is replaced.
    static_cast<LightingValues&>(RenderSettings::Current()) = *this;
}

void SceneLighting::Deactivate() const {
    RenderSettings::Current().Fog = false;
}

void Light::Setup() {
    RenderSource::Setup();
    // SceneLights::Gather finds lights through this roster alone.
    ComponentRoster<Light>::Add(this);
}

float Light::IntensityAt(Vector3 point) const {
    if (Type == LightType::Directional)
        return Intensity;
    // The fall-off is the one in SceneLights::At, without the surface's direction: halfway to the
    // range, (1 - 0.25)² leaves 0.5625 of the intensity. The floor under Range avoids dividing by
    // zero.
    const float reach = glm::length(point - Node()->Position()) / std::max(Range, 1e-4f);
    const float left = std::max(0.0f, 1 - reach * reach);
    return Intensity * left * left;
}

void Light::Submit(const RenderView& view, std::vector<RenderItem>& items) {
    // The eye may be null, so it is tested before its layers are asked for.
    if (Type != LightType::Point || Glow <= 0 || Intensity <= 0 || !view.Eye || !view.Eye->SeesLayer(Node()->Layer()))
        return;
    const Vector3 center = Node()->Position();
    // Half the glow's width along the view's own axes, so that the square is turned to the camera
    // however the lamp itself is turned.
    const Vector3 right = view.Rotation * Vector3(Glow / 2, 0, 0), up = view.Rotation * Vector3(0, Glow / 2, 0);
    if (!IsInView(view.ViewProjection, {center - right - up - Vector3(Glow), center + right + up + Vector3(Glow)}))
        return;
    RenderSettings::Current().Publish();
    // The place and the axes are captured by value as they are now, while the colour and the
    // intensity are read through `this` when the item is drawn. The light must therefore outlive
    // the item.
    items.push_back({.Distance = view.DistanceTo(center), .Draw = [=, this](SurfaceBatcher& batcher) {
                         const PaperLook& look = PaperLook::Current();
                         // The intensity takes the place of the light, so a full channel stops
                         // getting brighter at Headroom, an intensity of about 2.
                         const Color32 tint = PaperLook::LitColor(Color, Vector3(Intensity));
                         const MeshVertex corners[] = {{center - right - up, {0, 0}, tint},
                                                       {center - right + up, {0, 1}, tint},
                                                       {center + right + up, {1, 1}, tint},
                                                       {center + right - up, {1, 0}, tint}};
                         static constexpr uint32_t Indices[] = {0, 1, 2, 2, 3, 0};
                         batcher.AddTriangles({look.Glow, look.Blob}, corners, Indices);
                     }});
}

SceneLights SceneLights::Gather() {
    const RenderSettings& settings = RenderSettings::Current();
    SceneLights lights;
    lights._ambient = Rgb(settings.Ambient);
    lights._brightness = std::max(settings.Brightness, 0.0f);
    for (const Ref<Light>& light : ComponentRoster<Light>::Running()) {
        const Vector3 color = Rgb(light->Color) * light->Intensity;
        // A directional light shines along its +z, while Facing wants the direction towards the
        // light, hence the minus. Lamps without a range are left out here, which is what lets At
        // divide by Range.
        if (light->Type == LightType::Directional)
            lights._suns.push_back({-(light->Node()->Rotation() * Vector3(0, 0, 1)), color});
        else if (light->Range > 0)
            lights._lamps.push_back({light->Node()->Position(), light->Range, color});
    }
    return lights;
}

Vector3 SceneLights::At(Vector3 point, Vector3 normal) const {
    Vector3 light = _ambient;
    for (const Sun& sun : _suns)
        light += sun.Color * Facing(normal, sun.Towards);
    for (const Lamp& lamp : _lamps) {
        const Vector3 towards = lamp.Position - point;
        const float reach = glm::length(towards) / lamp.Range;
        // Past the range the squared fall-off would grow again, as it has no clamp of its own.
        if (reach >= 1)
            continue;
        const float left = 1 - reach * reach;
        // A point exactly at the lamp has no direction to normalize, so it counts as facing the
        // lamp fully.
        light += lamp.Color * (left * left * Facing(normal, reach > 0 ? glm::normalize(towards) : normal));
    }
    return light * _brightness;
}

PaperLook& PaperLook::Current() {
    return GameLocal<PaperLook>();
}

Color32 PaperLook::LitColor(Color tint, Vector3 light) {
    // White under a light of 1 is stored as 127 and under a light of 2 as 254; anything above
    // Headroom is cut off at 255. The alpha is not lit, so it keeps its full scale.
    const Vector3 lit = glm::clamp(Rgb(tint) * light / Headroom, 0.0f, 1.0f);
    return {uint8_t(lit.r * 255 + 0.5f), uint8_t(lit.g * 255 + 0.5f), uint8_t(lit.b * 255 + 0.5f),
            uint8_t(std::clamp(tint.a, 0.0f, 1.0f) * 255 + 0.5f)};
}

PaperLook::PaperLook() {
    // The four materials share this shader and differ only in blend mode and keyword.
    const Ref<Shader> shader = Assets::Current().Load<Shader>("Shaders/Paper");
    Transparent = PaperMaterial(shader, BlendMode::Alpha);
    Opaque = PaperMaterial(shader, BlendMode::Opaque);
    Glow = PaperMaterial(shader, BlendMode::Additive, "GLOW");
    Outline = PaperMaterial(shader, BlendMode::Alpha, "OUTLINE");
    Blob = MakeBlob();
}

} // namespace Engine
