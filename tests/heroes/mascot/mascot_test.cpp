/*
 * Drives a mascot through showing, hiding, animating, turning and speaking, on templates written
 * by the fixture, and checks the scene objects and the error log that result. Showing comes first:
 * it picks the state for a character and an animation, makes that state's template under the pivot
 * and moves the pivot to the point of the alignment. Speech, animation and mirroring then work on
 * the character shown. References to objects are kept across steps, so that a character that was
 * kept can be told from one that was replaced.
 */
#include <stdexcept>

#include "engine/animation/animator/animator.h"
#include "engine/scene/template.h"
#include "engine/ui/graphics/text.h"
#include "heroes/mascot/mascot.h"
#include "heroes/mascot/mascot_bubble.h"
#include "runtime/tasks/time.h"
#include "support/game_test.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A mascot of two points and a few looks: two animations of the painter share one character, a third has its own,
/// and the cat's character has no animator.
class MascotTest : public GameTest {
protected:
    MascotTest() {
        // Enter lasts 0.5 s and passes on to Act without a condition, while Leave holds its last
        // frame. The scale of 1.5 differs from 1, so a turn that lost the size would show.
        // Unscaled time keeps the animator going while the game's time scale is 0.
        const std::string character = R"({"scale": [1.5, 1.5, 1],
            "Animator": {"UnscaledTime": true,
                "Parameters": {"Show": "Trigger", "Hide": "Trigger", "Finish": "Trigger", "Position": 0},
                "States": {"Act": {}, "Enter": {"Clip": {"Length": 0.5, "Tracks": {}}, "Transitions": [{"To": "Act"}]},
                           "Leave": {"Clip": {"Wrap": "Hold", "Length": 0.5, "Tracks": {}}}},
                "AnyState": [{"To": "Enter", "When": ["Show"]}, {"To": "Leave", "When": ["Hide"]}]}})";
        // The same text under two names: whether a character is kept depends on which template a
        // state names, not on what the template holds.
        WriteContent("Templates/Test/Painter.json", character);
        WriteContent("Templates/Test/JoyfulPainter.json", character);
        WriteContent("Templates/Test/Cat.json", R"({"size": [10, 10]})");
        WriteContent("Templates/Test/Picture.json", R"({"size": [120, 120]})");
        WriteContent("Templates/Test/Star.json", R"({"size": [60, 60]})");
        // The tests use the order of States: States[0] is the painter's Basic. The bubble hangs
        // under the pivot, so it moves with the character from point to point. Right is listed
        // without a Point, for the show that fails on its alignment, and the canvas "." is the
        // mascot's own node.
        _mascot = Instantiate(R"({"name": "Mascot", "Canvas": {},
            "Mascot": {"mascotPivot": "Pivot", "canvas": ".", "bubble": "Bubble",
                "bubbleText": ["Normal/Text", "Mirrored/Text"],
                "Points": [{"Alignment": "Left", "Point": "Left"}, {"Alignment": "Center", "Point": "Center"},
                           {"Alignment": "Right"}],
                "States": [
                    {"MascotType": "Tansy", "AnimationType": "Basic", "Prefab": "Test/Painter"},
                    {"MascotType": "Tansy", "AnimationType": "Talking", "Prefab": "Test/Painter"},
                    {"MascotType": "Tansy", "AnimationType": "Joy", "Prefab": "Test/JoyfulPainter"},
                    {"MascotType": "Cat", "AnimationType": "Basic", "Prefab": "Test/Cat"}]},
            "children": [
                {"name": "Left", "position": [-300, 0]}, {"name": "Center"},
                {"name": "Pivot", "children": [{"name": "Bubble", "active": false,
                    "MascotBubble": {"NormalBubble": "Normal", "MirroredBubble": "Mirrored",
                                     "NormalExtraPlace": "Normal/Place", "MirroredExtraPlace": "Mirrored/Place"},
                    "children": [
                        {"name": "Normal", "children": [{"name": "Text", "Text": {}}, {"name": "Place"}]},
                        {"name": "Mirrored", "children": [{"name": "Text", "Text": {}}, {"name": "Place"}]}]}]}]})")
                      ->GetComponent<Mascot>();
    }

    void Show(MascotType type, MascotAnimationType animation, MascotAlignment alignment,
              std::optional<bool> mirrorX = {}) {
        // Runs the game until the show has ended. A show that fails is found in the error log
        // afterwards, so tests of failures call TakeErrors after this.
        Await(_mascot->ShowAsync(type, animation, alignment, mirrorX));
    }
    Ref<MascotBubble> Bubble() const { return _mascot->bubble; }
    // Index 0 is the text of the normal bubble and 1 that of the mirrored one, in the order of
    // bubbleText.
    std::string Said(int index) const { return Ref<Text>(_mascot->bubbleText[index])->GetText(); }
    Ref<SceneObject> Content() const { return Bubble()->ExtraContent(); }

    Ref<Mascot> _mascot;
};

TEST_F(MascotTest, StartsHiddenAndHidingItThenDoesNothing) {
    // The template doesn't set the mascot's node inactive; the mascot is hidden by its own start.
    EXPECT_FALSE(_mascot->Node()->Active());
    // No frame is run between the call and the check, so the task must be complete when it is
    // returned.
    const Task<> hide = _mascot->HideAsync();
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_FALSE(_mascot->Node()->Active());
    EXPECT_FALSE(_mascot->CurrentState());
}

// The hide waits 1.5 s of real time, whatever the game's time scale; then the character is gone and its template let
// go, so the next show loads it again. A show during the wait cancels the hide and keeps the same character.
TEST_F(MascotTest, HideTakesTheCharacterAwayAfterItsRealTimeUnlessAShowComesFirst) {
    Show(MascotType::Tansy, MascotAnimationType::Basic, MascotAlignment::Center);
    const Ref<SceneObject> character = _mascot->MascotObject();
    ASSERT_TRUE(character);
    EXPECT_TRUE(_mascot->Node()->Active());
    // The place is set by parenting: the pivot goes under the point's node, and the character
    // stays under the pivot.
    EXPECT_EQ(Ref<SceneObject>(_mascot->mascotPivot->Parent()), _mascot->Node()->Find("Center"));
    EXPECT_EQ(Ref<SceneObject>(character->Parent()), Ref<SceneObject>(_mascot->mascotPivot));
    // The show ends while the 0.5 s entrance is still playing; it doesn't wait for the clip.
    EXPECT_EQ(_mascot->CurrentAnimator()->CurrentState().Name, "Enter");
    EXPECT_EQ(_mascot->CurrentAnimator()->GetInteger("Position"), 0);
    EXPECT_TRUE(_mascot->States[0]->Prefab.Handle.IsValid());

    // With the scale at 0 no game time passes, so both the Leave animation and the wait of the
    // hide have to run on real time.
    Time::SetScale(0);
    _mascot->Hide();
    RunFrames();
    EXPECT_EQ(_mascot->CurrentAnimator()->CurrentState().Name, "Leave");
    RunSeconds(0.7);
    Show(MascotType::Tansy, MascotAnimationType::Basic, MascotAlignment::Left);
    // With the 0.7 s before the show this makes 2.7 s since the hide, well past its 1.5 s: a hide
    // that was still pending would have taken the character away by now.
    RunSeconds(2);
    EXPECT_TRUE(_mascot->Node()->Active());
    EXPECT_EQ(_mascot->MascotObject(), character);
    EXPECT_EQ(Ref<SceneObject>(_mascot->mascotPivot->Parent()), _mascot->Node()->Find("Left"));

    _mascot->Hide();
    // The two waits close in on the 1.5 s from both sides: at 1.45 s the mascot is still there, at
    // 1.55 s it is gone.
    RunSeconds(1.45);
    EXPECT_TRUE(_mascot->Node()->Active());
    RunSeconds(0.1);
    EXPECT_FALSE(_mascot->Node()->Active());
    EXPECT_FALSE(_mascot->MascotObject());
    // The reference taken at the first show turns false once its object is destroyed, so this
    // checks the character itself and not just the mascot's hold on it.
    EXPECT_FALSE(character);
    EXPECT_FALSE(_mascot->CurrentState());
    EXPECT_FALSE(_mascot->States[0]->Prefab.Handle.IsValid());
    EXPECT_TRUE(_mascot->HideAsync().IsCompleted());

    Show(MascotType::Tansy, MascotAnimationType::Basic, MascotAlignment::Center);
    EXPECT_TRUE(_mascot->MascotObject());
    EXPECT_TRUE(_mascot->States[0]->Prefab.Handle.IsValid());
}

TEST_F(MascotTest, AShowThatCannotBeMadeIsLoggedAndShowsNoCharacter) {
    Show(MascotType::Cat, MascotAnimationType::Joy, MascotAlignment::Left);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to find mascot state for 'Cat' and 'Joy'.")));
    EXPECT_FALSE(_mascot->MascotObject());

    // This state is found and its template loads; the show fails one step later, at the missing
    // animator.
    Show(MascotType::Cat, MascotAnimationType::Basic, MascotAlignment::Left);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Mascot state prefab must have animator.")));
    EXPECT_FALSE(_mascot->CurrentState());

    Show(MascotType::Tansy, MascotAnimationType::Basic, MascotAlignment::Right);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("alignment")));
    EXPECT_FALSE(_mascot->CurrentState());
    // An alignment that isn't in Points at all throws to the caller, whereas the show above logged
    // its failure.
    EXPECT_THROW(_mascot->GetMascotPoint(MascotAlignment::LeftUp), std::out_of_range);
}

TEST_F(MascotTest, AnimationsOfOneTemplateKeepTheCharacterAndOthersReplaceIt) {
    // Before a show there is no character to animate, and the failure reaches the caller through
    // the awaited task.
    EXPECT_THROW(Await(_mascot->PlayAnimationAsync(MascotAnimationType::Talking)), std::logic_error);

    Show(MascotType::Tansy, MascotAnimationType::Basic, MascotAlignment::Left);
    const Ref<SceneObject> character = _mascot->MascotObject();
    Await(_mascot->PlayAnimationAsync(MascotAnimationType::Talking));
    EXPECT_EQ(_mascot->MascotObject(), character);
    EXPECT_EQ(_mascot->CurrentState()->AnimationType, MascotAnimationType::Talking);

    // Joy names the other template, so the character is replaced although both templates hold the
    // same text.
    Await(_mascot->PlayAnimationAsync(MascotAnimationType::Joy));
    RunFrames();
    EXPECT_FALSE(character);
    ASSERT_TRUE(_mascot->MascotObject());
    EXPECT_EQ(_mascot->CurrentState()->AnimationType, MascotAnimationType::Joy);
}

// Turning flips the sign of the character's x scale and never its size, and the bubble turns with it.
TEST_F(MascotTest, MirroringTurnsTheCharacterAndTheBubble) {
    Show(MascotType::Tansy, MascotAnimationType::Basic, MascotAlignment::Left, true);
    const auto scaleX = [this] { return _mascot->MascotObject()->LocalScale().x; };
    EXPECT_FLOAT_EQ(scaleX(), -1.5f);
    // An empty value leaves the way as it is.
    _mascot->SetMirroring({});
    EXPECT_FLOAT_EQ(scaleX(), -1.5f);
    // The value sets a way and doesn't toggle it: asking for the mirrored way twice stays at -1.5.
    _mascot->SetMirroring(true);
    EXPECT_FLOAT_EQ(scaleX(), -1.5f);

    Await(_mascot->SayAsync("Over here", true));
    EXPECT_TRUE(Bubble()->MirroredBubble->Active());
    EXPECT_FALSE(Bubble()->NormalBubble->Active());
    _mascot->SetMirroring({});
    EXPECT_TRUE(Bubble()->MirroredBubble->Active());
    // One call turns both: the character goes back to 1.5 and the open bubble changes to its
    // normal side.
    _mascot->SetMirroring(false);
    EXPECT_FLOAT_EQ(scaleX(), 1.5f);
    EXPECT_TRUE(Bubble()->NormalBubble->Active());
    EXPECT_FALSE(Bubble()->MirroredBubble->Active());
}

// Extra content is made once while its template stays, moves with the bubble's way, is replaced by another template
// and goes with the bubble.
TEST_F(MascotTest, SayKeepsReplacesAndRemovesTheExtraContent) {
    // Say returns without a task to await, so frames are run before its effects are checked.
    // Speaking before a show is logged, not thrown.
    _mascot->Say("Too early");
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not been shown")));

    Show(MascotType::Tansy, MascotAnimationType::Talking, MascotAlignment::Left);
    const Ref<Template> picture = Template::Load("Test/Picture");
    _mascot->Say("Look", {}, picture);
    RunFrames();
    EXPECT_TRUE(Bubble()->Node()->Active());
    EXPECT_EQ(Said(0), "Look");
    // Both sides get the text, whichever of them is showing.
    EXPECT_EQ(Said(1), "Look");
    const Ref<SceneObject> content = Content();
    ASSERT_TRUE(content);
    EXPECT_EQ(Ref<SceneObject>(content->Parent()), Ref<SceneObject>(Bubble()->NormalExtraPlace));

    _mascot->Say("Still this one", true, picture);
    RunFrames();
    // The same template again keeps the object and only moves it to the mirrored side's place.
    EXPECT_EQ(Content(), content);
    EXPECT_EQ(Ref<SceneObject>(content->Parent()), Ref<SceneObject>(Bubble()->MirroredExtraPlace));

    _mascot->Say("A star now", false, Template::Load("Test/Star"));
    RunFrames();
    EXPECT_FALSE(content);
    ASSERT_TRUE(Content());
    EXPECT_EQ(Ref<SceneObject>(Content()->Parent()), Ref<SceneObject>(Bubble()->NormalExtraPlace));
    EXPECT_EQ(Said(0), "A star now");

    // Held apart from Content(), to see that the star is destroyed and not merely dropped by the
    // bubble.
    const Ref<SceneObject> star = Content();
    _mascot->Say("");
    RunFrames();
    EXPECT_FALSE(Bubble()->Node()->Active());
    EXPECT_FALSE(star);
    EXPECT_FALSE(Content());
    EXPECT_TRUE(_mascot->Node()->Active());
}

// As a tutorial does: it starts the show, and speaks and animates without waiting for the character to load.
TEST_F(MascotTest, SpeechAndAnimationRightAfterAShowWaitForIt) {
    _mascot->Show(MascotType::Tansy, MascotAnimationType::Basic, MascotAlignment::Left);
    _mascot->Say("Hello");
    const Task<> animation = _mascot->PlayAnimationAsync(MascotAnimationType::Joy);
    // The show is still under way here, so the speech and the animation were both asked for before
    // there was a current state.
    EXPECT_FALSE(_mascot->CurrentState());
    // Only the animation is awaited, yet the bubble is open with its text by then. The state ends
    // as Joy and not Basic, so the animation was applied after the show it waited for.
    Await(animation);
    EXPECT_TRUE(Bubble()->Node()->Active());
    EXPECT_EQ(Said(0), "Hello");
    EXPECT_EQ(_mascot->CurrentState()->AnimationType, MascotAnimationType::Joy);
}

TEST_F(MascotTest, WidgetsGoOnTheMascotsCanvas) {
    // No show is needed first: the widget goes under the canvas, not under a character.
    const Ref<SceneObject> widget = _mascot->CreateWidget(Template::Load("Test/Star"));
    EXPECT_EQ(Ref<SceneObject>(widget->Parent()), _mascot->Node());
}

} // namespace
} // namespace TansyBrook
