// The windows around entering and leaving an adventure, opened in the running game: the adventures list, which no
// screen offers yet, the loading screen without its loader, and the question before leaving.
#include "adventures/controller/adventure_controller.h"
#include "adventures/windows/adventure_commands.h"
#include "adventures/windows/adventure_loading_screen.h"
#include "adventures/windows/adventure_windows.h"
#include "adventures/windows/adventures_screen.h"
#include "catalogue/pictures/levels_data.h"
#include "catalogue/pictures/load_paintings_task.h"
#include "catalogue/rewards/picture_reward_results.h"
#include "core/commands/command_executor.h"
#include "model/adventures/adventures_data.h"
#include "persistence/game_state_controller.h"
#include "persistence/storage/key_value_storage.h"
#include "support/main_screen_test.h"

namespace TansyBrook {
namespace {

class AdventureWindowsTest : public MainScreenTest {
protected:
    template <class T>
    Ref<T> UntilShown() {
        RunUntil([] {
            const Ref<T> window = Resolve<WindowManager>()->GetWindow<T>();
            return window && window->IsActive();
        });
        return Resolve<WindowManager>()->GetWindow<T>();
    }
    static Ref<AdventuresScreen> ShowList() {
        Resolve<CommandExecutor>()->Execute<ShowAdventuresScreenCommand>();
        return Resolve<WindowManager>()->GetWindow<AdventuresScreen>();
    }
    static std::vector<bool> Selection(const AdventuresScreen& screen) {
        std::vector<bool> selected;
        for (const Ref<AdventureElement>& element : *screen.Adventures)
            selected.push_back(element->IsSelected());
        return selected;
    }
};

TEST_F(AdventureWindowsTest, TheListShowsTheShippedAdventureSelectedAndCountsItFinishedByTheCompletedSet) {
    const Ref<AdventuresScreen> screen = ShowList();
    ASSERT_TRUE(screen);
    UntilShown<AdventuresScreen>();
    RunSeconds(1);
    Shot("adventures_list");
    ASSERT_EQ(screen->Adventures->Count(), 1);
    const Ref<AdventureElement> ravine = screen->Adventures->At(0);
    EXPECT_EQ(ravine->Id(), "FoggyRavine_1");
    EXPECT_EQ(ravine->Icon(), "Adventures/FoggyRavine_1");
    EXPECT_EQ(screen->Adventures->SelectedItem(), ravine);
    EXPECT_TRUE(ravine->IsSelected());
    EXPECT_FALSE(ravine->IsCompleted());
    Resolve<AdventuresData>()->CompletedAdventures.Add("FoggyRavine_1");
    EXPECT_TRUE(ravine->IsCompleted());

    // Play enters the selected one and closes the list.
    screen->OnLoadAdventureButtonClick();
    EXPECT_TRUE(screen->IsDestroyed());
}

TEST_F(AdventureWindowsTest, TheListSelectsTheCurrentAdventureOrElseTheFirstAndOneAtATime) {
    WriteContent("Defs/Adventures.json", R"({"Adventures": [{"Id": "Ravine"}, {"Id": "Meadow"},
        {"Id": "Summit", "Restriction": [{"$Type": "CompletedLevelsCountGreaterOrEqualToRestrictionDef", "Count": 99}]}]})");
    // The list's own layout needs the adventures' names, which only the shipped one has.
    WriteContent("Templates/UI/Adventure/AdventuresScreen.json", R"({"anchor": "fill"})");
    Restart();
    using testing::ElementsAre;

    // No adventure is current: the first is selected; the hidden one is not listed.
    Ref<AdventuresScreen> screen = ShowList();
    ASSERT_EQ(screen->Adventures->Count(), 2);
    EXPECT_THAT(Selection(*screen), ElementsAre(true, false));
    // A click selects one alone.
    screen->Adventures->At(1)->OnClick();
    EXPECT_THAT(Selection(*screen), ElementsAre(false, true));
    EXPECT_EQ(screen->Adventures->SelectedItem()->Id(), "Meadow");
    screen->Close();

    // The current one is selected, unless it is not listed.
    Resolve<AdventureController>()->InitAdventure("Meadow");
    screen = ShowList();
    EXPECT_THAT(Selection(*screen), ElementsAre(false, true));
    screen->OnBackButtonClick();
    Resolve<AdventureController>()->InitAdventure("Summit");
    screen = ShowList();
    EXPECT_THAT(Selection(*screen), ElementsAre(true, false));
    screen->Close();
    RunFrames(2);
}

TEST_F(AdventureWindowsTest, TheLoadingScreenFollowsItsProgressAndLetsGoOnlyOnceReady) {
    const Ref<AdventureData> ravine = Resolve<AdventureController>()->InitAdventure("FoggyRavine_1");
    const Ref<AdventureLoadingScreen> loading = Resolve<IWindowsService>()->GetScreen<AdventureLoadingScreen>(ravine);
    Await(loading->CreateAndActivateAsync());
    EXPECT_EQ(loading->AdventureId(), "FoggyRavine_1");
    loading->HandleProgressChange(0.5f);
    EXPECT_FLOAT_EQ(loading->Progress(), 0.5f);
    RunSeconds(0.5);
    Shot("adventure_loading");
    loading->OnContinueButtonClick();
    EXPECT_FALSE(loading->IsDestroyed()) << "not ready yet";
    loading->SetIsReady(true);
    loading->OnContinueButtonClick();
    EXPECT_TRUE(loading->IsDestroyed());
    EXPECT_EQ(Resolve<IWindowsService>()->GetScreen<AdventureLoadingScreen>(nullptr)->AdventureId(), "");
}

TEST_F(AdventureWindowsTest, LeavingTheAdventureSavesFirstAndStayingDoesNothing) {
    Resolve<IGameStateController>()->SetEnabled(true);
    Resolve<AdventureController>()->InitAdventure("FoggyRavine_1");
    const auto stored = [] { return Resolve<IKeyValueStorage>()->GetString("stateSaver.localState").value_or(""); };

    const Ref<ExitAdventureWindow> stay = Resolve<IWindowsService>()->GetScreen<ExitAdventureWindow>();
    Await(stay->CreateAndActivateAsync());
    stay->OnNoButtonClick();
    EXPECT_TRUE(stay->IsDestroyed());
    EXPECT_THAT(stored(), testing::Not(testing::HasSubstr("FoggyRavine_1")));

    const Ref<ExitAdventureWindow> leave = Resolve<IWindowsService>()->GetScreen<ExitAdventureWindow>();
    Await(leave->CreateAndActivateAsync());
    RunSeconds(0.5);
    Shot("exit_adventure");
    leave->OnYesButtonClick();
    EXPECT_TRUE(leave->IsDestroyed());
    EXPECT_THAT(stored(), testing::HasSubstr("\"CurrentAdventureId\":\"FoggyRavine_1\""));
    RunFrames(2);
}

// A chest's pictures fly to the play button one after another, counted by their place in the list, whatever came
// before them; a chest without pictures has nothing to wait for.
TEST_F(AdventureWindowsTest, AChestsPicturesFlyInTurnByTheirPlaceAmongItsResults) {
    Await(New<LoadPaintingsTask>()->RunAsync({}, {}));
    const LevelList& pictures = Resolve<LevelsData>()->Levels();
    ASSERT_GE(pictures.size(), 2u);
    const Ref<IRewardResult> gold = New<ResourceRewardResult>(ResourceType::Gold, 10);

    const Task<> none = Resolve<CommandExecutor>()->ExecuteAsync<ClaimChestDropCommand>(RewardResultList{gold});
    EXPECT_TRUE(none.IsCompleted());

    const Task<> two = Resolve<CommandExecutor>()->ExecuteAsync<ClaimChestDropCommand>(
        RewardResultList{gold, New<LevelRewardResult>(pictures[0]), New<LevelRewardResult>(pictures[1])});
    // The last leaves after two delays and flies for its time.
    const double last = 2 * ClaimChestDropCommand::DelayBetweenDrops + ClaimChestDropCommand::FlightSeconds;
    RunSeconds(last - 0.1);
    EXPECT_FALSE(two.IsCompleted());
    RunUntil([&] { return two.IsCompleted(); }, 2);
}

} // namespace
} // namespace TansyBrook
