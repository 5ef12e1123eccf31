// The quests of an adventure level, played in the running game over a small level built without a scene: quests
// start in the order of their definitions, objectives that pass together complete in one pass, their cutscenes play
// one at a time with the main screen's elements away, and a quest saved Pending plays its end again.
#include <fmt/format.h>

#include "adventures/controller/adventure_controller.h"
#include "adventures/controller/adventure_installer.h"
#include "adventures/controller/adventure_level.h"
#include "adventures/quests/adventure_quests_processor.h"
#include "adventures/quests/adventure_scenario_player.h"
#include "core/events/global_events.h"
#include "core/operation_info.h"
#include "core/service_locator.h"
#include "defs/adventures/adventures_def.h"
#include "engine/game.h"
#include "engine/scene/template.h"
#include "model/adventures/adventures_data.h"
#include "model/adventures/items_controller.h"
#include "model/adventures/items_data.h"
#include "runtime/data/files.h"
#include "runtime/data/json.h"
#include "runtime/text/text.h"
#include "runtime/types/serializer.h"
#include "support/main_screen_test.h"
#include "support/scripted_play.h"
#include "support/sent_events.h"

namespace TansyBrook {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// "First" asks for wood and stone, each objective with a cutscene; "Second" starts once "First" has, "Third" once
/// it is completed. The gate has an empty list of objectives, the well none at all.
constexpr std::string_view Adventures = R"({"Adventures": [{"Id": "Brook",
    "QuestObjects": [{"Id": "Gate", "Objectives": []}, {"Id": "Well"}],
    "Quests": [
        {"Id": "First", "StartCutscene": "Scenarios/Adventure/Begin", "EndCutscene": "Scenarios/Adventure/End",
         "Objectives": [
            {"Id": "Wood", "Cutscene": "Scenarios/Adventure/Wood",
             "Condition": [{"$Type": "ItemsRestrictionDef", "Type": "Wood", "Amount": 1}]},
            {"Id": "Stone", "Cutscene": "Scenarios/Adventure/Stone",
             "Condition": [{"$Type": "ItemsRestrictionDef", "Type": "Stone", "Amount": 1}]}]},
        {"Id": "Second", "Restriction": [{"$Type": "AdventureQuestStartedRestrictionDef", "QuestId": "First"}]},
        {"Id": "Third", "Restriction": [{"$Type": "AdventureQuestCompletedRestrictionDef", "QuestId": "First"}]}]}]})";

/// A little longer than the processor waits after a change.
constexpr double QuestUpdateWait = AdventureQuestsProcessor::QuestUpdateDelay + 0.1;

std::string Cutscene(double seconds) {
    return fmt::format(R"({{"TimelineScenario": {{}}, "PlayableDirector": {{"Timeline": {{"Duration": {}}}}}}})",
                       seconds);
}

class AdventureQuestsTest : public MainScreenTest {
protected:
    AdventureQuestsTest() {
        WriteContent("Defs/Adventures.json", Adventures);
        for (const char* name : {"Begin", "Wood", "Stone", "End"})
            WriteContent(fmt::format("Templates/Scenarios/Adventure/{}.json", name), Cutscene(1));
        Restart();
    }
    ~AdventureQuestsTest() override {
        if (_level)
            TearDownAdventureLevel(*_level);
    }

    /// Builds the level's container as the loader does, over a level root made here. Its first pass runs inside,
    /// before anyone can listen to the level's own services: the analytics tell what it did.
    void LoadLevel() {
        _root = Instantiate(R"({"AdventureLevel": {}})");
        const Ref<IGlobalEventsService> global = Resolve<IGlobalEventsService>();
        global->Subscribe("quest_started", _root, [this] { _log.push_back("quest_started"); });
        global->Subscribe("quest_ended", _root, [this] { _log.push_back("quest_ended"); });
        _level = RootContainer().CreateChild();
        InstallAdventureLevel(*_level, {_root});
        const Ref<AdventureQuestsProcessor> processor = Processor();
        processor->QuestStarted.Subscribe(
            _root, [this](const Ref<AdventureQuestData>& quest) { _log.push_back("started " + quest->Def->Id); });
        processor->ObjectiveCompleted.Subscribe(
            _root, [this](const CompletedObjectiveData& objective) { _log.push_back(objective.ToString()); });
        processor->QuestCompleted.Subscribe(
            _root, [this](const Ref<AdventureQuestData>& quest) { _log.push_back("completed " + quest->Def->Id); });
        const Ref<AdventureScenarioPlayer> player = Player();
        player->OnCutsceneStarted.Subscribe(
            _root, [this](const std::string& key) { _log.push_back("+" + key.substr(key.rfind('/') + 1)); });
        player->OnCutsceneEnded.Subscribe(
            _root, [this](const std::string& key) { _log.push_back("-" + key.substr(key.rfind('/') + 1)); });
    }

    Ref<AdventureQuestsProcessor> Processor() const { return _level->Resolve<AdventureQuestsProcessor>(); }
    Ref<AdventureScenarioPlayer> Player() const { return _level->Resolve<AdventureScenarioPlayer>(); }
    static Ref<AdventureData> Adventure() { return Resolve<AdventuresData>()->CurrentAdventure(); }
    static AdventureQuestState StateOf(const std::string& questId) { return Adventure()->FindQuest(questId)->State(); }

    void Give(ItemType type) { Resolve<IAdventureItemsController>()->Add(type, 1, AdditionalOperationInfo()); }
    /// Notes, each frame that a cutscene is on, whether the main screen's elements are all away.
    void RunUntilIdle() {
        RunUntil([this] {
            if (Player()->Playing())
                _hiddenWhilePlaying.push_back(Main()->Elements()->VisibleElements() == MainScreenElementType::None);
            return !Player()->IsPlaying();
        });
        RunSeconds(1);
    }
    std::vector<std::string> TakeLog() { return std::exchange(_log, {}); }

    Ref<SceneObject> _root;
    Ref<Container> _level;
    std::vector<std::string> _log;
    std::vector<bool> _hiddenWhilePlaying;
};

TEST_F(AdventureQuestsTest, QuestsStartInOrderAndObjectivesThatPassTogetherCompleteInOnePass) {
    Resolve<AdventureController>()->InitAdventure("Brook");
    LoadLevel();
    // The first pass started both quests in the order of their definitions, and completed the gate; the well, with
    // no list of objectives, never completes.
    EXPECT_THAT(TakeSentEvents("QuestStatus"),
                ElementsAre(AllOf(HasSubstr("First"), HasSubstr("Started"), HasSubstr("adventure")),
                            AllOf(HasSubstr("Second"), HasSubstr("Started"), HasSubstr("adventure"))));
    EXPECT_TRUE(Adventure()->QuestObjects->Find("Gate")->IsCompleted());
    EXPECT_FALSE(Adventure()->QuestObjects->Find("Well")->IsCompleted());
    EXPECT_TRUE(Player()->IsPlaying());
    EXPECT_THAT(TakeLog(), ElementsAre("quest_started"));

    // "Second" starts once the cutscene before it in the queue has played, and has no objectives to wait for.
    RunUntilIdle();
    EXPECT_THAT(TakeLog(), ElementsAre("-Begin", "started First", "started Second", "completed Second", "quest_ended"));
    EXPECT_EQ(StateOf("First"), AdventureQuestState::New);

    // Both objectives pass in the same frame: one pass completes them in order, and the quest with them.
    Give(ItemType::Wood);
    Give(ItemType::Stone);
    RunSeconds(QuestUpdateWait);
    EXPECT_EQ(StateOf("First"), AdventureQuestState::Pending);
    EXPECT_THAT(TakeLog(),
                ElementsAre("quest_started", "+Wood", "[Completed Quest Objective. QuestId: First, ObjectiveId: Wood]",
                            "[Completed Quest Objective. QuestId: First, ObjectiveId: Stone]"));
    RunUntilIdle();
    EXPECT_THAT(TakeLog(), ElementsAre("-Wood", "+Stone", "-Stone", "+End", "-End", "completed First", "started Third",
                                       "completed Third", "quest_ended"));
    EXPECT_THAT(_hiddenWhilePlaying, AllOf(Not(IsEmpty()), Each(true)));
    EXPECT_EQ(Main()->Elements()->VisibleElements(), MainScreenElementType::All);
    EXPECT_EQ(StateOf("First"), AdventureQuestState::Completed);
    EXPECT_EQ(Resolve<AdventuresData>()->LastCompletedQuest, "Third");
    EXPECT_EQ(StateOf("Third"), AdventureQuestState::Completed);
    EXPECT_THAT(TakeSentEvents("QuestStatus"),
                ElementsAre(AllOf(HasSubstr("Second"), HasSubstr("Finished"), HasSubstr("adventure")),
                            AllOf(HasSubstr("First"), HasSubstr("Finished")),
                            AllOf(HasSubstr("Third"), HasSubstr("Started")),
                            AllOf(HasSubstr("Third"), HasSubstr("Finished"))));
}

// A quest whose end cutscene had not finished when the game closed plays it again when the level is entered, and
// completes.
TEST_F(AdventureQuestsTest, AQuestSavedPendingPlaysItsEndAgainAndCompletes) {
    AdventuresSave save;
    save.ActiveAdventures.push_back({.Id = "Brook", .Quests = {{.DefId = "First", .State = 1}}});
    save.CurrentAdventureId = "Brook";
    Resolve<AdventuresData>()->Restore(save);
    LoadLevel();
    EXPECT_TRUE(Player()->IsPlaying());
    RunUntilIdle();
    // "Second", started by the first pass with nothing before it in the queue, completed at once.
    EXPECT_THAT(TakeLog(), ElementsAre("quest_started", "-End", "completed First", "started Third", "completed Third",
                                       "quest_ended"));
    EXPECT_EQ(StateOf("First"), AdventureQuestState::Completed);
    EXPECT_EQ(StateOf("Second"), AdventureQuestState::Completed);
}

// Once the level has gone, its services no longer hear the items or the tutorials, and the service locator answers
// from the application again.
TEST_F(AdventureQuestsTest, TheLevelsServicesStopWithTheLevel) {
    Resolve<AdventureController>()->InitAdventure("Brook");
    LoadLevel();
    RunUntilIdle();
    EXPECT_EQ(ServiceLocatorHack::ActiveContainer(), _level);
    EXPECT_TRUE(Resolve<AdventureController>()->IsAdventureLoaded());
    TakeLog();

    TearDownAdventureLevel(*std::exchange(_level, nullptr));
    _root->Destroy();
    RunFrames(2);
    EXPECT_FALSE(Resolve<AdventureController>()->IsAdventureLoaded());
    EXPECT_EQ(ServiceLocatorHack::ActiveContainer().Get(), &RootContainer());
    Give(ItemType::Wood);
    Give(ItemType::Stone);
    RunSeconds(2);
    EXPECT_EQ(StateOf("First"), AdventureQuestState::New);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

// The queue on its own: a request without cutscene settles at once and frames nothing; one whose cutscene cannot be
// loaded fails, and the queue goes on with the next.
TEST_F(AdventureQuestsTest, ACutsceneThatCannotBeLoadedFailsItsRequestAndTheQueueGoesOn) {
    Resolve<AdventureController>()->InitAdventure("Brook");
    LoadLevel();
    RunUntilIdle();
    TakeLog();
    const Ref<AdventureScenarioPlayer> player = Player();
    EXPECT_TRUE(player->WhilePlaying().IsCompleted());
    EXPECT_EQ(player->PlayQueued(" ").Status(), TaskStatus::Succeeded);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_THAT(TakeLog(), IsEmpty());

    const Task<> wood = player->PlayQueued("Scenarios/Adventure/Wood");
    const Task<> missing = player->PlayQueued("Scenarios/Adventure/Missing");
    const Task<> stone = player->PlayQueued("Scenarios/Adventure/Stone");
    const Task<> whilePlaying = player->WhilePlaying();
    RunUntil([&] { return missing.IsCompleted(); });
    EXPECT_EQ(missing.Status(), TaskStatus::Failed);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Failed to load scenario 'Scenarios/Adventure/Missing'.")));
    EXPECT_FALSE(whilePlaying.IsCompleted());
    RunUntilIdle();
    TakeErrors();
    EXPECT_EQ(wood.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(stone.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(whilePlaying.IsCompleted());
    EXPECT_THAT(TakeLog(),
                ElementsAre("quest_started", "+Wood", "-Wood", "+Missing", "+Stone", "-Stone", "quest_ended"));
}

/// Enters a small adventure in the running game, lets its quest start and complete, and notes the quest statuses that
/// the product analytics' journal holds by then.
Task<> PlayAQuest(std::shared_ptr<std::vector<std::string>> statuses) {
    const Ref<AdventuresData> adventures = ServiceLocatorHack::Resolve<AdventuresData>();
    const auto adventure = New<AdventureData>(FromJson<Ref<AdventureDef>>(
        Json::Parse(R"({"Id": "Brook", "Quests": [{"Id": "Paddle", "Objectives": [{"Id": "Look"}]}]})")));
    adventures->ActiveAdventures->Add(adventure);
    adventures->SetCurrentAdventure(adventure);
    const Ref<SceneObject> root = New<Template>("Brook", Json::Parse(R"({"AdventureLevel": {}})"))->Instantiate();
    const Ref<Container> level = RootContainer().CreateChild();
    InstallAdventureLevel(*level, {root});
    // The quest started in the first look; it completes in a look after the one that started it has ended.
    co_await DelayFrames(3);
    level->Resolve<AdventureQuestsProcessor>()->RunUpdateTask(0);
    co_await Delay(1);

    const std::string journal = ReadFile(Game::Current().DataFolder() / "Analytics/events.jsonl");
    for (const std::string& line : Split(journal, '\n', SplitOptions::RemoveEmpty)) {
        const Json call = Json::Parse(line);
        if (call.At("Call").AsText() != "LogEvent" || call.At("Name").AsText() != "QuestStatus")
            continue;
        // The story's own quests are there too, with the mode "meta".
        const Json& parameters = call.At("Parameters");
        if (parameters.At("quest_id").AsText() == "Paddle")
            statuses->push_back(parameters.At("status").AsText() + " " + parameters.At("mode").AsText());
    }
    TearDownAdventureLevel(*level);
    root->Destroy();
}

// With the game's own analytics behind them, the statuses of adventure quests reach the files the game writes.
TEST(AdventureQuestsInPlayTest, QuestStatusesReachTheAnalyticsJournal) {
    const auto statuses = std::make_shared<std::vector<std::string>>();
    PlayScript("include boot.drive\nwait 3", [statuses] { PlayAQuest(statuses); });
    EXPECT_THAT(*statuses, ElementsAre("Started adventure", "Finished adventure"));
}

} // namespace
} // namespace TansyBrook
