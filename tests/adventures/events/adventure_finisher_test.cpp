// The end of an adventure through its final quest, played over a small level built without a scene: the epilogue
// waits for the quest's last cutscene, the completion reward comes once in the big gift, and it is saved at once.
#include <fmt/format.h>

#include "adventures/controller/adventure_controller.h"
#include "adventures/controller/adventure_installer.h"
#include "adventures/events/adventure_event_finisher.h"
#include "adventures/quests/adventure_scenario_player.h"
#include "adventures/windows/adventure_windows.h"
#include "core/operation_info.h"
#include "model/adventures/adventures_data.h"
#include "model/adventures/items_controller.h"
#include "persistence/game_state_controller.h"
#include "persistence/storage/key_value_storage.h"
#include "rewards/basic_reward_screen.h"
#include "rewards/reward_window.h"
#include "support/main_screen_test.h"

namespace TansyBrook {
namespace {

/// The bridge, the final quest, asks for a stone and ends with a cutscene.
constexpr std::string_view Adventures = R"({"Adventures": [{"Id": "FoggyRavine_1",
    "Quests": [{"Id": "Bridge", "IsFinal": true, "EndCutscene": "Scenarios/Adventure/End",
                "Objectives": [{"Id": "Stone", "Condition": [{"$Type": "ItemsRestrictionDef", "Type": "Stone", "Amount": 1}]}]}],
    "CompletionReward": [{"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 500}],
    "ConsolationReward": [{"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 150}]}]})";

class AdventureFinisherTest : public MainScreenTest {
protected:
    AdventureFinisherTest() {
        WriteContent("Defs/Adventures.json", Adventures);
        WriteContent("Templates/Scenarios/Adventure/End.json",
                     R"({"TimelineScenario": {}, "PlayableDirector": {"Timeline": {"Duration": 1}}})");
        Restart();
        Resolve<IGameStateController>()->SetEnabled(true);
    }
    ~AdventureFinisherTest() override { LeaveLevel(); }

    void LoadLevel() {
        Resolve<AdventureController>()->InitAdventure("FoggyRavine_1");
        _root = Instantiate(R"({"AdventureLevel": {}})");
        _level = RootContainer().CreateChild();
        InstallAdventureLevel(*_level, {_root});
    }
    void LeaveLevel() {
        if (_level)
            TearDownAdventureLevel(*std::exchange(_level, nullptr));
        if (_root)
            std::exchange(_root, nullptr)->Destroy();
        RunFrames(2);
    }
    static Ref<AdventureData> Adventure() { return Resolve<AdventuresData>()->GetActiveAdventure("FoggyRavine_1"); }
    template <class T>
    static Ref<T> Shown() {
        const Ref<T> window = Resolve<WindowManager>()->GetWindow<T>();
        return window && window->IsActive() && !window->IsDestroyed() ? window : nullptr;
    }

    Ref<SceneObject> _root;
    Ref<Container> _level;
};

TEST_F(AdventureFinisherTest, TheFinalQuestShowsTheEpilogueAfterItsLastCutsceneAndPaysTheBigGiftOnce) {
    LoadLevel();
    RunSeconds(1);
    const int gold = Gold()->Amount();
    Resolve<IAdventureItemsController>()->Add(ItemType::Stone, 1, AdditionalOperationInfo());

    // The quest's end cutscene plays first; the epilogue waits for it.
    const Ref<AdventureScenarioPlayer> player = _level->Resolve<AdventureScenarioPlayer>();
    RunUntil([&] { return player->IsPlaying(); });
    bool epilogueDuringCutscene = false;
    RunUntil([&] {
        epilogueDuringCutscene = epilogueDuringCutscene || Shown<AdventureFinishWindow>() != nullptr;
        return !player->IsPlaying();
    });
    EXPECT_FALSE(epilogueDuringCutscene);
    RunUntil([] { return Shown<AdventureFinishWindow>() != nullptr; });
    EXPECT_EQ(Shown<AdventureFinishWindow>()->Epilogue(), "adventures.epilogue.FoggyRavine_1");
    EXPECT_EQ(Gold()->Amount(), gold) << "paid after the epilogue";
    Shown<AdventureFinishWindow>()->OnContinueButtonClick();

    // The big gift holds the completion reward, paid and saved before it shows.
    RunUntil([] { return Shown<RewardWindow>() != nullptr; });
    const Ref<RewardWindow> gift = Shown<RewardWindow>();
    EXPECT_EQ(gift->GiftIcon, "BigGift");
    EXPECT_EQ(Gold()->Amount(), gold + 500);
    EXPECT_TRUE(Adventure()->IsRewardAcquired);
    EXPECT_THAT(Resolve<IKeyValueStorage>()->GetString("stateSaver.localState").value_or(""),
                testing::HasSubstr("\"IsRewardAcquired\":true"));
    gift->OnUnpackButtonClick();
    gift->ShowRewards();
    RunUntil([] { return Shown<BasicRewardScreen>() != nullptr; });
    Shown<BasicRewardScreen>()->Destroy();
    RunUntil([] { return !Resolve<WindowManager>()->GetWindow<RewardWindow>(); });

    // Asked again, in this level or the next time it loads, the finisher pays nothing more.
    _level->Resolve<IAdventureFinisher>()->TryComplete(Adventure());
    LeaveLevel();
    LoadLevel();
    RunSeconds(3);
    EXPECT_FALSE(Shown<AdventureFinishWindow>());
    EXPECT_FALSE(Shown<RewardWindow>());
    EXPECT_EQ(Gold()->Amount(), gold + 500);
    EXPECT_FALSE(Resolve<AdventuresData>()->CompletedAdventures.Contains("FoggyRavine_1"))
        << "the event's end completes the adventure, not its final quest";
}

} // namespace
} // namespace TansyBrook
