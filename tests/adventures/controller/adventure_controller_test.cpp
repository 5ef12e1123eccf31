// Which adventure is current, and the conditions that read the adventures' progress and the loaded level.
#include "adventures/controller/adventure_controller.h"
#include "adventures/controller/adventure_installer.h"
#include "adventures/controller/adventure_level.h"
#include "adventures/controller/adventure_utilities.h"
#include "adventures/interactions/interactable.h"
#include "defs/adventures/adventures_def.h"
#include "model/adventures/adventure_restrictions.h"
#include "model/adventures/adventures_data.h"
#include "runtime/data/json.h"
#include "runtime/types/describe.h"
#include "runtime/types/serializer.h"
#include "support/model_test.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;

// Well and Second have no objectives and Meadow has no quests or objects, so the conditions also
// meet empty lists. The test of the loaded level replaces these definitions with its own.
constexpr std::string_view Adventures = R"({"Adventures": [
    {"Id": "Brook", "QuestObjects": [{"Id": "Gate", "Objectives": [{"Id": "Open"}]}, {"Id": "Well"}],
     "Quests": [{"Id": "First", "Objectives": [{"Id": "Wood"}, {"Id": "Stone"}]}, {"Id": "Second"}]},
    {"Id": "Meadow"}]})";

/// A level object that stays open once used, as the quest objects do.
class Latch final : public Component, public IInteractable, public IActivatable {
public:
    Ref<Engine::SceneObject> SceneObject() const override { return Node(); }
    bool RequiresProximity() const override { return false; }
    bool IsInteractable() const override { return true; }
    void SetIsInteractable(bool) override {}
    // The state is set before the event is raised, so whoever listens already finds the latch
    // activated.
    void Interact() override {
        _isActivated = true;
        Interacted.Raise();
    }
    // A click is only reported; it does not activate the latch.
    void OnClick() override { Clicked.Raise(); }
    // The id is the node's name, so the condition with the Id "Latch" matches the level's node of
    // that name.
    std::string Id() const override { return Node()->Name(); }
    bool IsActivated() const override { return _isActivated; }
    // Sets the state without raising Interacted, unlike Interact.
    void SetActivated() override { _isActivated = true; }

private:
    bool _isActivated = false;
};
// Describes the type so that a level's JSON can name it as a component, as the loaded level's test
// does with "Latch": {}.
DESCRIBE(Latch, Component) {}

class AdventureControllerTest : public ModelTest {
protected:
    // The definitions must be in place before Restart, which makes the game read them.
    AdventureControllerTest() {
        WriteContent("Defs/Adventures.json", Adventures);
        Restart();
    }

    static Ref<AdventureController> Controller() { return Resolve<AdventureController>(); }
    static Ref<AdventuresData> Data() { return Resolve<AdventuresData>(); }
    // Builds a fresh condition from its JSON on each call and tests it at once, so nothing carries
    // over between checks: a changed answer comes from the adventures' progress, not from the
    // condition.
    static bool Passes(const std::string& json) { return FromJson<Ref<RestrictionDef>>(Json::Parse(json))->IsPasses(); }
};

TEST_F(AdventureControllerTest, EnteringMakesAnAdventureCurrentAndACompletedOneIsReleased) {
    const Ref<AdventureData> brook = Controller()->InitAdventure("Brook");
    EXPECT_EQ(Controller()->CurrentAdventure(), brook);
    EXPECT_EQ(Controller()->InitAdventure("Brook"), brook) << "entering again resumes it";
    // An id without a definition does not fail. It gets an empty definition under that id and
    // counts among the active adventures, which makes two with Brook.
    const Ref<AdventureData> unknown = Controller()->InitAdventure("Gone");
    EXPECT_EQ(unknown->Def->Id, "Gone");
    EXPECT_TRUE(unknown->Def->Quests.empty());
    EXPECT_EQ(Data()->ActiveAdventures->Count(), 2);

    // Entering "Gone" made it the current adventure, so Brook has to be entered again before its
    // release can be tested.
    Controller()->InitAdventure("Brook");
    Controller()->ReleaseAdventureIfNeeded();
    EXPECT_EQ(Controller()->CurrentAdventure(), brook) << "not completed, so kept";
    Controller()->CompleteAdventure(brook);
    // Completing twice must leave a single entry in the list, and completing null must do nothing.
    Controller()->CompleteAdventure(brook);
    Controller()->CompleteAdventure(nullptr);
    EXPECT_THAT(Data()->CompletedAdventures.Items(), ElementsAre("Brook"));
    // The same call kept Brook a moment ago; the only thing that has changed is that the adventure
    // is now completed.
    Controller()->ReleaseAdventureIfNeeded();
    EXPECT_EQ(Controller()->CurrentAdventure(), nullptr);
}

// With First Pending (so with both objectives done) and the gate's objective done.
TEST_F(AdventureControllerTest, ProgressConditionsReadTheAdventuresWhenTested) {
    // The text stops inside the AdventureId value on purpose. Each use adds the id and the closing
    // characters, so objective + "Meadow\"}" asks about Meadow.
    const std::string objective = R"({"$Type": "AdventureObjectiveCompletedRestrictionDef", "QuestId": "First",
        "ObjectiveId": "Wood", "AdventureId": ")";
    const std::string started = R"({"$Type": "AdventureQuestStartedRestrictionDef", "QuestId": "First"})";
    const std::string completed = R"({"$Type": "AdventureQuestCompletedRestrictionDef", "QuestId": "First"})";
    const std::string gate = R"({"$Type": "AdventureQuestObjectObjectiveCompletedRestrictionDef", "ObjectId": "Gate",
        "ObjectiveId": "Open"})";
    const std::string well = R"({"$Type": "AdventureQuestObjectObjectiveCompletedRestrictionDef", "ObjectId": "Well",
        "ObjectiveId": "Open"})";
    const std::string active = R"({"$Type": "AdventureActiveRestrictionDef", "Id": "Brook"})";
    // Nothing has been entered yet, so these conditions must cope with having no current adventure
    // and answer false instead of failing.
    for (const std::string& json : {objective + "\"}", started, completed, gate, active})
        EXPECT_FALSE(Passes(json)) << "no current adventure: " << json;
    EXPECT_FALSE(Passes(objective + "Meadow\"}")) << "never entered";
    EXPECT_TRUE(Passes(R"({"$Type": "AdventureNotCompletedRestrictionDef", "AdventureId": "Meadow"})"));

    const Ref<AdventureData> brook = Controller()->InitAdventure("Brook");
    EXPECT_FALSE(Passes(active)) << "selected, but its level is not loaded";
    EXPECT_FALSE(Passes(started));
    // The quest is added by hand, as no level is loaded here to start it. The quest objects need
    // no such step: Gate can be found as soon as the adventure is entered.
    brook->Quests->Add(New<AdventureQuestData>(brook->Def->GetQuestDef("First")));
    EXPECT_TRUE(Passes(started)) << "New counts as started";
    EXPECT_FALSE(Passes(objective + "Brook\"}"));
    // The first objective is Wood, the one the condition names. Stone stays open, which does not
    // matter to a condition about a single objective.
    brook->Quests->At(0)->Objectives->At(0)->SetIsCompleted(true);
    brook->QuestObjects->Find("Gate")->Objectives->At(0)->SetIsCompleted(true);
    EXPECT_TRUE(Passes(objective + "\"}"));
    EXPECT_TRUE(Passes(objective + "Brook\"}"));
    EXPECT_TRUE(Passes(gate));
    EXPECT_FALSE(Passes(well)) << "a quest object without objectives";
    // Pending lies between the two conditions: the quest still counts as started but not yet as
    // completed.
    brook->Quests->At(0)->SetState(AdventureQuestState::Pending);
    EXPECT_TRUE(Passes(started));
    EXPECT_FALSE(Passes(completed));
    brook->Quests->At(0)->SetState(AdventureQuestState::Completed);
    EXPECT_TRUE(Passes(completed));

    Controller()->CompleteAdventure(brook);
    // Meadow is now current, so Brook's conditions below can pass only through the adventure they
    // name.
    Controller()->InitAdventure("Meadow");
    EXPECT_TRUE(Passes(R"({"$Type": "AdventureObjectiveCompletedRestrictionDef", "AdventureId": "Brook",
        "QuestId": "Nothing", "ObjectiveId": "Nothing"})"))
        << "a finished adventure passes without looking at its quests";
    EXPECT_TRUE(Passes(R"({"$Type": "AdventureCompletedRestrictionDef", "AdventureId": "Brook"})"));
    EXPECT_FALSE(Passes(R"({"$Type": "AdventureEventActiveRestrictionDef"})"));
}

TEST_F(AdventureControllerTest, ACompositeCountsItsMembersThatPass) {
    const auto empty =
        FromJson<Ref<RestrictionDef>>(Json::Parse(R"({"$Type": "CompositeObjectiveRestrictionDef", "Objectives": []})"))
            .As<CompositeObjectiveRestrictionDef>();
    // With no members the composite has 0 of 0 to meet, so it passes.
    EXPECT_TRUE(empty->IsPasses());
    EXPECT_EQ(empty->RequiredAmount(), 0);
    EXPECT_EQ(empty->CurrentAmountProperty()->GetValue(), 0);

    // The two members are opposites, so exactly one of them passes whatever Brook's state is. The
    // count is therefore 1 of 2 both before and after Brook is completed, and the composite cannot
    // pass.
    const auto two = FromJson<Ref<RestrictionDef>>(Json::Parse(R"({"$Type": "CompositeObjectiveRestrictionDef",
        "Objectives": [{"$Type": "AdventureNotCompletedRestrictionDef", "AdventureId": "Brook"},
                       {"$Type": "AdventureCompletedRestrictionDef", "AdventureId": "Brook"}]})"))
                         .As<CompositeObjectiveRestrictionDef>();
    EXPECT_FALSE(two->IsPasses());
    EXPECT_EQ(two->RequiredAmount(), 2);
    const Ref<Property<int>> count = two->CurrentAmountProperty();
    EXPECT_EQ(count->GetValue(), 1);
    Controller()->CompleteAdventure(Controller()->InitAdventure("Brook"));
    // The property must be the same object, so that whoever took it earlier sees the new count
    // without asking for another.
    EXPECT_EQ(two->CurrentAmountProperty(), count) << "the same property, counted again";
    EXPECT_EQ(count->GetValue(), 1);
}

// The level's conditions get its objects when its container is built, the members of composites too, at any depth,
// and fail again once the level has gone.
TEST_F(AdventureControllerTest, LevelConditionsReadTheLoadedLevel) {
    // The same latch serves both objectives, but at different depths: inside one composite for the
    // gate and inside two for the quest. Both complete only if the level's objects are handed down
    // through each layer.
    WriteContent("Defs/Adventures.json", R"({"Adventures": [{"Id": "Brook",
        "QuestObjects": [{"Id": "Gate", "Objectives": [{"Id": "Open",
            "Condition": [{"$Type": "CompositeObjectiveRestrictionDef", "Objectives": [
                {"$Type": "InteractRestrictionDef", "Id": "Latch"}]}]}]}],
        "Quests": [{"Id": "First", "Restriction": [{"$Type": "AdventureActiveRestrictionDef", "Id": "Brook"}],
            "Objectives": [{"Id": "Pull", "Condition": [{"$Type": "CompositeObjectiveRestrictionDef", "Objectives": [
                {"$Type": "CompositeObjectiveRestrictionDef", "Objectives": [
                    {"$Type": "InteractRestrictionDef", "Id": "Latch"}]}]}]}]}]}]})");
    Restart();
    // The adventure is made current before its level is installed, so the level has an adventure
    // to report as loaded.
    const Ref<AdventureData> brook = Controller()->InitAdventure("Brook");
    const Ref<SceneObject> root =
        Instantiate(R"({"AdventureLevel": {}, "children": [{"name": "Latch", "Latch": {}}]})");
    const Ref<Container> level = RootContainer().CreateChild();
    InstallAdventureLevel(*level, {root});
    EXPECT_TRUE(Controller()->IsAdventureLoaded());
    // The quest's own restriction is that Brook is active, which was false in the earlier test
    // with the adventure entered but no level loaded.
    EXPECT_EQ(brook->FindQuest("First")->State(), AdventureQuestState::New) << "started, as its level is loaded";
    // The height is left out and the other two coordinates get one decimal: 12.34 becomes 12.3 and
    // -5 becomes -5.0.
    EXPECT_EQ(root->GetComponent<AdventureLevel>()->GetAreaContext({12.34f, 0, -5}), "pos_(12.3;-5.0)");

    // Once the first passes have ended, using the latch brings a look half a second later.
    RunFrames(2);
    root->Find("Latch")->GetComponent<Latch>()->Interact();
    // The first check falls at 0.3 seconds, before the delayed look, and the second at about 0.6,
    // after it. The first shows that using the latch does not complete the objective at once.
    RunSeconds(0.3);
    EXPECT_FALSE(brook->QuestObjects->Find("Gate")->IsCompleted());
    RunSeconds(0.3);
    EXPECT_TRUE(brook->FindQuest("First")->Objectives->At(0)->IsCompleted());
    EXPECT_TRUE(brook->QuestObjects->Find("Gate")->IsCompleted());

    // The level's container goes first, while the objects it was given still exist, and the root
    // is destroyed after it.
    TearDownAdventureLevel(*level);
    root->Destroy();
    RunFrames(2);
    EXPECT_FALSE(Controller()->IsAdventureLoaded());
    EXPECT_FALSE(Passes(R"({"$Type": "AdventureActiveRestrictionDef", "Id": "Brook"})"));
    // The definition outlives the level. This is the very condition that passed while the latch
    // was there, so it must have let go of the level's objects instead of answering from them.
    const Ref<QuestObjectDef> gate = brook->Def->GetQuestObjectDef("Gate");
    EXPECT_FALSE(RestrictionDefUtils::IsPasses((*gate->Objectives)[0]->Condition)) << "the level has gone";
}

TEST_F(AdventureControllerTest, ACompositeDisposableDisposesItsMembersOnceAndIgnoresLateOnes) {
    // Counts the calls, so that a second disposal shows as 2 and a missing one as 0.
    struct Counted : virtual Object {
        void Dispose() override { ++Disposals; }
        int Disposals = 0;
    };
    const auto first = New<Counted>();
    const auto late = New<Counted>();
    const auto composite = New<CompositeDisposable>();
    composite->Add(first);
    composite->Dispose();
    composite->Dispose();
    // A member added after the disposal is neither disposed on the spot nor by the next Dispose,
    // so whoever adds it late has to dispose it.
    composite->Add(late);
    composite->Dispose();
    EXPECT_EQ(first->Disposals, 1);
    EXPECT_EQ(late->Disposals, 0);
    EXPECT_TRUE(composite->IsDisposed());
}

} // namespace
} // namespace TansyBrook
