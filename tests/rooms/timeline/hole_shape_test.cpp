#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/host/display.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/cut_out.h"
#include "engine/render/kept_view.h"
#include "engine/render/screen_pass.h"
#include "engine/render/texture.h"
#include "rooms/timeline/hole_shape.h"
#include "support/game_test.h"

namespace TansyBrook {
namespace {

/// A room of a striped wall, a floor and a transparent cut-out, seen by a perspective camera on a tall screen, with
/// the hole's pass over it.
class HoleShapeTest : public GameTest {
protected:
    HoleShapeTest() {
        Screen::SetSize({90, 160});
        Instantiate(R"({"name": "Eye", "Camera": {"Orthographic": false, "FieldOfView": 60, "IsMain": true,
                        "BackgroundColor": "#3080C0"}})");
        Instantiate(R"({"position": [0, 0, 6], "Panel": {"Size": [5, 4], "Lit": false}})")
            ->GetComponent<Panel>()
            ->Texture = Stripes();
        Instantiate(R"({"position": [0, -1.5, 4], "rotation": [90, 0, 0], "Panel": {"Size": [5, 4], "Lit": false,
                        "Color": "#C08040"}})");
        Instantiate(R"({"position": [0.4, -1.5, 4], "CutOut": {"Size": [1.2, 1.6], "Color": "#40C08080", "Lit": false,
                        "Shadow": false}})")
            ->GetComponent<CutOut>()
            ->Texture = Stripes();
        _pass = Camera::Main()->Node()->AddComponent<ScreenPass>();
        _pass->Material = New<Material>(Assets::Current().Load<Shader>("PostEffects/HoleFade"));
        _pass->Material->DepthTest = false;
    }

    static Ref<Texture> Stripes() {
        Pixmap pixels = Pixmap::Filled({32, 32}, {});
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                pixels.Pixels[size_t(y * 32 + x)] = {uint8_t(x * 8), uint8_t(255 - y * 8), uint8_t((x + y) % 2 * 255),
                                                     255};
        return New<Texture>(pixels);
    }

    /// The most that a pixel differs by, in any channel, with the hole shaped and drawn over the whole view.
    int ShapedAgainstWhole() {
        _pass->Shape = {};
        const Pixmap whole = Display::Current().Capture();
        _pass->Shape = HoleShape;
        const Pixmap shaped = Display::Current().Capture();
        int most = 0;
        for (size_t pixel = 0; pixel < whole.Pixels.size(); ++pixel)
            for (const auto channel : {&Color32::r, &Color32::g, &Color32::b})
                most = std::max(most, std::abs(whole.Pixels[pixel].*channel - shaped.Pixels[pixel].*channel));
        return most;
    }

    Ref<ScreenPass> _pass;
};

// Wherever the hole is and however far it has closed, the shaped pass looks as the whole one does, to a level of 255.
TEST_F(HoleShapeTest, LooksAsTheWholePassDoes) {
    struct Case {
        Vector2 Centre;
        float Value, Edge;
    };
    for (const Case& hole : {Case{{0.2f, -0.1f}, 0.6f, 0.05f}, Case{{0, 0}, 0.3f, 0.2f}, Case{{-0.9f, 0.8f}, 0.8f, 0},
                             Case{{1.6f, -1.4f}, 0.5f, 0.05f}, Case{{0, 0}, 0, 0.05f}, Case{{0, 0}, 1, 0.05f},
                             Case{{0.5f, 0.5f}, 0.97f, 0.3f}}) {
        SCOPED_TRACE(
            fmt::format("centre ({}, {}), value {}, edge {}", hole.Centre.x, hole.Centre.y, hole.Value, hole.Edge));
        _pass->Material->SetVector("_Center", Vector4(hole.Centre, 0, 0));
        _pass->Material->SetFloat("_Value", hole.Value);
        _pass->Material->SetFloat("_Edge", hole.Edge);
        EXPECT_LE(ShapedAgainstWhole(), 1);
    }
}

// The cover would hide a pass of the camera drawn before the hole's, so then the hole is drawn whole.
TEST_F(HoleShapeTest, AnEarlierPassOfTheCameraStillShows) {
    _pass->Material->SetVector("_Center", Vector4(0.2f, 0.3f, 0, 0));
    _pass->Material->SetFloat("_Value", 0.7f);
    const Ref<ScreenPass> tint = Camera::Main()->Node()->AddComponent<ScreenPass>();
    tint->Color = {1, 0.5f, 0, 0.5f};
    tint->Order = -1;
    EXPECT_LE(ShapedAgainstWhole(), 1);
}

// Past the rectangle that holds the hole, a cut-out reaches no pixel, so one that sways there, as an idle hero standing
// in the dark does, is not drawn and leaves the view to hold still and be copied.
TEST_F(HoleShapeTest, ACutOutMovingOnlyInTheDarkLeavesTheViewStill) {
    const Ref<Material> material = _pass->Material;
    material->SetVector("_Center", Vector4(0.3f, -0.4f, 0, 0));
    material->SetFloat("_Value", 0.6f);
    _pass->Shape = HoleShape;
    const std::optional<ScreenShape> shape = HoleShape(*material, {90, 160});
    ASSERT_TRUE(shape && shape->Uncovered);
    const Ref<SceneObject> swaying = Instantiate(R"({"position": [-1.3, 1.2, 4], "CutOut": {"Size": [0.3, 0.3],
        "Color": "#FFFFFF", "Lit": false, "Shadow": false}})");
    swaying->GetComponent<CutOut>()->Texture = Stripes();
    const Ref<Camera> eye = Camera::Main();
    const Rect& open = *shape->Uncovered;
    // Its right and lower edges, with room for the sway.
    const Vector3 nearest = eye->WorldToScreenPoint({-1.1f, 1.1f, 4});
    ASSERT_TRUE(nearest.x < open.x - 2 || nearest.y > open.Max().y + 2) << "the cut-out must stand in the dark";

    const Pixmap first = Display::Current().Capture();
    const KeptView& screen = Display::Current().Kept();
    const int copies = screen.Copies() + eye->Kept().Copies();
    for (int frame = 0; frame < 8; ++frame) {
        swaying->SetPosition({-1.3f + 0.01f * float(frame % 3), 1.2f, 4});
        EXPECT_EQ(Display::Current().Capture().Pixels, first.Pixels) << "frame " << frame;
    }
    EXPECT_GE(screen.Copies() + eye->Kept().Copies(), copies + 5);

    // Brought into the hole, it is drawn at once.
    swaying->SetPosition({0.4f, -0.6f, 4});
    EXPECT_NE(Display::Current().Capture().Pixels, first.Pixels);
}

// A view that the hole leaves wholly open has nothing drawn over it, even with the hole off its centre; one that it
// closes is covered but for a few pixels.
TEST_F(HoleShapeTest, AnOpenOrClosedViewIsNotDrawnOver) {
    const Ref<Material> material = _pass->Material;
    material->SetFloat("_Value", 0);
    for (const Vector2& centre : {Vector2(0, 0), Vector2(0.6f, -0.8f)}) {
        material->SetVector("_Center", Vector4(centre, 0, 0));
        const std::optional<ScreenShape> open = HoleShape(*material, {90, 160});
        ASSERT_TRUE(open);
        EXPECT_TRUE(open->Drawn.empty());
        EXPECT_TRUE(open->Covered.empty());
        EXPECT_FALSE(open->Uncovered);
    }
    // Opened a little less, the rim reaches into the farthest corner.
    material->SetFloat("_Value", 0.05f);
    EXPECT_FALSE(HoleShape(*material, {90, 160})->Drawn.empty());
    std::optional<ScreenShape> shape;

    material->SetFloat("_Value", 1);
    shape = HoleShape(*material, {90, 160});
    ASSERT_TRUE(shape);
    ASSERT_TRUE(shape->Uncovered);
    EXPECT_LE(shape->Uncovered->width * shape->Uncovered->height, 36);
    EXPECT_FALSE(HoleShape(*material, {0, 160}));
}

} // namespace
} // namespace TansyBrook
