#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/render_source.h"
#include "runtime/values/math.h"

namespace Engine {

/// How the scene is lit and fogged, for everyone who draws with the paper shader.
struct LightingValues {
    /// What lights every surface from all sides. White, with no light, shows every texture as it is.
    Color Ambient = Color::White();
    bool Fog = false;
    Color FogColor = Color::White();
    /// In world units in front of a perspective camera: nearer is clear, further is all fog.
    float FogStart = 0;
    float FogEnd = 300;
    /// From 0 to 1, how far every surface is whitened before it is lit.
    float Snow = 0;
    /// Scales all the light.
    float Brightness = 1;
};

/// The running scene's lighting values. Game components write it: a weather sets the ambient, the snow and the
/// brightness; the place's settings set the fog.
struct RenderSettings : LightingValues {
    static RenderSettings& Current();

    /// Hands the fog and the snow to the shaders.
    void Publish() const;
};

/// Sets the scene's render settings while it runs; when it stops the fog goes off and the rest stays.
class SceneLighting : public Component, public LightingValues {
public:
    /// Copies its values into the settings, as it does when it starts running.
    void Activate() const;
    void Deactivate() const;

protected:
    void OnEnable() override { Activate(); }
    void OnDisable() override { Deactivate(); }
};

enum class LightType {
    /// Like the sun: the same from everywhere, along its object's +z.
    Directional,
    /// A lamp: light that fades out over its range, and a glow around it.
    Point
};

/// Lights the cut-outs and panels of the scene.
class Light : public RenderSource {
public:
    void Submit(const RenderView& view, std::vector<RenderItem>& items) override;

    /// How strongly it lights a point, before the colour: for a lamp it fades to nothing at its range.
    float IntensityAt(Vector3 point) const;

    LightType Type = LightType::Point;
    Engine::Color Color = Engine::Color::White();
    float Intensity = 1;
    /// A lamp's reach, in world units.
    float Range = 3;
    /// The width of a lamp's glow, in world units; none when zero. It brightens what is behind it, and follows the
    /// intensity.
    float Glow = 0;

protected:
    void Setup() override;
};

/// The light of the running scene, taken once for many vertices.
class SceneLights {
public:
    /// The render settings and the lights that run now.
    static SceneLights Gather();

    /// The light that falls on a surface at `point` whose front faces `normal`, all of it scaled by the brightness.
    Vector3 At(Vector3 point, Vector3 normal) const;

    bool operator==(const SceneLights&) const = default;

private:
    struct Sun {
        Vector3 Towards;
        Vector3 Color;
        bool operator==(const Sun&) const = default;
    };
    struct Lamp {
        Vector3 Position;
        float Range;
        Vector3 Color;
        bool operator==(const Lamp&) const = default;
    };

    Vector3 _ambient{1};
    float _brightness = 1;
    std::vector<Sun> _suns;
    std::vector<Lamp> _lamps;
};

/// What the paper shader draws with, shared by the running game.
struct PaperLook {
    static PaperLook& Current();

    /// The vertex colours carry light up to this much, at this fraction of its value, so that lamps can brighten.
    static constexpr float Headroom = 255.0f / 127;
    /// A colour lit by that light, for a vertex.
    static Color32 LitColor(Color tint, Vector3 light);

    Ref<Material> Transparent;
    Ref<Material> Opaque;
    Ref<Material> Glow;
    Ref<Material> Outline;
    /// White, with an alpha that fades from the middle out to a circle: shadows and glows.
    Ref<Texture> Blob;

    PaperLook();
};

} // namespace Engine
