#include "engine/host/display.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/cut_out.h"
#include "engine/render/lighting.h"
#include "engine/render/render_device.h"
#include "engine/render/screen_pass.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/shape.h"
#include "support/game_test.h"

#include <functional>
#include <ranges>

#include <fmt/format.h>

namespace Engine {
namespace {

constexpr Color32 Red{255, 0, 0, 255}, Blue{0, 0, 255, 255}, White{255, 255, 255, 255}, Clear{0, 0, 0, 0};

/// A perspective camera at the origin looking along +z over a black background, on a screen of 100 x 100 pixels.
class DioramaTest : public GameTest {
protected:
    DioramaTest() {
        Screen::SetSize({100, 100});
        Instantiate(R"({"name": "Eye", "Camera": {"Orthographic": false, "FieldOfView": 60, "IsMain": true}})");
    }

    static Ref<Texture> Solid(Color32 color, Vector2Int size = {8, 8}) {
        return New<Texture>(Pixmap::Filled(size, color), TextureOptions{.Filter = TextureFilter::Point});
    }

    /// Adds a node with the components given as JSON and hands back its cut-out, showing `texture`.
    static Ref<CutOut> Stand(const Ref<Texture>& texture, Vector3 at, std::string_view more = "") {
        const Ref<SceneObject> node =
            Instantiate(fmt::format(R"({{"position": [{}, {}, {}], "CutOut": {{"Size": [1, 1], "Shadow": false{}}}}})",
                                    at.x, at.y, at.z, more));
        const Ref<CutOut> cutOut = node->GetComponent<CutOut>();
        cutOut->Texture = texture;
        return cutOut;
    }

    /// The pixel where a point of the world shows.
    static Color32 At(const Pixmap& shot, Vector3 world) {
        const Vector3 screen = Camera::Main()->WorldToScreenPoint(world);
        return shot.At(int(screen.x), int(screen.y));
    }

    /// What the screen shows; with TANSYBROOK_TEST_SHOTS=<folder> a named one is saved there too.
    static Pixmap Shot(std::string_view name = "") {
        Pixmap shot = Display::Current().Capture();
        if (const char* folder = std::getenv("TANSYBROOK_TEST_SHOTS"); folder && !name.empty())
            Display::Current().SaveScreenshot(fmt::format("{}/{}.png", folder, name));
        return shot;
    }
};

MATCHER_P2(Near, expected, tolerance, "") {
    const bool near = std::abs(arg.r - expected.r) <= tolerance && std::abs(arg.g - expected.g) <= tolerance &&
                      std::abs(arg.b - expected.b) <= tolerance;
    *result_listener << fmt::format("is ({}, {}, {})", arg.r, arg.g, arg.b);
    return near;
}

// Transparent things are drawn from far to near whatever order they came in, and all behind an opaque panel in front.
TEST_F(DioramaTest, CutOutsAreDrawnFarToNear) {
    const Ref<CutOut> red = Stand(Solid(Red), {0, -0.5f, 4});
    const Ref<CutOut> blue = Stand(Solid(Blue), {0.3f, -0.5f, 5});
    EXPECT_THAT(At(Shot(), {0.1f, 0, 4}), Near(Red, 1));
    red->Node()->SetLocalPosition({0, -0.5f, 6});
    EXPECT_THAT(At(Shot(), {0.1f, 0, 5}), Near(Blue, 1));

    // An opaque panel between hides both, though it came first and they are transparent.
    const Ref<SceneObject> wall =
        Instantiate(R"({"position": [0, 0, 3], "Panel": {"Size": [0.4, 0.4], "Lit": false}})");
    wall->SetSiblingIndex(0);
    const Pixmap shot = Shot();
    EXPECT_THAT(At(shot, {0.05f, 0, 3}), Near(White, 1));
    EXPECT_THAT(At(shot, {0.4f, 0, 3}), Near(Blue, 1));
}

// A half transparent column of the picture mixes with the panel behind it; a clear one leaves it as it is.
TEST_F(DioramaTest, AlphaEdgesBlendOverWhatIsBehind) {
    Pixmap pixels = Pixmap::Filled({4, 1}, Red);
    pixels.Pixels[2] = {255, 0, 0, 128};
    pixels.Pixels[3] = Clear;
    Stand(New<Texture>(pixels, TextureOptions{.Filter = TextureFilter::Point}), {0, -0.5f, 3}, R"(, "Lit": false)");
    const Ref<SceneObject> back = Instantiate(R"({"position": [0, 0, 6], "Panel": {"Size": [10, 10], "Lit": false}})");
    back->GetComponent<Panel>()->Texture = Solid(Blue);
    const Pixmap shot = Shot();
    EXPECT_THAT(At(shot, {-0.375f, 0, 3}), Near(Red, 1));
    EXPECT_THAT(At(shot, {0.125f, 0, 3}), Near((Color32{128, 0, 127, 255}), 3));
    EXPECT_THAT(At(shot, {0.375f, 0, 3}), Near(Blue, 1));
}

// The ambient, a sun, a lamp, the brightness and the snow light a white or red cut-out; the fog swallows it with
// distance, and the renderer's own brightness and opacity dim it.
TEST_F(DioramaTest, LightAndFogChangeTheColours) {
    struct Case {
        const char* Name;
        const char* Lighting;
        const char* Light;
        Color32 Picture;
        Color32 Left, Right;
        /// More fields of the cut-out.
        const char* CutOut = "";
    };
    const Case cases[] = {
        {"ambient", R"("Ambient": "#808080")", nullptr, White, {128, 128, 128, 255}, {128, 128, 128, 255}},
        {"the sun from behind the eye",
         R"("Ambient": "#404040")",
         R"("Light": {"Type": "Directional", "Color": "#FF0000", "Intensity": 0.5})",
         White,
         {192, 64, 64, 255},
         {192, 64, 64, 255}},
        {"brightness", R"("Brightness": 0.5)", nullptr, White, {128, 128, 128, 255}, {128, 128, 128, 255}},
        {"snow", R"("Snow": 0.5)", nullptr, Red, {255, 128, 128, 255}, {255, 128, 128, 255}},
        {"fog beyond it", R"("Fog": true, "FogColor": "#0000FF", "FogStart": 4, "FogEnd": 8)", nullptr, Red, Red, Red},
        {"fog over it", R"("Fog": true, "FogColor": "#0000FF", "FogStart": 0, "FogEnd": 2)", nullptr, Red, Blue, Blue},
        {"fog halfway",
         R"("Fog": true, "FogColor": "#0000FF", "FogStart": 2, "FogEnd": 4)",
         nullptr,
         Red,
         {128, 0, 128, 255},
         {128, 0, 128, 255}},
        // Snowed to (255, 128, 128), halved, half into the fog, and half of that over the black.
        {"snow, the renderer's brightness and opacity, and fog",
         R"("Snow": 0.5, "Fog": true, "FogColor": "#0000FF", "FogStart": 2, "FogEnd": 4)",
         nullptr,
         Red,
         {32, 16, 80, 255},
         {32, 16, 80, 255},
         R"(, "Values": {"Floats": {"_Brightness": 0.5, "_Opacity": 0.5}})"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        const Ref<SceneObject> lighting = Instantiate(fmt::format(R"({{"SceneLighting": {{{}}}}})", test.Lighting));
        Ref<SceneObject> light;
        if (test.Light)
            light = Instantiate(fmt::format("{{{}}}", test.Light));
        const Ref<CutOut> cutOut = Stand(Solid(test.Picture), {0, -0.5f, 3}, test.CutOut);
        const Pixmap shot = Shot();
        EXPECT_THAT(At(shot, {-0.45f, 0, 3}), Near(test.Left, 4));
        EXPECT_THAT(At(shot, {0.45f, 0, 3}), Near(test.Right, 4));
        cutOut->Node()->DestroyNow();
        lighting->DestroyNow();
        if (light)
            light->DestroyNow();
    }
    // Without its settings the scene is fogless again.
    EXPECT_FALSE(RenderSettings::Current().Fog);
}

// A cut-out's opaque area is drawn with the opaque things, and nothing that shows changes: not flipped, not when a lamp
// lights its corners unevenly, not when it is dimmed, which leave it blended whole.
TEST_F(DioramaTest, AnOpaqueAreaLooksTheSame) {
    Pixmap pixels = Pixmap::Filled({8, 4}, Red);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            pixels.At(x, y) = {uint8_t(30 * x), uint8_t(60 * y), 90, uint8_t(x == 0 ? 0 : x == 1 ? 128 : 255)};
    const Ref<Texture> picture = New<Texture>(pixels, TextureOptions{.Filter = TextureFilter::Point});
    const Ref<SceneObject> back = Instantiate(R"({"position": [0, 0, 6], "Panel": {"Size": [10, 10], "Lit": false}})");
    back->GetComponent<Panel>()->Texture = Solid(Blue);
    const Ref<CutOut> cutOut = Stand(picture, {0, -0.5f, 3}, R"(, "Size": [1.6, 0.8])");
    const auto differing = [](const Pixmap& one, const Pixmap& other) {
        return std::ranges::count_if(std::views::iota(size_t(0), one.Pixels.size()), [&](size_t at) {
            const Color32 a = one.Pixels[at], b = other.Pixels[at];
            return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 2;
        });
    };
    struct Case {
        const char* Name;
        std::function<void()> Set;
        bool Splits;
    };
    Ref<SceneObject> lamp;
    const Case cases[] = {
        {"plain", [] {}, true},
        {"flipped", [&] { cutOut->FlipX = true; }, true},
        {"lit unevenly",
         [&] { lamp = Instantiate(R"({"position": [-0.8, 0, 2.8], "Light": {"Color": "#FFFFFF", "Range": 1}})"); },
         false},
        {"dimmed", [&] { cutOut->Color.a = 0.5f; }, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        test.Set();
        cutOut->OpaqueArea = {};
        const Pixmap blended = Shot();
        const int blendedCalls = Display::Current().DrawCalls();
        cutOut->OpaqueArea = {0.25f, 0, 0.75f, 1};
        const Pixmap split = Shot(test.Splits ? std::string("opaque-area-") + test.Name : "");
        EXPECT_EQ(Display::Current().DrawCalls(), blendedCalls + (test.Splits ? 1 : 0));
        EXPECT_EQ(differing(blended, split), 0);
        EXPECT_THAT(At(split, {-0.1f, 0, 3}), testing::Not(Near(Blue, 10)));
        cutOut->FlipX = false;
        cutOut->Color.a = 1;
        if (lamp)
            lamp->DestroyNow();
        lamp = nullptr;
    }
}

// A cut-out of a sprite whose outline is known draws only that outline, and nothing that shows changes: not flipped,
// not dimmed. Lit unevenly by a lamp, or with a material of its own, it draws the whole picture.
TEST_F(DioramaTest, ACutOutDrawnByItsOutlineLooksTheSame) {
    // An ellipse, soft at its rim, round (32, 16) on a clear picture; the outline is a hexagon round it, a texel clear
    // of it.
    Pixmap pixels = Pixmap::Filled({64, 32}, Clear);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            const float reach = std::hypot((float(x) + 0.5f - 32) / 20, (float(y) + 0.5f - 16) / 10);
            if (reach < 1)
                pixels.At(x, y) = {uint8_t(4 * x), uint8_t(8 * y), 90, uint8_t(reach > 0.8f ? 128 : 255)};
        }
    const auto sprite = New<Sprite>(New<Texture>(pixels, TextureOptions{.Filter = TextureFilter::Point}));
    const std::vector<Vector3> outline{{5, 18, 46}, {16, 8, 56}, {27, 18, 46}};
    const Ref<SceneObject> back = Instantiate(R"({"position": [0, 0, 6], "Panel": {"Size": [10, 10], "Lit": false}})");
    back->GetComponent<Panel>()->Texture = Solid(Blue);
    const Ref<CutOut> cutOut = Stand(nullptr, {0, -0.5f, 3}, R"(, "Size": [1.6, 0.8])");
    cutOut->Sprite = sprite;
    const auto differing = [](const Pixmap& one, const Pixmap& other) {
        return std::ranges::count_if(std::views::iota(size_t(0), one.Pixels.size()), [&](size_t at) {
            const Color32 a = one.Pixels[at], b = other.Pixels[at];
            return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 2;
        });
    };
    Ref<SceneObject> lamp;
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"plain", [] {}},
        {"flipped", [&] { cutOut->FlipX = true; }},
        {"lit unevenly",
         [&] { lamp = Instantiate(R"({"position": [-0.8, 0, 2.8], "Light": {"Color": "#FFFFFF", "Range": 1}})"); }},
        {"dimmed", [&] { cutOut->Color.a = 0.5f; }},
        {"with a material", [&] { cutOut->Material = PaperLook::Current().Transparent; }},
    };
    for (const auto& [name, set] : cases) {
        SCOPED_TRACE(name);
        set();
        sprite->ShownOutline.clear();
        const Pixmap whole = Shot();
        sprite->ShownOutline = outline;
        const Pixmap outlined = Shot(std::string("outlined-") + name);
        EXPECT_EQ(differing(whole, outlined), 0);
        EXPECT_THAT(At(outlined, {0, -0.1f, 3}), testing::Not(Near(Blue, 10)));
        EXPECT_THAT(At(outlined, {0.75f, -0.45f, 3}), Near(Blue, 1));
        cutOut->FlipX = false;
        cutOut->Color.a = 1;
        cutOut->Material = nullptr;
        if (lamp)
            lamp->DestroyNow();
        lamp = nullptr;
    }
}

// A blended panel's opaque middle is drawn with the opaque things as well, and nothing that shows changes, neither the
// panel nor the cut-out behind it. A dimmed or lit panel is drawn blended alone.
TEST_F(DioramaTest, APanelsOpaqueMiddleLooksTheSame) {
    // Opaque but for a clear rim and a half clear one, each eight texels wide; the sprite knows the middle to be
    // opaque.
    Pixmap pixels = Pixmap::Filled({64, 64}, Red);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const int rim = std::min({x, y, 63 - x, 63 - y});
            pixels.At(x, y) = {uint8_t(4 * x), uint8_t(4 * y), 200, uint8_t(rim < 8 ? 0 : rim < 16 ? 128 : 255)};
        }
    const auto sprite = New<Sprite>(New<Texture>(pixels, TextureOptions{.Filter = TextureFilter::Point}));
    sprite->OpaqueRegion = Rect::Between({16, 16}, {48, 48});
    const Ref<SceneObject> back = Instantiate(R"({"position": [0, 0, 6], "Panel": {"Size": [10, 10], "Lit": false}})");
    back->GetComponent<Panel>()->Texture = Solid(Blue);
    Stand(Solid(White), {1.2f, -0.5f, 4}, R"(, "Lit": false)");
    const Ref<Panel> panel = Instantiate(R"({"position": [0, 0, 3], "Panel": {"Size": [1.6, 1.6], "Segments": 1,
        "Material": {"Shader": "Paper", "Blend": "Alpha"}, "Lit": false}})")
                                 ->GetComponent<Panel>();
    panel->Sprite = sprite;
    struct Case {
        const char* Name;
        std::function<void()> Set;
        bool Splits;
    };
    const Case cases[] = {
        {"plain", [] {}, true},
        {"dimmed", [&] { panel->Values.SetFloat("_Opacity", 0.5f); }, false},
        {"lit", [&] { panel->Lit = true; }, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        test.Set();
        panel->OpaqueMiddle = false;
        const Pixmap blended = Shot();
        const int blendedCalls = Display::Current().DrawCalls();
        panel->OpaqueMiddle = true;
        const Pixmap split = Shot();
        EXPECT_EQ(Display::Current().DrawCalls(), blendedCalls + (test.Splits ? 1 : 0));
        for (size_t at = 0; at < split.Pixels.size(); ++at)
            ASSERT_THAT(split.Pixels[at], Near(blended.Pixels[at], 0)) << at;
        EXPECT_THAT(At(split, {1.5f, 0, 4}), Near(White, 1)) << "the cut-out shows beside the panel";
        panel->Values = {};
        panel->Lit = false;
    }
}

// A lamp's glow brightens what is behind it, most in its middle, and its light reaches a cut-out only within its range.
TEST_F(DioramaTest, ALampGlowsAndLightsItsCorner) {
    RenderSettings::Current().Ambient = Color::Black();
    const Ref<SceneObject> back = Instantiate(R"({"position": [0, 0, 6], "Panel": {"Size": [10, 10], "Lit": false}})");
    back->GetComponent<Panel>()->Color = {0.25f, 0.25f, 0.25f, 1};
    const Ref<SceneObject> lamp =
        Instantiate(R"({"position": [-1, 0, 5], "Light": {"Color": "#FFCC66", "Range": 1.5, "Glow": 1}})");
    const Ref<CutOut> near = Stand(Solid(White), {-1.2f, -0.5f, 5.5f}), far = Stand(Solid(White), {1.5f, -0.5f, 5.5f});
    const Pixmap shot = Shot();
    const Color32 middle = At(shot, {-1, 0, 5}), rim = At(shot, {-1.4f, 0, 5}), outside = At(shot, {0, 1.5f, 5.9f});
    EXPECT_GT(middle.r, rim.r);
    EXPECT_GT(rim.r, outside.r);
    EXPECT_GT(middle.r, middle.b);
    EXPECT_THAT(outside, Near((Color32{64, 64, 64, 255}), 2));
    EXPECT_GT(lamp->GetComponent<Light>()->IntensityAt(near->Node()->Position()), 0);
    EXPECT_EQ(lamp->GetComponent<Light>()->IntensityAt(far->Node()->Position()), 0);
    EXPECT_THAT(At(shot, {1.5f, 0, 5.5f}), Near((Color32{0, 0, 0, 255}), 1));
    EXPECT_GT(At(shot, {-1.6f, -0.4f, 5.5f}).r, 30);
}

// A panel's picture starts again at each repeat however few triangles its even light needs, whether it wraps round by
// itself (a picture of its own, a whole number of times), is a sprite whose neighbours on the page must not show, or
// stops part of the way through; and a lamp's light still pools on the part it reaches while the rest stays even.
TEST_F(DioramaTest, APanelRepeatsItsPictureAndPoolsALampsLight) {
    RenderSettings::Current().Ambient = {0.5f, 0.5f, 0.5f, 1};
    const auto pointTexture = [](const Pixmap& pixels) {
        return New<Texture>(pixels, TextureOptions{.Filter = TextureFilter::Point});
    };
    Pixmap halves = Pixmap::Filled({2, 1}, Red);
    halves.Pixels[1] = Blue;
    // The same halves with green beside them on a page.
    Pixmap page = Pixmap::Filled({4, 1}, Color32{0, 255, 0, 255});
    page.Pixels[1] = Red;
    page.Pixels[2] = Blue;
    const struct {
        const char* Name;
        std::function<void(Panel&)> Paint;
        float Repeats;
    } cases[] = {
        {"own picture", [&](Panel& panel) { panel.Texture = pointTexture(halves); }, 3},
        {"sprite", [&](Panel& panel) { panel.Sprite = New<Sprite>(pointTexture(page), Rect{1, 0, 2, 1}); }, 3},
        {"part of a repeat", [&](Panel& panel) { panel.Texture = pointTexture(halves); }, 2.5f},
    };
    for (const auto& [name, paint, repeats] : cases) {
        // Two world units a repeat.
        const Ref<SceneObject> panel = Instantiate(
            fmt::format(R"({{"position": [0, 0, 6], "Panel": {{"Size": [{}, 2], "Tiling": [{}, 1], "Segments": 16}}}})",
                        2 * repeats, repeats));
        paint(*panel->GetComponent<Panel>());
        const Pixmap even = Shot();
        for (float repeat = 0; repeat < repeats; ++repeat) {
            const float left = 2 * (repeat - repeats / 2);
            EXPECT_THAT(At(even, {left + 0.5f, 0, 6}), Near((Color32{128, 0, 0, 255}), 2)) << name << " " << repeat;
            if (repeat + 1 <= repeats)
                EXPECT_THAT(At(even, {left + 1.5f, 0, 6}), Near((Color32{0, 0, 128, 255}), 2)) << name << " " << repeat;
        }
        panel->DestroyNow();
    }
    const Ref<SceneObject> back =
        Instantiate(R"({"position": [0, 0, 6], "Panel": {"Size": [6, 2], "Tiling": [3, 1], "Segments": 16}})");
    back->GetComponent<Panel>()->Texture = pointTexture(halves);
    const Ref<SceneObject> lamp =
        Instantiate(R"({"position": [1.5, 0, 5.5], "Light": {"Color": "#FFFFFF", "Range": 1.5}})");
    const Pixmap lit = Shot();
    EXPECT_GT(At(lit, {1.5f, 0, 6}).r, At(lit, {1.1f, 0.6f, 6}).r);
    EXPECT_GT(At(lit, {1.1f, 0.6f, 6}).r, 132);
    EXPECT_THAT(At(lit, {-2.5f, 0, 6}), Near((Color32{128, 0, 0, 255}), 2));
    EXPECT_THAT(At(lit, {-1.5f, 0.6f, 6}), Near((Color32{0, 0, 128, 255}), 2));
    // The panel is lit anew once the lamp, its own colour or its place changes.
    lamp->SetLocalPosition({-1.5f, 0, 5.5f});
    const Pixmap moved = Shot();
    EXPECT_THAT(At(moved, {1.5f, 0, 6}), Near((Color32{128, 0, 0, 255}), 2));
    EXPECT_GT(At(moved, {-1.5f, 0, 6}).b, 132);
    back->GetComponent<Panel>()->Color = {0.5f, 0.5f, 0.5f, 1};
    EXPECT_THAT(At(Shot(), {2.5f, 0, 6}), Near((Color32{0, 0, 64, 255}), 2));
    back->SetLocalPosition({1, 0, 6});
    EXPECT_THAT(At(Shot(), {2.5f, 0, 6}), Near((Color32{64, 0, 0, 255}), 2));
}

// Seen from above, a floor is darker just in front of a cut-out's foot, not beside it, and not when its shadow is off.
TEST_F(DioramaTest, AShadowLiesUnderItsCutOut) {
    const Ref<SceneObject> eye = Camera::Main()->Node();
    eye->SetLocalPosition({0, 3, -2});
    eye->SetLocalRotation(RotationFromEuler({40, 0, 0}));
    Instantiate(R"({"position": [0, 0, 3], "rotation": [90, 0, 0], "Panel": {"Size": [10, 10], "Lit": false}})");
    const Ref<CutOut> cutOut = Stand(Solid(Red), {1, 0, 3});
    cutOut->Shadow = true;
    cutOut->ShadowSize = {1.2f, 1};
    Pixmap shot = Shot("shadow");
    const Vector3 foot{1, 0, 2.8f}, beside{-1, 0, 2.8f}, farOff{1, 0, 2.3f};
    const Color32 shaded = At(shot, foot);
    EXPECT_LT(shaded.r, 215);
    EXPECT_GT(shaded.r, 120);
    EXPECT_THAT(At(shot, beside), Near(White, 1));
    EXPECT_THAT(At(shot, farOff), Near(White, 1));
    EXPECT_THAT(At(shot, {1, 0.5f, 3}), Near(Red, 1));

    cutOut->Shadow = false;
    EXPECT_THAT(At(Shot(), foot), Near(White, 1));
}

// The rim follows a round picture, not the square it is drawn on, and stays behind it.
TEST_F(DioramaTest, TheOutlineFollowsTheSilhouette) {
    constexpr int Side = 32;
    Pixmap disc = Pixmap::Filled({Side, Side}, Clear);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            if (glm::length(Vector2(x, y) + 0.5f - Side / 2.0f) < Side * 0.3f)
                disc.Pixels[disc.IndexOf(x, y)] = Red;
    const Ref<CutOut> cutOut =
        Stand(New<Texture>(disc), {0, -0.5f, 2}, R"(, "Lit": false}, "Outline": {"Color": "#0000FF", "Width": 0.1)");
    // The disc's radius is 0.3 of the cut-out's side.
    Pixmap shot = Shot();
    EXPECT_THAT(At(shot, {0, 0, 2}), Near(Red, 1));
    EXPECT_THAT(At(shot, {0.35f, 0, 2}), Near(Blue, 1));
    EXPECT_THAT(At(shot, {0, -0.36f, 2}), Near(Blue, 1));
    EXPECT_THAT(At(shot, {0.45f, 0, 2}), Near(Clear, 1));
    // A corner of the square is well away from the disc.
    EXPECT_THAT(At(shot, {0.4f, 0.4f, 2}), Near(Clear, 1));

    // Drawn after the picture's opaque area at its very depth, the rim would paint over it: while it shows, the
    // picture is blended whole, and looks the same.
    cutOut->OpaqueArea = {0.4f, 0.4f, 0.2f, 0.2f};
    const Pixmap withArea = Shot();
    for (size_t at = 0; at < shot.Pixels.size(); ++at)
        ASSERT_THAT(withArea.Pixels[at], Near(shot.Pixels[at], 2)) << at;
    cutOut->OpaqueArea = {};

    cutOut->Node()->GetComponent<Outline>()->SetEnabled(false);
    EXPECT_THAT(At(Shot(), {0.35f, 0, 2}), Near(Clear, 1));
}

// A pass lays its colour over the whole view of its own camera only, after all it drew.
TEST_F(DioramaTest, AScreenPassCoversItsCamerasView) {
    Stand(Solid(White), {0, -0.5f, 3}, R"(, "Lit": false)");
    const Ref<ScreenPass> pass = Camera::Main()->Node()->AddComponent<ScreenPass>();
    pass->Color = {0, 0, 1, 0.5f};
    Pixmap shot = Shot();
    EXPECT_THAT(At(shot, {0, 0, 3}), Near((Color32{127, 127, 255, 255}), 2));
    EXPECT_THAT(shot.At(2, 2), Near((Color32{0, 0, 128, 255}), 2));

    // A second camera draws over the first, untouched by its pass.
    const Ref<SceneObject> other =
        Instantiate(R"({"Camera": {"Depth": 1, "Clear": "Depth", "CullingMask": 0, "Orthographic": false}})");
    pass->Color = Color::Black();
    shot = Shot();
    EXPECT_THAT(At(shot, {0, 0, 3}), Near((Color32{0, 0, 0, 255}), 1));
    other->GetComponent<Camera>()->CullingMask = -1;
    EXPECT_THAT(At(Shot(), {0, 0, 3}), Near(White, 1));
}

// A card that a later camera draws opaquely keeps the scene from being drawn under it, which shows in no pixel: not at
// its soft rim, nor through it once it fades.
TEST_F(DioramaTest, ACardOfALaterCameraHidesTheSceneUnderIt) {
    Screen::SetSize({100, 160});
    const Ref<SceneObject> back = Instantiate(R"({"position": [0, 0, 6], "Panel": {"Size": [20, 20], "Lit": false}})");
    back->GetComponent<Panel>()->Texture = Solid(Blue);
    const Ref<SceneObject> ui = Instantiate(R"({"layer": 5, "children": [
        {"name": "UiEye", "Camera": {"Depth": 1, "Clear": "Depth", "CullingMask": 32}},
        {"Canvas": {"Mode": "Camera", "WorldCamera": "UiEye"}, "children": [
            {"name": "Card", "size": [700, 1000], "CanvasGroup": {},
             "Shape": {"Color": "#FFFFFF", "Radius": 120, "ShadowColor": "#0000004D", "ShadowBlur": 60}}]}]})");
    Camera::Main()->CullingMask = ~32;
    const Ref<Shape> card = ui->Find("Card")->GetComponent<Shape>();
    const auto shot = [&](float alpha) {
        card->SetColor({1, 1, 1, alpha});
        return Shot();
    };
    // A card a shade short of opaque hides nothing, and looks the same.
    const Pixmap hiding = shot(1), seeing = shot(254.0f / 255);
    for (int y = 0; y < 160; y += 3)
        for (int x = 0; x < 100; x += 3)
            ASSERT_THAT(hiding.At(x, y), Near(seeing.At(x, y), 1)) << x << ", " << y;
    EXPECT_THAT(hiding.At(50, 80), Near(White, 0));
    EXPECT_THAT(hiding.At(2, 2), Near((Color32{0, 0, 255, 255}), 0));
    ui->Find("Card")->GetComponent<CanvasGroup>()->SetAlpha(0.5f);
    EXPECT_THAT(Shot().At(50, 80), Near((Color32{128, 128, 255, 255}), 2));
}

// An opaque backdrop is drawn only around a nearer opaque panel drawn before it, and not at all behind one that hides
// it whole; the pixels are those that the depth test would leave, at the panel's edges too. On a screen large enough
// that what the panel hides is worth the draw calls of the parts round it.
TEST_F(DioramaTest, ABackdropIsLeftOutBehindANearerPanel) {
    Screen::SetSize({600, 600});
    const Ref<Panel> back =
        Instantiate(R"({"position": [0, 0, 6], "Panel": {"Size": [20, 20], "Lit": false}})")->GetComponent<Panel>();
    back->Texture = Solid(Blue);
    const Ref<Panel> front =
        Instantiate(R"({"position": [0, 0, 3], "Panel": {"Size": [2, 2], "Lit": false}})")->GetComponent<Panel>();
    Pixmap shot = Shot();
    // Drawn apart in the parts round the panel, each a call of its own.
    EXPECT_GT(Display::Current().DrawCalls(), 2);
    const Vector3 edge = Camera::Main()->WorldToScreenPoint({1, 0, 3});
    const int x = int(std::lround(edge.x)), y = int(edge.y);
    EXPECT_THAT(shot.At(x - 2, y), Near(White, 0));
    EXPECT_THAT(shot.At(x + 1, y), Near(Blue, 0));
    EXPECT_THAT(shot.At(2, 2), Near(Blue, 0));
    EXPECT_THAT(At(shot, {0, 0, 3}), Near(White, 0));

    front->Size = {20, 20};
    shot = Shot();
    EXPECT_EQ(Display::Current().DrawCalls(), 1);
    EXPECT_THAT(shot.At(2, 2), Near(White, 0));

    // In front of the panel, the backdrop hides it in turn.
    back->Node()->SetLocalPosition({0, 0, 2});
    shot = Shot();
    EXPECT_EQ(Display::Current().DrawCalls(), 1);
    EXPECT_THAT(shot.At(300, 300), Near(Blue, 0));
}

// What the occlusion leaves out shades nothing: behind a panel that hides it whole, a backdrop adds no pixel to the
// panel's; beside a small one it adds what shows round it.
TEST_F(DioramaTest, ABackdropLeftOutShadesNoPixels) {
    Screen::SetSize({600, 600});
    const Ref<Panel> back =
        Instantiate(R"({"position": [0, 0, 6], "Panel": {"Size": [20, 20], "Lit": false}})")->GetComponent<Panel>();
    back->Texture = Solid(Blue);
    const Ref<Panel> front =
        Instantiate(R"({"position": [0, 0, 3], "Panel": {"Size": [20, 20], "Lit": false}})")->GetComponent<Panel>();
    RenderDevice& device = RenderDevice::Get();
    device.CountPixels(true);
    const auto screens = [&] {
        Shot();
        return device.ShadedPixels() / (600 * 600);
    };
    EXPECT_NEAR(screens(), 1, 1e-4);
    EXPECT_EQ(device.CountedDraws().size(), 1u);

    // The panel's pixels, and those round its inside, where the backdrop is drawn in parts.
    front->Size = {2, 2};
    const Vector3 low = Camera::Main()->WorldToScreenPoint({-1, -1, 3}),
                  high = Camera::Main()->WorldToScreenPoint({1, 1, 3});
    const double panel = double(high.x - low.x) * (high.y - low.y) / (600 * 600);
    const double shaded = screens();
    EXPECT_GT(shaded, 1);
    EXPECT_LT(shaded, 1 + panel * 0.2);
    device.CountPixels(false);
}

// Renderers with values of their own alike share a draw call, as a fog of tiles that each can fade does while none
// fades; one whose values differ gets a call of its own and its own look.
TEST_F(DioramaTest, RenderersWithTheSameValuesShareACall) {
    const Ref<Texture> red = Solid(Red);
    std::vector<Ref<CutOut>> row;
    for (int i = 0; i < 3; ++i) {
        row.push_back(Stand(red, {-1.2f + 1.2f * float(i), -0.5f, 4}, R"(, "Lit": false)"));
        row.back()->Values.SetFloat("_Opacity", 1);
    }
    Shot();
    EXPECT_EQ(Display::Current().DrawCalls(), 1);
    row[1]->Values.SetFloat("_Opacity", 0.5f);
    const Pixmap shot = Shot();
    EXPECT_EQ(Display::Current().DrawCalls(), 3);
    EXPECT_THAT(At(shot, {-1.2f, 0, 4}), Near(Red, 1));
    EXPECT_THAT(At(shot, {0, 0, 4}), Near((Color32{128, 0, 0, 255}), 3)) << "half of it over the black background";
    EXPECT_THAT(At(shot, {1.2f, 0, 4}), Near(Red, 1));
}

// The room of the test content: a dozen cut-outs of one atlas, their shadows, three panels and a glow take a handful of
// draw calls, and the lamp warms its corner of the back wall.
TEST_F(DioramaTest, ARoomTakesAFewDrawCalls) {
    Camera::Main()->Node()->DestroyNow();
    Screen::SetSize({270, 480});
    const Ref<SceneObject> room = Template::Load("Rooms/Diorama")->Instantiate();
    const Pixmap lit = Shot("room");
    EXPECT_LE(Display::Current().DrawCalls(), 8);
    room->Find("Lamp")->SetActive(false);
    const Pixmap dark = Shot("room-unlit");
    const Vector3 corner{2.4f, 2.1f, 4.99f};
    EXPECT_GT(At(lit, corner).r, At(dark, corner).r + 10);
    const Vector3 farCorner{-1.5f, 3.5f, 4.99f};
    EXPECT_THAT(At(lit, farCorner), Near(At(dark, farCorner), 2));
}

} // namespace
} // namespace Engine
