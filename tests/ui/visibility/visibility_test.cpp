/*
 * Runs the kinds of visibility component through shows, hides, interruptions and locks, and checks
 * the states they report, the canvas group and the position. The fixture builds a node from a
 * piece of JSON, keeps weak pointers to its parts and writes each state change into a string.
 * Tests read and clear that string to check the order of states. Frames have to run for gradual
 * changes to move on, while immediate ones are checked at once.
 */
#include <fmt/format.h>

#include "engine/ui/graphics/canvas_group.h"
#include "runtime/types/registry.h"
#include "support/game_test.h"
#include "ui/visibility/layout_element_tween_visibility.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;

class VisibilityComponents : public GameTest {
protected:
    // The components must be JSON members without outer braces and must include one visibility
    // component, as Subject is used straight away. A second call points the fixture at a new node.
    // The node rests at (0, 50), from which the offsets below are measured.
    void Make(std::string_view components, const Ref<SceneObject>& parent = nullptr) {
        Node = Instantiate(fmt::format(R"({{"position": [0, 50], "CanvasGroup": {{}}, {}}})", components), parent);
        Group = Node->GetComponent<CanvasGroup>();
        Subject = Node->GetComponent<IVisibilityComponent>();
        Subject->VisibilityStateChangedEvent.Subscribe(
            Node, [this](VisibilityState state) { _states += EnumName(state) + " "; });
    }
    // Empties the record, so each expectation starts afresh. Every state is followed by a space,
    // the last one too.
    std::string TakeStates() { return std::exchange(_states, ""); }

    static constexpr const char* OneClip =
        R"("Animation": {"Clips": {"A": "Kit/FadeIn"}}, "AnimationVisibilityComponent": {"ClipName": "A"})";
    static constexpr const char* TwoClips = R"("DoubleAnimationVisibilityComponent": {},
        "Animation": {"Clips": {"Showing": "Kit/SlideIn", "Hiding": "Kit/SlideOut"}})";
    // The hidden place is 50 - 100 = -50, below the resting one.
    static constexpr const char* Tweened = R"("TweenVisibilityComponent": {"HiddenOffset": [0, -100]})";
    // Comes in from below but leaves upwards, so a show that overtakes a hide has to return from
    // the other side.
    static constexpr const char* TweenedTwoWays =
        R"("DoubleTweenVisibilityComponent": {"HiddenOffset": [0, -100], "HideOffset": [0, 100]})";

    // The pointers are weak, so the fixture does not keep a node alive.
    Weak<SceneObject> Node;
    Weak<CanvasGroup> Group;
    Weak<IVisibilityComponent> Subject;

private:
    std::string _states;
};

TEST_F(VisibilityComponents, EachKindShowsHidesAndLetsAShowOvertakeAHide) {
    for (const char* kind : {OneClip, TwoClips, Tweened, TweenedTwoWays}) {
        SCOPED_TRACE(kind);
        Make(kind);
        Subject->SetVisible(false, true);
        EXPECT_EQ(Group->Alpha(), 0);
        Node->SetActive(false);
        // Drops the states of the preparation, so the record below starts with the show.
        TakeStates();

        Node->SetActive(true);
        Subject->SetVisible(true, false);
        RunFrames(3);
        EXPECT_THAT(Group->Alpha(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
        RunSeconds(1);
        Subject->SetVisible(false, false);
        RunFrames(3);
        // The show comes while the hide is still running, so Hidden must not appear in the record.
        Subject->SetVisible(true, false);
        RunSeconds(1);
        EXPECT_EQ(TakeStates(), "Showing Visible Hiding Showing Visible ");
        EXPECT_TRUE(Node->Active() && Group->BlocksRaycasts());
        EXPECT_EQ(Group->Alpha(), 1);
        // An interrupted hide must not leave the node displaced from where it rests.
        EXPECT_EQ(Node->AnchoredPosition(), Vector2(0, 50));

        Subject->SetVisible(false, false);
        RunSeconds(1);
        EXPECT_EQ(TakeStates(), "Hiding Hidden ");
        // A finished hide deactivates the node as well.
        EXPECT_FALSE(Node->Active());
    }
}

TEST_F(VisibilityComponents, ATweenedElementTakesTapsFromTheStartOfItsComingBackUntilItGoes) {
    for (const char* kind : {Tweened, TweenedTwoWays}) {
        SCOPED_TRACE(kind);
        Make(kind);
        Subject->SetVisible(false, true);
        EXPECT_FALSE(Group->BlocksRaycasts() || Group->Interactable());
        Subject->SetVisible(true, false);
        RunFrames(3);
        EXPECT_LT(Group->Alpha(), 1);
        // Taps are accepted while the element is still fading in, not only once it is fully shown.
        EXPECT_TRUE(Group->BlocksRaycasts() && Group->Interactable());
        RunSeconds(1);
        EXPECT_TRUE(Group->BlocksRaycasts() && Group->Interactable());
        Subject->SetVisible(false, false);
        // No frame has run since the hide was asked for, so taps must be refused from the call
        // itself.
        EXPECT_FALSE(Group->BlocksRaycasts() || Group->Interactable());
    }
}

TEST_F(VisibilityComponents, AnImmediateHideIsNotUndoneByTheShowItInterrupted) {
    for (const char* kind : {OneClip, TwoClips}) {
        Make(kind);
        Subject->SetVisible(true, false);
        RunFrames(3);
        Subject->SetVisible(false, true);
        // Gives the interrupted clip time to reach its end. A late "Visible" in the record would
        // mean that the old show was still at work.
        RunSeconds(1);
        EXPECT_EQ(TakeStates(), "Showing Hidden ") << kind;
    }
}

TEST_F(VisibilityComponents, AMissingClipIsLoggedAndTheChangeStillEnds) {
    Make(R"("Animation": {}, "DoubleAnimationVisibilityComponent": {})");
    Subject->SetVisible(false, false);
    // No frame runs here: without a clip to wait for, the hide ends within the call.
    EXPECT_EQ(TakeStates(), "Hiding Hidden ");
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to find clip 'Hiding' in the Animation component."));
}

TEST_F(VisibilityComponents, ALockOverrulesTheWishUntilItIsLifted) {
    Make(R"("active": false, "TweenVisibilityComponent": {"HiddenOffset": [0, -100], "HideOnStart": true})");
    const auto tweened = Subject.As<TweenVisibilityComponent>();
    tweened->SetVisibilityLock(VisibilityLockType::AlwaysHidden, true);
    Node->SetActive(true);
    // The lock wins, so the node stays at 50 - 100 = -50, but the wish is remembered.
    tweened->SetVisible(true, true);
    EXPECT_EQ(tweened->State(), VisibilityState::Hiding);
    EXPECT_EQ(Node->AnchoredPosition(), Vector2(0, -50));
    // Lifting the lock is enough to bring the element back. SetVisible is not called again.
    tweened->SetVisibilityLock(VisibilityLockType::None, false);
    RunSeconds(1);
    EXPECT_EQ(tweened->State(), VisibilityState::Visible);
    EXPECT_EQ(Node->AnchoredPosition(), Vector2(0, 50));
}

TEST_F(VisibilityComponents, ALayoutRootShrinksAfterTheContentAndGrowsBeforeIt) {
    const auto root = Instantiate(R"({"size": [100, 80]})");
    Make(R"("LayoutElementTweenVisibilityComponent": {"Duration": 0.5, "RootMaxSize": [100, 80]})", root);
    Subject.As<LayoutElementTweenVisibilityComponent>()->Root = root;
    Subject->SetVisible(false, false);
    // The content takes the first 30 frames to hide while the root keeps its 80. The next 30 close
    // the root and deactivate it.
    RunFrames(30);
    EXPECT_EQ(Subject->State(), VisibilityState::Hidden);
    EXPECT_NEAR(root->Size().y, 80, 1e-3);
    RunFrames(30);
    EXPECT_FALSE(root->Active());

    Subject->SetVisible(true, false);
    RunFrames(30);
    // Asks again for a show already under way. In the 30 frames after this call the root is full
    // and the content still clear, and 30 more complete the show.
    Subject->SetVisible(true, false);
    RunFrames(30);
    EXPECT_EQ(root->Size(), Vector2(100, 80));
    EXPECT_EQ(Group->Alpha(), 0);
    RunFrames(30);
    EXPECT_EQ(Subject->State(), VisibilityState::Visible);
}

TEST_F(VisibilityComponents, AnAnimatorReportsThroughAClipEvent) {
    Make(R"("AnimatorVisibilityComponent": {}, "Animator": {"Parameters": {"IsVisible": false}, "States": {
        "Out": {"Transitions": [{"To": "In", "When": ["IsVisible"]}]},
        "In": {"Clip": {"Events": [[0.3, "AnimatorVisibilityComponent.SetVisibilityState", "Visible"]]}}}})");
    // Even an immediate show only reports Showing. Visible waits until the animator enters "In"
    // and its clip raises the event at 0.3.
    Subject->SetVisible(true, true);
    EXPECT_EQ(TakeStates(), "Showing ");
    RunSeconds(1);
    EXPECT_EQ(TakeStates(), "Visible ");
}

} // namespace
} // namespace TansyBrook
