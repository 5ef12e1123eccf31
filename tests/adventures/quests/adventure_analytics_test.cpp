// The analytics of a loaded level: every quest's status, and the steps of the first adventure's funnel, over a level
// built here as the loader builds it.
#include <gmock/gmock.h>

#include "adventures/controller/adventure_controller.h"
#include "adventures/controller/adventure_installer.h"
#include "adventures/quests/adventure_scenario_player.h"
#include "analytics/funnels/funnel_service.h"
#include "runtime/types/container.h"
#include "support/main_screen_test.h"
#include "support/sent_events.h"

namespace TansyBrook {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The first quest waits for wood nobody has; the third has nothing to do, so it completes as soon as it starts.
constexpr std::string_view Adventures = R"({"Adventures": [{"Id": "FoggyRavine_1",
    "QuestObjects": [
        {"Id": "BrokenBridge_1", "Objectives": [{"Id": "Planks", "Condition": [{"$Type": "ItemsRestrictionDef", "Type": "Wood", "Amount": 0}]}]},
        {"Id": "Well", "Objectives": [{"Id": "Rope", "Condition": [{"$Type": "ItemsRestrictionDef", "Type": "Wood", "Amount": 0}]}]}],
    "Quests": [
    {"Id": "A1L1Quest001", "Objectives": [
        {"Id": "Wood", "Condition": [{"$Type": "ItemsRestrictionDef", "Type": "Wood", "Amount": 99}]}]},
    {"Id": "A1L1Quest003"},
    {"Id": "Side", "Objectives": [
        {"Id": "Wood", "Condition": [{"$Type": "ItemsRestrictionDef", "Type": "Wood", "Amount": 99}]}]}]}]})";

/// Every area opens once the third quest is completed.
constexpr std::string_view Level = R"({"name": "FoggyRavine_1", "AdventureLevel": {}, "children": [
    {"name": "Areas", "children": [
        {"name": "Main_1", "Tilemap": {}, "UnlockableArea": {}, "QuestCompletionCondition": {"QuestId": "A1L1Quest003"}},
        {"name": "Main_2", "Tilemap": {}, "UnlockableArea": {}, "QuestCompletionCondition": {"QuestId": "A1L1Quest003"}},
        {"name": "Main_4", "Tilemap": {}, "UnlockableArea": {}, "QuestCompletionCondition": {"QuestId": "A1L1Quest003"}},
        {"name": "Main_5", "Tilemap": {}, "UnlockableArea": {}, "QuestCompletionCondition": {"QuestId": "A1L1Quest003"}}]}]})";

/// Keeps the indexes of the steps it is asked to send, before the funnel service fills in those skipped.
class RecordingFunnels final : public IFunnelAnalyticsService {
public:
    void Send(FunnelEventKey key, const std::string&, const EventParameters&) override {
        if (key.FunnelId == "foggy_ravine")
            Steps.push_back(key.Index);
    }

    std::vector<int> Steps;
};

class AdventureAnalyticsTest : public MainScreenTest {
protected:
    AdventureAnalyticsTest() {
        WriteContent("Defs/Adventures.json", Adventures);
        Restart();
        Resolve<AdventureController>()->InitAdventure("FoggyRavine_1");
    }
    ~AdventureAnalyticsTest() override {
        if (_level)
            TearDownAdventureLevel(*_level);
    }

    void LoadLevel() {
        _root = Instantiate(Level);
        _level = RootContainer().CreateChild();
        _level->Bind<RecordingFunnels>().As<IFunnelAnalyticsService>();
        InstallAdventureLevel(*_level, {_root});
    }
    std::vector<int> TakeSteps() const { return std::exchange(_level->Resolve<RecordingFunnels>()->Steps, {}); }

    Ref<SceneObject> _root;
    Ref<Container> _level;
};

// The bridge's objective counts and the well's does not; Main_2 and Main_4 open unheard; a quest outside the funnel
// is only a status event; a cutscene counts only by its id, and only once it has ended.
TEST_F(AdventureAnalyticsTest, TheFirstAdventuresQuestsAreasObjectsAndCutscenesAreItsFunnelSteps) {
    TakeSentEvents();
    LoadLevel();
    RunSeconds(2);
    EXPECT_THAT(TakeSteps(), ElementsAre(21000, 5000, 22000, 9000, 15000, 23000));
    EXPECT_THAT(TakeSentEvents("QuestStatus"),
                ElementsAre("QuestStatus quest_id=A1L1Quest001 status=Started mode=adventure",
                            "QuestStatus quest_id=A1L1Quest003 status=Started mode=adventure",
                            "QuestStatus quest_id=A1L1Quest003 status=Finished mode=adventure",
                            "QuestStatus quest_id=Side status=Started mode=adventure"));

    const Ref<AdventureScenarioPlayer> player = _level->Resolve<AdventureScenarioPlayer>();
    player->OnCutsceneEnded.Raise("Quests/Adventures/A1FoggyRavine/A1L1Quest005/Quest");
    player->OnCutsceneStarted.Raise("Quests/Adventures/A1FoggyRavine/A1L1Quest002/Prehistory");
    player->OnCutsceneEnded.Raise("Quests/Adventures/A1FoggyRavine/A1L1Quest002/Prehistory");
    player->OnCutsceneEnded.Raise("Quests/Adventures/A1FoggyRavine/A1L1Quest002/Quest");
    EXPECT_THAT(TakeSteps(), ElementsAre(36000, 17000));
}

} // namespace
} // namespace TansyBrook
