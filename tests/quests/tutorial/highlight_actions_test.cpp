/*
 * Puts three buttons on a page, runs one tutorial action at a time in a small state machine, and
 * checks what it does to the buttons and to the shared dim. A highlight shows as lit, arrow and
 * locked marks, a hide group as visibility, and the dim as a reference count that has to return to
 * zero. The state the machine ends in tells whether the action finished, still holds or failed.
 */
#include <fmt/format.h>

#include "core/service_locator.h"
#include "engine/graphs/state_machine.h"
#include "quests/tutorial/highlight/highlight_actions.h"
#include "support/windows_test.h"
#include "ui/elements/element_manager.h"
#include "ui/elements/highlighter.h"
#include "ui/elements/scene_elements.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Elements of a quests page, and a machine whose state "Point" runs the action under test until "Next" leaves it or
/// the action is done.
class HighlightActions : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        Page = Instantiate(R"({"anchor": "fill", "children": [
            {"name": "Play", "size": [300, 120], "Image": {}, "ButtonElement": {"Id": "Quests/Play"}},
            {"name": "Shop", "size": [300, 120], "Image": {}, "ButtonElement": {"Id": "Quests/Shop"}},
            {"name": "Back", "size": [300, 120], "Image": {}, "ButtonElement": {"Id": "Back"}}]})",
                           Resolve<WindowManager>()->WindowsParent());
        RunFrames();
    }

    Ref<ButtonElement> Element(std::string_view name) const { return Page->Find(name)->GetComponent<ButtonElement>(); }
    // The action's JSON fills the one single-brace gap; the doubled braces come out of fmt as
    // plain ones. Both Next and FINISHED lead to After, so a machine found there without a Next
    // has finished its action, and one still in Point is holding or has failed. The machine runs
    // on even if the caller drops the returned reference.
    Ref<StateMachine> Run(std::string_view action) {
        const Ref<StateMachine> fsm =
            Instantiate(fmt::format(R"({{"StateMachine": {{"Variables": {{"Target": "^Quests/"}}, "States": {{
                "Point": {{"Actions": [{}], "Transitions": {{"Next": "After", "FINISHED": "After"}}}}, "After": {{}}}}}}}})",
                                    action))
                ->GetComponent<StateMachine>();
        RunFrames(2);
        return fsm;
    }
    /// Who is highlighted, with an arrow or not, and who is locked.
    std::vector<std::string> States() const {
        std::vector<std::string> states;
        // The order here is the order of the expected lists, and a button with nothing set yields
        // its bare name. All three must still exist, so the first test asks for buttons singly
        // once it has destroyed Shop.
        for (const char* name : {"Play", "Shop", "Back"}) {
            const Ref<ButtonElement> element = Element(name);
            const Ref<ButtonHighlighter> highlighter = element->Node()->GetComponent<ButtonHighlighter>();
            states.push_back(fmt::format("{}{}{}{}", name, element->IsHighlighted() ? " lit" : "",
                                         highlighter && highlighter->Arrow() ? " arrow" : "",
                                         element->IsLocked() ? " locked" : ""));
        }
        return states;
    }

    Ref<SceneObject> Page;
};

TEST_F(HighlightActions, AHighlightArrowsOnlyWhatItsArrowPatternNamesAndLocksTheRestUntilItsStateIsLeft) {
    // Target holds ^Quests/, which matches the ids Quests/Play and Quests/Shop but not Back. Of
    // those two, Play$ picks Quests/Play for the arrow.
    const auto fsm = Run(R"({"$Type": "HightlightElementAction", "Regexp": {"Variable": "Target"},
                             "ArrowRegexp": "Play$", "Settings": {"ArrowAlignment": "Left"}})");
    EXPECT_THAT(States(), ElementsAre("Play lit arrow", "Shop lit", "Back locked"));
    // One reference per lit button: two here, one after Shop is destroyed, none after Next.
    EXPECT_EQ(HighlighterFadeScreen::RefCount(), 2);

    const Ref<SceneObject> late =
        Instantiate(R"({"size": [10, 10], "Image": {}, "ButtonElement": {"Id": "Later"}})", Page);
    RunFrames();
    EXPECT_TRUE(late->GetComponent<ButtonElement>()->IsLocked()) << "what comes meanwhile is locked as well";

    Element("Shop")->Node()->Destroy();
    RunFrames();
    EXPECT_EQ(HighlighterFadeScreen::RefCount(), 1) << "a highlighted element that goes releases the dim";

    fsm->SendEvent("Next");
    RunFrames();
    EXPECT_EQ(Element("Play")->IsHighlighted(), false);
    EXPECT_EQ(Element("Back")->IsLocked(), false);
    EXPECT_FALSE(late->GetComponent<ButtonElement>()->IsLocked());
    EXPECT_EQ(HighlighterFadeScreen::RefCount(), 0);
}

TEST_F(HighlightActions, WithoutAnArrowPatternEveryHighlightGetsTheArrowAndALockCanBeLeftOut) {
    Run(R"({"$Type": "HightlightElementAction", "Regexp": "^Quests/", "LockEverythingElse": false})");
    EXPECT_THAT(States(), ElementsAre("Play lit arrow", "Shop lit arrow", "Back"));
}

TEST_F(HighlightActions, ALockHeldByTheTutorialIsReleasedWhenItsMachineStops) {
    // Play is found inside Quests/Play, so the pattern is searched for anywhere in the id; one
    // meant for the start needs its own ^.
    const auto fsm = Run(R"({"$Type": "HightlightElementAction", "Regexp": "Play"})");
    EXPECT_THAT(States(), ElementsAre("Play lit arrow", "Shop locked", "Back locked"))
        << "what is highlighted is never locked, even where the pattern does not match at the start of its id";
    // No Next is sent: the node goes while Point is still active, so the release has to come from
    // the machine's teardown and not from a transition.
    fsm->Node()->Destroy();
    RunFrames();
    EXPECT_THAT(States(), ElementsAre("Play", "Shop", "Back"));
    EXPECT_EQ(HighlighterFadeScreen::RefCount(), 0);
}

TEST_F(HighlightActions, TheFadeScreenActionDimsForAsLongAsItsState) {
    const auto fsm = Run(R"({"$Type": "FadeScreenAction"})");
    EXPECT_EQ(HighlighterFadeScreen::RefCount(), 1);
    EXPECT_TRUE(HighlighterFadeScreen::Instance()->IsVisible());
    fsm->SendEvent("Next");
    RunFrames();
    EXPECT_EQ(HighlighterFadeScreen::RefCount(), 0);
    EXPECT_FALSE(HighlighterFadeScreen::Instance()->IsVisible());
}

TEST_F(HighlightActions, AHideGroupOutlivesItsStateUntilItIsDestroyed) {
    const auto fsm = Run(R"({"$Type": "CreateHideGroupAction", "Regexp": "Shop", "GroupId": "shop"})");
    EXPECT_EQ(fsm->ActiveStateName(), "After");
    EXPECT_FALSE(Element("Shop")->IsVisible());
    EXPECT_FALSE(Element("Shop")->Node()->Active());
    EXPECT_TRUE(Element("Play")->IsVisible());

    // A second machine ends the group, so groups are found by GroupId across machines.
    Run(R"({"$Type": "DestroyGroupAction", "GroupId": "shop"})");
    EXPECT_TRUE(Element("Shop")->IsVisible());
    EXPECT_TRUE(Element("Shop")->Node()->Active());

    // The group is already gone. The action logs an error but still finishes, unlike the overlay
    // action below, which stays in its state when it fails.
    const auto again = Run(R"({"$Type": "DestroyGroupAction", "GroupId": "shop"})");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("There is no element group 'shop'")));
    EXPECT_EQ(again->ActiveStateName(), "After") << "a script's mistake does not stop it";
}

TEST_F(HighlightActions, ALessonThatStopsBeforeDestroyingItsHideGroupShowsTheElementsAgain) {
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "disabled, as a cancel does");
        const auto fsm = Run(R"({"$Type": "CreateHideGroupAction", "Regexp": "Shop", "GroupId": "shop"})");
        EXPECT_FALSE(Element("Shop")->IsVisible());
        if (destroyed)
            fsm->Node()->DestroyNow();
        else
            fsm->SetEnabled(false);
        // No frame runs in between, so the element must be back by the time DestroyNow or
        // SetEnabled returns.
        EXPECT_TRUE(Element("Shop")->IsVisible());
        EXPECT_TRUE(Element("Shop")->Node()->Active());
    }
    EXPECT_THAT(TakeErrors(), ElementsAre()) << "the id is free again for the lesson's next run";

    // A group that another machine destroyed and stored anew is not this machine's to release.
    const auto first = Run(R"({"$Type": "CreateHideGroupAction", "Regexp": "Shop", "GroupId": "shop"})");
    Run(R"({"$Type": "DestroyGroupAction", "GroupId": "shop"})");
    const auto second = Run(R"({"$Type": "CreateHideGroupAction", "Regexp": "Back", "GroupId": "shop"})");
    // The id shop now names the group of second, which holds Back. If first released by id alone,
    // Back would appear here.
    first->Node()->DestroyNow();
    EXPECT_FALSE(Element("Back")->IsVisible());
    EXPECT_TRUE(Element("Shop")->IsVisible());
    second->Node()->DestroyNow();
    EXPECT_TRUE(Element("Back")->IsVisible());
    EXPECT_THAT(TakeErrors(), ElementsAre());

    // One still held as the game goes down is let go of quietly.
    Run(R"({"$Type": "CreateHideGroupAction", "Regexp": "Shop", "GroupId": "shop"})");
}

TEST_F(HighlightActions, TheToolOverlayNeedsAGesture) {
    // GesturePrefab is left out, and the error keeps the machine in Point because FINISHED is not
    // sent.
    const auto fsm = Run(R"({"$Type": "ShowTutorialToolOverlayAction", "Size": [1, 5]})");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("GesturePrefab must not be null.")));
    EXPECT_EQ(fsm->ActiveStateName(), "Point");
}

} // namespace
} // namespace TansyBrook
