/*
 * Checks that two painting effects obey a new request while an earlier one is still running.
 */
#include "camera/effects/effects_service.h"
#include "engine/ui/graphics/canvas_group.h"
#include "painting/effects/drag_touch_circle_effect.h"
#include "painting/effects/vignette_effect.h"
#include "support/services_test.h"

namespace TansyBrook {

namespace {

using PaintingEffectsTest = ServicesTest;

TEST_F(PaintingEffectsTest, TheRingFollowsItsLatestRequest) {
    const auto ring = Resolve<IEffectsService>()->Get<DragTouchCircleEffect>("DragTouchCircleEffect");
    ring->Hide();
    ring->Show();
    RunSeconds(1);
    EXPECT_TRUE(ring->Node()->Active());

    // Changing the colour five frames in must not cut the showing short: the ring is still there
    // 22 frames after the request, and gone half a second later.
    ring->ShowTemporary();
    RunFrames(5);
    ring->ChangeColor(Color::Black());
    RunFrames(17);
    EXPECT_TRUE(ring->Node()->Active());
    RunSeconds(0.5);
    EXPECT_FALSE(ring->Node()->Active());
}

TEST_F(PaintingEffectsTest, AFadingVignetteTurnsRoundFromWhereItIs) {
    const auto vignette = Resolve<IEffectsService>()->Get<VignetteEffect>("Effects/WrongTouchVignette");
    const auto group = vignette->Node()->GetComponent<CanvasGroup>();
    vignette->Show();
    // Waits for the way down, below half, so there is room to see the alpha rise again.
    RunUntil([&] { return vignette->State() == VignetteVisibilityState::Hiding && group->Alpha() < 0.5f; });
    const float alpha = group->Alpha();
    vignette->Show();
    RunFrames(2);
    // Rising above the caught value shows that the second Show neither waits for the fade to end
    // nor starts again from zero.
    EXPECT_GT(group->Alpha(), alpha);
    RunSeconds(1);
    EXPECT_EQ(group->Alpha(), 0);
}

} // namespace

} // namespace TansyBrook
