/*
 * Drives animated buttons with pointer presses and checks the scale, material and colour they show
 * while held, after release and when pressed again. The nodes are built from short JSON
 * descriptions. Each test moves time on by running frames or seconds and reads the node in
 * between, so the order of press, wait and check is part of what is tested.
 */
#include "engine/host/display.h"
#include "engine/render/material.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "support/ui_test.h"
#include "ui/buttons/bounce_button.h"
#include "ui/buttons/ripple.h"

namespace TansyBrook {
namespace {

class AnimatedButtons : public UiTest {
protected:
    /// The least and the greatest scale over the next second.
    std::pair<float, float> WatchScale(const Ref<SceneObject>& node) {
        std::vector<float> scales;
        // Samples before it runs each frame, so the first value is the scale at the moment of the
        // call, and the state after the sixtieth frame is not among them.
        for (int frame = 0; frame < 60; ++frame, RunFrames())
            scales.push_back(node->LocalScale().x);
        return {std::ranges::min(scales), std::ranges::max(scales)};
    }
};

constexpr std::string_view Bouncing =
    R"({"size": [300, 100], "Image": {"Material": "Grayscale"}, "CanvasGroup": {}, "BounceButton": {"Target": "."}})";

TEST_F(AnimatedButtons, ABounceOvershootsAndGivesTheMaterialBackAfterAQuickSecondPress) {
    const auto node = Show(Bouncing);
    const auto image = node->GetComponent<Image>();
    const Ref<Material> own = image->Material();
    Pointer::Tap(node);
    // Follows the tap directly, so the second press meets the first bounce. A button that took the
    // material it wears at that moment for its own would fail the last comparison with own.
    Pointer::Press(node);
    EXPECT_FLOAT_EQ(WatchScale(node).first, 0.9f);
    EXPECT_NE(image->Material(), own);
    Pointer::Release();
    EXPECT_NEAR(WatchScale(node).second, 1.1f, 0.01f);
    EXPECT_EQ(node->LocalScale().x, 1);
    EXPECT_EQ(image->Material(), own);
    EXPECT_EQ(image->Color(), Color::White());
}

TEST_F(AnimatedButtons, ALockedButtonComesBackUpAndThenOnlyBouncesWhenToldTo) {
    const auto node = Show(Bouncing);
    Pointer::Press(node);
    RunSeconds(0.3);
    node->GetComponent<CanvasGroup>()->SetInteractable(false);
    Pointer::Release();
    RunSeconds(1);
    Pointer::Tap(node);
    // Least and greatest are both 1, so no frame moved the scale at all.
    EXPECT_EQ(WatchScale(node), std::pair(1.0f, 1.0f));

    // The group is still not interactable here: a bounce asked for in code plays all the same.
    node->GetComponent<BounceButton>()->PlayBounceOnce();
    const auto [least, greatest] = WatchScale(node);
    EXPECT_NEAR(least, 0.9f, 0.01f);
    EXPECT_NEAR(greatest, 1.1f, 0.01f);
}

TEST_F(AnimatedButtons, AHeldButtonKeepsItsScaleUntilItIsLetGo) {
    const auto node = Show(R"({"size": [300, 100], "Image": {}, "DefaultAnimatedButton": {"HoldPressedState": true}})");
    Pointer::Press(node);
    RunSeconds(0.2);
    // Overwrites the scale from outside while the button is held; one frame must bring 0.93 back.
    node->SetLocalScale(Vector3(2));
    RunFrames();
    EXPECT_EQ(node->LocalScale().x, 0.93f);
    Pointer::Release();
    RunSeconds(0.2);
    EXPECT_EQ(node->LocalScale().x, 1);
}

TEST_F(AnimatedButtons, ARippleSpreadsFromTheFingerAndFadesOnRelease) {
    const auto node =
        Show(R"({"size": [400, 100], "RippleAnimationEffect": {}, "RippleAnimatedButton": {"Effect": "."}})");
    const auto image = node->GetComponent<Image>();
    Pointer::Press({440, 960});
    RunSeconds(0.5);
    // The finger at x = 440 is 100 units into a button 400 wide, and 100 / 400 = 0.25; vertically
    // it is in the middle.
    EXPECT_EQ(image->Material()->GetVector("_MousePos"), Vector4(0.25f, 0.5f, 0, 0));
    EXPECT_EQ(image->Color(), (Color{1, 0, 0, 1}));
    Pointer::Release();
    RunSeconds(0.2);
    EXPECT_EQ(image->Color().a, 0);
}

TEST_F(AnimatedButtons, TheFlashAndTheRippleLightWhatIsDrawn) {
    const auto node = Show(R"({"size": [800, 100], "Image": {"Color": "#000080"}, "BounceButton": {"Target": "."},
        "RippleAnimatedButton": {"Effect": "Ripple"},
        "children": [{"name": "Ripple", "anchor": "fill", "RippleAnimationEffect": {}}]})");
    Pointer::Press({250, 960});
    RunFrames();
    const Pixmap picture = Display::Current().Capture();
    // The image is drawn with red 0 and blue 0x80, which is 128. Far from the finger red rises to
    // about 26 and blue stays; under the finger blue rises to about 153.
    EXPECT_NEAR(picture.At(850, 960).r, 26, 2);
    EXPECT_NEAR(picture.At(850, 960).b, 128, 2);
    EXPECT_NEAR(picture.At(250, 960).b, 153, 2);
}

} // namespace
} // namespace TansyBrook
