/*
 * Shows busts in an overlay window and checks how the left and right sides share the space, the
 * bubble, the shades and the bottom frame. Tests go through Show, which builds the asset wrappers
 * and hands back the bust now listed under the set's name, then run time forward so that slides
 * and fades play out. The window is also reached through static calls, so the fixture destroys it
 * after a test. Busts are held weakly where a test must see that they are gone.
 */
#include "engine/animation/animator/animator.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/graphic.h"
#include "rooms/dialogs/busts_window.h"
#include "support/services_test.h"

namespace TansyBrook {
namespace {

using testing::IsEmpty;

class BustsOverlay : public ServicesTest {
protected:
    // HideBust and Instance act on a shared window, so one left behind could carry over into the
    // next test. The last test has already destroyed it by then, so DestroyWindow must accept that
    // none exists.
    ~BustsOverlay() override { BustsWindow::DestroyWindow(); }

    static BustDataWrapper Bust(std::string_view who, std::string entry) {
        BustDataWrapper bust;
        bust.DataAsset = Assets::Current().Load<BustDataAsset>(fmt::format("Busts/Portraits/{}", who));
        bust.Selected = std::move(entry);
        return bust;
    }
    Ref<BustBehaviour> Show(std::string_view who, std::string entry, SpeakerPosition side, int frame) {
        BustBackgroundDataWrapper panel;
        panel.DataAsset = Assets::Current().Load<BustBackgroundDataAsset>("Busts/Backgrounds/Panels");
        panel.Selected = "Meadow";
        BustBubbleDataWrapper bubble;
        bubble.DataAsset = Assets::Current().Load<BustBubbleDataAsset>("Busts/Bubbles/Bubbles");
        bubble.Selected = "Talk";
        const BustDataWrapper bust = Bust(who, std::move(entry));
        _window->Show(bust, panel, bubble, side, side == SpeakerPosition::Right, frame);
        // The lookup goes by the set's name, not by the entry, so after an entry that the set
        // lacks this returns the bust that already stood, or null if there was none.
        const Ref<BustBehaviour>* shown = _window->CurrentBusts().TryGetValue(bust.Name());
        return shown ? *shown : nullptr;
    }
    float Shade(std::string_view side) const { return _window->Node()->Find(side)->GetComponent<Graphic>()->Alpha(); }
    // The bust must still exist, as it is used without a check. A bubble counts as shown when it
    // is there, its node is active and its animator has IsVisible set.
    static bool BubbleShown(const Weak<BustBehaviour>& bust) {
        const Ref<BustBubbleBehaviour> bubble = Ref<BustBehaviour>(bust)->Bubble;
        return bubble && bubble->Node()->Active() && Ref<Engine::Animator>(bubble->Animator)->GetBool("IsVisible");
    }
    // Positions[0] is the left side and Positions[1] the right.
    Vector2 StackOffset() const { return _window->Positions[0].StackOffset; }

    Ref<BustsWindow> _window = BustsWindow::CreateWindow();
};

TEST_F(BustsOverlay, BustsOnASideStackByTheirClipsTheLatestInFrontAndSpeaking) {
    _window->BustsASide = 3;
    // The frames, not the order of the calls, decide the stack: frame 30 stands in front, 20 one
    // offset behind it and 10 two offsets, although the bust for 10 came second.
    const auto hedgehog = Show("Hedgehog", "Calm", SpeakerPosition::Left, 20);
    const auto cat = Show("Cat", "Calm", SpeakerPosition::Left, 10);
    const auto dog = Show("Dog", "Happy", SpeakerPosition::Left, 30);
    RunSeconds(1);
    EXPECT_EQ(dog->Node()->AnchoredPosition(), Vector2(0));
    EXPECT_EQ(hedgehog->Node()->AnchoredPosition(), StackOffset());
    EXPECT_EQ(cat->Node()->AnchoredPosition(), StackOffset() * 2.0f);
    // The last of the three sibling indices, so the speaker is drawn over the others.
    EXPECT_EQ(dog->Node()->SiblingIndex(), 2);
    EXPECT_FALSE(dog->IsMuted());
    EXPECT_TRUE(hedgehog->IsMuted());
    EXPECT_TRUE(cat->IsMuted());
    EXPECT_FLOAT_EQ(cat->Node()->LocalScale().x, _window->MuteScale);
    EXPECT_EQ(cat->Node()->Find("Art")->GetComponent<Graphic>()->Tint(), _window->MuteColor);
    EXPECT_FLOAT_EQ(Shade("LeftShade"), 1);
    EXPECT_FLOAT_EQ(Shade("RightShade"), 0);
    // Each has its panel behind it; only the one in front shows its bubble.
    EXPECT_TRUE(Ref<BustBackgroundBehaviour>(dog->Back));
    EXPECT_TRUE(BubbleShown(dog));
    EXPECT_FALSE(BubbleShown(hedgehog));
    EXPECT_FALSE(BubbleShown(cat));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(BustsOverlay, AFullSideSendsItsEarliestBustAwayAndOnlyTheSpeakerShowsItsBubble) {
    ASSERT_EQ(_window->BustsASide, 1) << "the overlay's template keeps one bust a side";
    _window->BustsASide = 2;
    const Weak<BustBehaviour> hedgehog = Show("Hedgehog", "Calm", SpeakerPosition::Right, 0);
    const Weak<BustBehaviour> cat = Show("Cat", "Calm", SpeakerPosition::Right, 30);
    RunSeconds(1);
    EXPECT_TRUE(Ref<BustBehaviour>(hedgehog));
    EXPECT_FALSE(BubbleShown(hedgehog));
    EXPECT_TRUE(BubbleShown(cat));

    // A third on a side of two sends the earliest away, and comes in as it goes.
    const Weak<BustBehaviour> dog = Show("Dog", "Happy", SpeakerPosition::Right, 60);
    // The bust is marked inactive at once but still exists while it leaves; a second later it is
    // gone.
    EXPECT_FALSE(Ref<BustBehaviour>(hedgehog)->IsActive);
    RunSeconds(1);
    EXPECT_FALSE(Ref<BustBehaviour>(hedgehog));
    EXPECT_EQ(_window->CurrentBusts().Count(), 2u);
    EXPECT_EQ(dog->Node()->AnchoredPosition(), Vector2(0));
    EXPECT_EQ(cat->Node()->AnchoredPosition(), _window->Positions[1].StackOffset);

    // One a side: a bust coming to the other side leaves that side's alone, and takes the bubble over.
    _window->BustsASide = 1;
    const Weak<BustBehaviour> left = Show("Hedgehog", "Happy", SpeakerPosition::Left, 90);
    RunSeconds(1);
    EXPECT_TRUE(Ref<BustBehaviour>(cat));
    EXPECT_TRUE(BubbleShown(left));
    EXPECT_FALSE(BubbleShown(dog));
    EXPECT_FALSE(BubbleShown(cat));

    // The next on the right leaves one bust there, and the bubble passes to it; its clip's end hides it.
    const Weak<BustBehaviour> cat2 = Show("Cat", "Happy", SpeakerPosition::Right, 120);
    // Cat already stands on this side, so its new entry takes over from the old one, and Dog is
    // the one sent away. With Hedgehog on the left, two remain.
    RunSeconds(1);
    EXPECT_FALSE(Ref<BustBehaviour>(dog));
    EXPECT_EQ(_window->CurrentBusts().Count(), 2u);
    EXPECT_TRUE(BubbleShown(cat2));
    EXPECT_FALSE(BubbleShown(left));
    // The clip of a bust sent away ends later, and hides nothing else.
    BustsWindow::HideBust(Bust("Dog", "Happy"));
    RunSeconds(1);
    EXPECT_EQ(_window->CurrentBusts().Count(), 2u);
    BustsWindow::HideBust(Bust("Cat", "Happy"));
    RunSeconds(1);
    EXPECT_TRUE(BubbleShown(left)) << "the bust left alone speaks again";
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(BustsOverlay, ABustOfTheSameSetReplacesFadesOrMovesTheOneThatStands) {
    const Weak<BustBehaviour> first = Show("Hedgehog", "Calm", SpeakerPosition::Left, 0);
    RunSeconds(1);
    // Kept to compare identity later: the same object must pass from bust to bust, not a new panel
    // of the same look.
    const Ref<BustBackgroundBehaviour> panel = first->Back;

    // The same entry on the same side replaces it at once.
    const Weak<BustBehaviour> same = Show("Hedgehog", "Calm", SpeakerPosition::Left, 60);
    RunFrames();
    EXPECT_FALSE(Ref<BustBehaviour>(first));
    EXPECT_FLOAT_EQ(same->Alpha(), 1);
    EXPECT_EQ(Ref<BustBackgroundBehaviour>(same->Back), panel);

    // Another entry cross-fades, keeping the panel.
    const Weak<BustBehaviour> happy = Show("Hedgehog", "Happy", SpeakerPosition::Left, 120);
    RunSeconds(0.1);
    EXPECT_TRUE(Ref<BustBehaviour>(same));
    // Halfway at 0.1 seconds means a fade of about 0.2, so after another 0.15 the old bust is gone
    // and the new one opaque.
    EXPECT_NEAR(happy->Alpha(), 0.5, 0.1);
    RunSeconds(0.15);
    EXPECT_FALSE(Ref<BustBehaviour>(same));
    EXPECT_FLOAT_EQ(happy->Alpha(), 1);
    EXPECT_EQ(Ref<BustBackgroundBehaviour>(happy->Back), panel);
    EXPECT_EQ(_window->CurrentBusts().Count(), 1u);

    // An entry that the set lacks shows nothing, and the bust that stands keeps its panel.
    EXPECT_EQ(Show("Hedgehog", "Asleep", SpeakerPosition::Left, 150), Ref<BustBehaviour>(happy));
    EXPECT_EQ(Ref<BustBackgroundBehaviour>(happy->Back), panel);

    // On the other side, the old one slides away and the new one comes in mirrored.
    const Weak<BustBehaviour> right = Show("Hedgehog", "Surprised", SpeakerPosition::Right, 180);
    EXPECT_LT(right->Node()->LocalScale().x, 0);
    // The new bust starts from the right side's hidden place, so this is checked before time runs
    // on.
    EXPECT_EQ(right->Node()->AnchoredPosition(), _window->Positions[1].HidePosition);
    RunSeconds(0.6);
    EXPECT_FALSE(Ref<BustBehaviour>(happy));
    EXPECT_EQ(right->Node()->AnchoredPosition(), Vector2(0));
    EXPECT_FLOAT_EQ(Shade("LeftShade"), 0);
    EXPECT_FLOAT_EQ(Shade("RightShade"), 1);
    // This covers the missing entry above too: asking for it logs no error.
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(BustsOverlay, AMutedSideIsShadedLessAndTheLastBustTakesTheFrameAndTheOverlayAway) {
    const Ref<SceneObject> frame = _window->Node()->Find("BottomFrame");
    const Ref<BustsWindowFrames> frames = _window->WindowFrames;
    Show("Hedgehog", "Calm", SpeakerPosition::Left, 0);
    Show("Cat", "Happy", SpeakerPosition::Right, 10);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Shade("LeftShade"), _window->MuteAlpha);
    EXPECT_FLOAT_EQ(Shade("RightShade"), 1);
    EXPECT_EQ(frame->AnchoredPosition(), Vector2(0));

    // A frame that is shown is not shown again.
    Show("Dog", "Calm", SpeakerPosition::Right, 20);
    EXPECT_EQ(frame->AnchoredPosition(), Vector2(0));
    EXPECT_EQ(frames->CurrentState(), BustsWindowFrames::State::Showed);

    // Dog's arrival has already sent Cat off, as a side holds one bust here, so hiding Cat as well
    // must change nothing for Hedgehog on the left.
    BustsWindow::HideBust(Bust("Dog", "Calm"));
    BustsWindow::HideBust(Bust("Cat", "Happy"));
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Shade("LeftShade"), 1);
    EXPECT_FLOAT_EQ(Shade("RightShade"), 0);
    EXPECT_TRUE(_window->Node()->Active());

    BustsWindow::HideBust(Bust("Hedgehog", "Calm"));
    RunSeconds(0.6);
    // The window closes in two steps. After 0.6 seconds the last bust is gone but the window is
    // still active; half a second later the frame has reached its hidden place and the window's
    // node is inactive.
    EXPECT_EQ(_window->CurrentBusts().Count(), 0u);
    EXPECT_TRUE(_window->Node()->Active());
    RunSeconds(0.5);
    EXPECT_EQ(frame->AnchoredPosition(), frames->BottomFrameHidePos);
    EXPECT_FALSE(_window->Node()->Active());

    // Nothing to show, nothing shown; and without an overlay, nothing to hide.
    EXPECT_EQ(Show("Hedgehog", "Asleep", SpeakerPosition::Left, 30), nullptr);
    BustsWindow::DestroyWindow();
    BustsWindow::HideBust(Bust("Hedgehog", "Calm"));
    EXPECT_EQ(BustsWindow::Instance(), nullptr);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

} // namespace
} // namespace TansyBrook
