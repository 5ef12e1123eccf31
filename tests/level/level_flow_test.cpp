/*
 * Follows a picture from its start through painting to the rewards and back to the main screen, by
 * way of the lobby controller, the commands and the windows. The fixture's helpers start a
 * picture, paint a share of it, press buttons and wait for the loading screen to go. Balances are
 * checked both as owned and as displayed, since a reward counts in the first at once and in the
 * second only after its flight. Some tests call the lobby controller or a single task directly to
 * look at the rewards alone, and others make a start fail or go unpaid.
 */
#include "catalogue/collections/levels_collection_controller.h"
#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/pictures/levels_data.h"
#include "catalogue/pictures/lobby_data.h"
#include "core/commands/command_executor.h"
#include "defs/ab_tests/ab_tests_data.h"
#include "defs/catalogue/level_mutators.h"
#include "defs/game_def.h"
#include "defs/gameplay_energy/gameplay_energy_def.h"
#include "defs/quests/tutorial_names.h"
#include "launch/loading_screen.h"
#include "level/complete/game_complete_screen.h"
#include "level/complete/game_reward_item.h"
#include "level/finish/end_of_level_tasks.h"
#include "level/level_commands.h"
#include "level/lobby_controller.h"
#include "level/start/continue_level_popup.h"
#include "level/start/start_game_window.h"
#include "level/story_game_mode.h"
#include "main_screen/main_screen.h"
#include "main_screen/visibility/visibility_resolver.h"
#include "model/happy_hours/happy_hours_data.h"
#include "model/painting/core_mechanics_data.h"
#include "model/piggy_bank/piggy_bank_gold_reward.h"
#include "model/resources/resources_data.h"
#include "model/rewards/resource_rewards.h"
#include "painting/buffs/painting_buffs.h"
#include "painting/mechanics/star_progress_def.h"
#include "painting/screen/pixel_screen.h"
#include "persistence/game_state_controller.h"
#include "rewards/basic_reward_screen.h"
#include "rewards/drop_reward_item.h"
#include "rewards/reward_window.h"
#include "runtime/data/files.h"
#include "support/painting_test.h"
#include "support/pictures.h"
#include "support/playing_tutorial.h"
#include "support/recording_toasts.h"
#include "ui/flow/tween_target.h"
#include "ui/hud/hud.h"
#include "ui/windows/window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The tags decide where a reward turns up. In these tests gold tagged Core is paid with the
// picture, gold tagged Meta comes as a gift afterwards, and gold that also bears OneTime is not
// paid on completion.
Ref<RewardDef> TaggedReward(ResourceType type, int amount, std::vector<std::string> tags = {"Core"}) {
    const auto reward = New<ResourceRewardDef>(type, amount);
    reward->Tags = std::move(tags);
    return reward;
}

class LevelFlowTest : public PaintingTest {
protected:
    LevelFlowTest() {
        // Star progress would pay by its markers, in place of the rewards that these tests give their pictures.
        const auto mechanics = Resolve<CoreMechanicsData>();
        std::erase_if(mechanics->Def()->Mechanics,
                      [](const Ref<CoreMechanicDef>& def) { return def.Is<StarProgressCoreMechanicDef>(); });
        // Runs after the mechanic was taken out of the definition, so that the mechanics are set
        // up from the shortened list.
        mechanics->Initialize();

        Resolve<WindowManager>()->AddResolver(Resolve<MainScreenElementVisibilityResolver>());
        HUD::Initialize();
        Await(Resolve<IWindowsService>()->GetScreen<MainScreen>()->SetActiveAsync(true));
    }

    // The reference is empty when no such window is open, which the waits and checks below use as
    // their condition.
    template <class T>
    static Ref<T> Opened() {
        return Resolve<WindowManager>()->GetWindow<T>();
    }
    static Ref<LobbyController> Lobby() { return Resolve<LobbyController>(); }
    static Ref<CommandExecutor> Commands() { return Resolve<CommandExecutor>(); }
    static Ref<ResourceData> Gold() { return Resolve<ResourcesData>()->Gold(); }
    static Ref<LevelsCollectionSetData> Album() { return Resolve<LevelsCollectionData>()->GetDefaultCollection(); }
    // Looks into the album at the time of the call, so the same index can give another picture
    // once the album has changed.
    static Ref<LevelData> Picture(int index = 0) { return Album()->CurrentLevels->At(index); }
    // Hands the picture straight to the lobby controller, past the start window and its energy
    // price, and returns without waiting for the loading.
    static void Begin(const Ref<LevelData>& level) {
        Lobby()->StartGame(Resolve<StoryGameModeFactory>()->Create(level));
    }

    // The 3 seconds after the loading screen has gone count towards the picture's paint time, and
    // a test below relies on them.
    void UntilPainting() {
        RunUntil(
            [] { return Opened<PixelScreen>() && Resolve<LoadingScreen>()->State() == LoadingScreenState::Hidden; });
        RunSeconds(3);
    }
    // Besides waiting, this checks that the main screen is whole again: its elements are visible
    // and the gold icon is there as a target for flights.
    void UntilBack() {
        RunUntil(
            [] { return !Gameplay()->IsActive() && Resolve<LoadingScreen>()->State() == LoadingScreenState::Hidden; });
        RunSeconds(2);
        EXPECT_TRUE(Opened<MainScreen>()->Elements()->IsAllVisible());
        EXPECT_TRUE(TweenTarget::Exists("ResourceBar/Gold/Icon"));
    }
    void Start(const Ref<LevelData>& level) {
        Begin(level);
        UntilPainting();
    }
    // Empty entries are dropped first, so the share is of real cells, and the count is rounded
    // down: half of 101 cells is 50. The share must lie between 0 and 1, as a larger one would
    // extend the list with empty cells.
    static void Paint(float share) {
        PixelList cells = View()->Pixels();
        std::erase(cells, nullptr);
        cells.resize(static_cast<size_t>(static_cast<float>(cells.size()) * share));
        View()->Paint(cells, true, {PaintContext::SourceType::Test});
    }
    // Waits until the complete screen accepts a press, so it serves both of the screen's steps,
    // the results and then the rewards. The two frames let the press take effect.
    void PressContinue() {
        RunUntil([] {
            return Opened<GameCompleteScreen>() && Opened<GameCompleteScreen>()->CanContinueProperty->GetValue();
        });
        Opened<GameCompleteScreen>()->OnContinueClick();
        RunFrames(2);
    }
    /// In the A/B group where starting and continuing cost gameplay energy.
    static Ref<ResourceData> EnergyGroupWith(int amount) {
        Resolve<AbTestsData>()->SetGroupIdx("020_EnergyRoulette", 1);
        const Ref<ResourceData> energy = Resolve<ResourcesData>()->GameplayEnergy();
        energy->SetIsAvailable(true);
        energy->SetAmount(amount);
        return energy;
    }
    /// Presses one of the continue pop-up's buttons for the picture.
    void Continue(const Ref<LevelData>& level, bool withEnergy) {
        Commands()->Execute<ShowContinueLevelPopupCommand>(level);
        RunSeconds(1);
        const Ref<ContinueLevelPopup> popup = Opened<ContinueLevelPopup>();
        // Without a pop-up this leaves the helper before any press, but the calling test goes on.
        ASSERT_TRUE(popup);
        if (withEnergy)
            Await(popup->OnContinueEnergyClick());
        else
            popup->OnContinueButtonClick();
    }
    // Reads the picture's own progress file and not the data in memory, so it can tell what has
    // really been written.
    static ProgressStateType StateInFile(const Ref<LevelData>& level) {
        return LevelOnDiskSave::Parse(ReadFile(level->ProgressFilePath())).ProgressState;
    }
};

TEST_F(LevelFlowTest, ACompletedPicturePaysOnceAndTheCounterWaitsForTheFlight) {
    const Ref<LevelData> level = Picture();
    const auto reward = New<CollectionRewardDef>();
    // Two of the three are gold, but only the 45 is due: the 1000 bears the OneTime tag and must
    // stay out of both balances.
    reward->Rewards = {TaggedReward(ResourceType::Star, 2), TaggedReward(ResourceType::Gold, 45),
                       TaggedReward(ResourceType::Gold, 1000, {"Core", "OneTime"})};
    Start(level);
    // Set after the start and still paid, since the reward is taken from the definition when the
    // picture ends.
    level->Def->Reward = reward;
    const int before = Gold()->Amount();
    Paint(1);
    EXPECT_TRUE(level->IsFinished());
    EXPECT_EQ(Gold()->Amount(), before + 45);
    RunSeconds(2.3);
    Shot("complete_replay");
    RunSeconds(1.5);
    Shot("complete_results");

    // The first press goes from the results to the rewards. The counter still shows the old amount
    // there, although the gold has been owned since the last cell was painted.
    PressContinue();
    RunSeconds(1.5);
    Shot("complete_rewards");
    EXPECT_EQ(Opened<GameCompleteScreen>()->Rewards->At(0)->Resource, "Gold");
    EXPECT_EQ(Gold()->DisplayAmount(), before);
    // The second press sends the rewards flying. The counter changes when they arrive, and then by
    // the whole 45 in one step.
    PressContinue();
    RunSeconds(0.85);
    Shot("complete_flight");
    RunUntil([&] { return Gold()->DisplayAmount() != before; });
    EXPECT_EQ(Gold()->DisplayAmount(), before + 45);

    UntilBack();
    EXPECT_EQ(Gold()->Amount(), before + 45);
    EXPECT_EQ(Resolve<LevelsCollectionData>()->Stats.Completed, 1);
    EXPECT_FALSE(Opened<GameCompleteScreen>());
}

TEST_F(LevelFlowTest, TheFileSaysCompletedOnlyAfterTheStateDoes) {
    const Ref<LevelData> level = Picture();
    // With the complete screen skipped, the picture returns to the main screen without a press on
    // continue. The mutator is set before the start.
    const auto skip = New<SkipScreenMutatorDef>();
    skip->Screens = {"GameComplete"};
    level->Def->Mutators = {skip};
    Start(level);
    Paint(1);
    UntilBack();
    // The cells are all painted, yet the file still says InProgress. If it said Completed before
    // the game state was saved, a launch after a crash in between could find a finished picture
    // that the state knows nothing of.
    EXPECT_EQ(StateInFile(level), ProgressStateType::InProgress);

    Resolve<IGameStateController>()->SetEnabled(true);
    Resolve<IGameStateController>()->Save(false);
    EXPECT_EQ(StateInFile(level), ProgressStateType::Completed);
}

TEST_F(LevelFlowTest, OnlyRewardsOfTheMetaGameComeAsAGiftAfterThePicture) {
    const auto step = RootContainer().Create<ShowGameRewardsTask>();
    const auto result = New<EndGameResult>();
    result->Rewards = {TaggedReward(ResourceType::Star, 2)};
    // Stars tagged Core are no gift, so the task is over as soon as it is called.
    EXPECT_TRUE(step->RunAsync(result, {}).IsCompleted());

    result->Rewards.push_back(TaggedReward(ResourceType::Gold, 7, {"Meta"}));
    // Kept and not awaited here, because the task ends only after the presses below.
    const Task<> showing = step->RunAsync(result, {});
    RunSeconds(1);
    Opened<RewardWindow>()->OnUnpackButtonClick();
    RunUntil([] { return Opened<BasicRewardScreen>() != nullptr; });
    RunSeconds(1);
    // The stars are still in the result but must not appear on the screen. This is an ASSERT
    // because the next line reads the first reward.
    ASSERT_EQ(Opened<BasicRewardScreen>()->Rewards->Count(), 1);
    EXPECT_EQ(Opened<BasicRewardScreen>()->Rewards->At(0)->Amount, 7);
    EXPECT_FALSE(showing.IsCompleted());
    Opened<BasicRewardScreen>()->ClaimRewards();
    Await(showing);
    EXPECT_EQ(Gold()->DisplayAmount(), Gold()->Amount());
}

TEST_F(LevelFlowTest, AGoldBuffAddsToTheBaseGold) {
    const Ref<LevelData> level = Picture();
    // The buff and its amount go into two lists that run side by side, so both are extended, and
    // this happens before the start so that the painting has the buff.
    level->Buffs().Add(PaintingBuffType::GoldMultiplier);
    level->BuffAmounts().Add(1);
    Start(level);
    level->Def->Reward = TaggedReward(ResourceType::Gold, 11);
    // The multiplier is fixed here, so the sums do not hang on the definitions: 11 times 1.5 is
    // 16.5, which is rounded down to 16.
    Gameplay()->Buffs().at(0).As<GoldMultiplierBuff>()->Multiplier = 1.5f;
    // Ending the game directly, without painting, gives the reward list with no screens in the
    // way.
    const Ref<EndGameResult> result = Lobby()->EndGame(true, false);
    EXPECT_EQ(result->BaseGoldAmount, 11);
    ASSERT_EQ(result->Rewards.size(), 2u);
    EXPECT_EQ(result->Rewards[0]->Amount(), 16);
    // The piggy bank's share is of the gold with the buff.
    const Ref<PiggyBankGoldRewardDef> share = FindPiggyBankReward(result->Rewards);
    ASSERT_TRUE(share);
    EXPECT_EQ(share->Amount(), 16);
}

TEST_F(LevelFlowTest, DuringHappyHoursEveryRewardButTheStarsComesTwice) {
    const Ref<LevelData> level = Picture();
    level->Buffs().Add(PaintingBuffType::GoldMultiplier);
    level->BuffAmounts().Add(1);
    Start(level);
    const auto reward = New<CollectionRewardDef>();
    reward->Rewards = {TaggedReward(ResourceType::Gold, 10), TaggedReward(ResourceType::Star, 2),
                       TaggedReward(ResourceType::PixelBucks, 1)};
    level->Def->Reward = reward;
    // Both bonuses are taken from the base and added, not multiplied together: 10 + 10 + 5 gives
    // 25, where 10 times 2 times 1.5 would give 30.
    Gameplay()->Buffs().at(0).As<GoldMultiplierBuff>()->Multiplier = 1.5f;
    const auto happyHours = Resolve<HappyHoursData>();
    happyHours->Start(happyHours->GetData().front(), DateTime(2100, 1, 1));

    const Ref<EndGameResult> result = Lobby()->EndGame(true, false);
    EXPECT_EQ(result->BaseGoldAmount, 10);
    // The base, as much again for the happy hours, and the buff's half of the base.
    EXPECT_EQ(FindResourceReward(result->Rewards, ResourceType::Gold)->Amount(), 25);
    EXPECT_EQ(FindResourceReward(result->Rewards, ResourceType::Star)->Amount(), 2);
    EXPECT_EQ(FindResourceReward(result->Rewards, ResourceType::PixelBucks)->Amount(), 2);
    const Ref<PiggyBankGoldRewardDef> share = FindPiggyBankReward(result->Rewards);
    ASSERT_TRUE(share);
    EXPECT_EQ(share->Amount(), 25);
}

TEST_F(LevelFlowTest, TheRocketsLessonPaysFourStarsShownLast) {
    PlayingTutorial::Install()->Id = TutorialNames::Timer_2_Rocket;
    const Ref<LevelData> level = Picture();
    Start(level);
    const auto reward = New<CollectionRewardDef>();
    // The stars are listed first here and expected last, so the order must come from ending the
    // game and not from the definition.
    reward->Rewards = {TaggedReward(ResourceType::Star, 2), TaggedReward(ResourceType::Gold, 10)};
    level->Def->Reward = reward;
    const int stars = Resolve<ResourcesData>()->Star()->Amount();

    const Ref<EndGameResult> result = Lobby()->EndGame(true, false);
    std::vector<std::pair<ResourceType, int>> resources;
    for (const Ref<RewardDef>& reward : result->Rewards) {
        // Rewards of other types are passed over, so only the order and amounts of the plain
        // resources are compared.
        if (const auto resource = reward.As<ResourceRewardDef>())
            resources.emplace_back(resource->ResourceType, resource->Amount());
    }
    EXPECT_THAT(resources, testing::ElementsAre(std::pair(ResourceType::Gold, 10), std::pair(ResourceType::Star, 4)));
    EXPECT_EQ(Resolve<ResourcesData>()->Star()->Amount(), stars + 4);
}

TEST_F(LevelFlowTest, DuringHappyHoursTheGoldLineCountsUpFromTheBonusToTheWhole) {
    const Ref<LevelData> level = Picture();
    const auto happyHours = Resolve<HappyHoursData>();
    happyHours->Start(happyHours->GetData().front(), DateTime(2100, 1, 1));
    Start(level);
    const auto reward = New<CollectionRewardDef>();
    reward->Rewards = {TaggedReward(ResourceType::Gold, 45), TaggedReward(ResourceType::Star, 2)};
    level->Def->Reward = reward;
    const int before = Gold()->Amount();
    Paint(1);
    EXPECT_EQ(Gold()->Amount(), before + 90);

    PressContinue();
    const Ref<GameCompleteScreen> screen = Opened<GameCompleteScreen>();
    const Ref<GameRewardItem> gold = screen->Rewards->At(0);
    ASSERT_EQ(gold->Resource, "Gold");
    // The line opens at the base of 45 and climbs to 90 while the screen is up. The counter in the
    // gold bar keeps the old amount until the second press, although all 90 are already owned.
    EXPECT_EQ(screen->GoldRewardBaseProperty->GetValue(), 45);
    EXPECT_EQ(gold->DisplayAmountProperty->GetValue(), 45);
    EXPECT_EQ(Gold()->DisplayAmount(), before);
    RunSeconds(1.1);
    Shot("complete_happy_hours");
    RunUntil([&] { return gold->DisplayAmountProperty->GetValue() == 90; });
    Shot("complete_happy_hours_doubled");
    EXPECT_EQ(screen->Rewards->At(1)->DisplayAmountProperty->GetValue(), 2) << "the stars are not doubled";
    PressContinue();
    RunUntil([&] { return Gold()->DisplayAmount() == before + 90; });
    UntilBack();
    EXPECT_EQ(Gold()->Amount(), before + 90);
}

TEST_F(LevelFlowTest, CallsOutOfTurnAreRefusedAndAPicturePutAsideKeepsItsCells) {
    // The message says that no game is running; the two below say that one is already running and
    // that it has not ended. The texts must match word for word.
    EXPECT_THAT([] { Lobby()->EndGame(true, false); }, ThrowsMessage<std::logic_error>("Игра не запущена"));
    const Ref<LevelData> level = Picture();
    const int gold = Gold()->Amount();
    Start(level);
    EXPECT_THAT([] { Begin(Picture(1)); }, ThrowsMessage<std::logic_error>("Игра уже запущена"));
    EXPECT_THAT([&] { Await(Lobby()->UnloadGame()); }, ThrowsMessage<std::logic_error>("Игра не завершена"));
    // The refused start must not have been counted as an attempt.
    EXPECT_EQ(Resolve<LobbyData>()->NumPlayingAttempts(), 1);

    Paint(0.5f);
    Commands()->Execute<AbortGameCommand>();
    // Taken right after the abort and compared again after the way back, which lasts 2 seconds or
    // more, so the clock must stop with the abort. The lower limit of 3 comes from the seconds
    // that UntilPainting runs.
    const int paintTime = level->PaintTime;
    UntilBack();
    EXPECT_GE(paintTime, 3);
    EXPECT_EQ(level->PaintTime, paintTime);
    EXPECT_EQ(level->AttemptsCount, 1);
    EXPECT_EQ(level->SavedTimesCount, 1);
    EXPECT_EQ(Gold()->Amount(), gold);

    Commands()->Execute<ShowContinueLevelPopupCommand>(Resolve<LobbyData>()->LastPlayedLevel());
    RunSeconds(1);
    Shot("continue");
    Opened<ContinueLevelPopup>()->OnContinueButtonClick();
    UntilPainting();
    // The tolerance covers the fraction of a cell lost when the half is rounded down.
    EXPECT_NEAR(level->Progress, 0.5, 0.01);
}

TEST_F(LevelFlowTest, AFailedLoadReturnsToTheMainScreenAndAnotherPictureStarts) {
    const auto def = New<LevelDef>();
    def->Id = "torn";
    Resolve<LevelsData>()->Add(9999, def, "not a painting");
    Begin(Resolve<LevelsData>()->Levels().back());
    UntilBack();
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_FALSE(Resolve<LobbyData>()->LastPlayedLevel());
    // The failed game must have been cleared away, or this start would be refused because a game
    // is already running.
    Start(Picture());
    EXPECT_EQ(Gameplay()->Coloring(), Picture());
}

TEST_F(LevelFlowTest, ChangingThePictureCostsMoreEachTimeAndTheLastOneStarts) {
    Gold()->SetAmount(100);
    const Ref<LevelData> first = Picture(1);
    first->Buffs().Add(PaintingBuffType::GoldMultiplier);
    const int albumSize = Album()->CollectionSize();
    // The task waits for the player's choice in the window, so it is kept and awaited only after
    // the start button has been pressed.
    const Task<> playing = Commands()->ExecuteAsync<PlayLevelCommand>(first);
    RunSeconds(1);
    Shot("start");
    const auto window = Opened<StartGameWindow>();
    // The changes cost 30 and then 45. The third would cost more than the 25 that are left, so it
    // takes nothing.
    for (const int goldLeft : {70, 25, 25}) {
        Await(window->OnChangePaintButtonClick());
        EXPECT_EQ(Gold()->Amount(), goldLeft);
    }
    EXPECT_FALSE(Album()->Contains(first)) << "it may not come back so soon";
    EXPECT_EQ(Album()->CollectionSize(), albumSize);
    // The replacement now stands first in the album, and the buff of the picture it replaced has
    // passed to it.
    EXPECT_EQ(Picture()->Buffs().Count(), 1);

    // The second press must not start another game, which the lobby controller would refuse with
    // an exception.
    window->OnStartButtonClick();
    window->OnStartButtonClick();
    Await(playing);
    UntilPainting();
    EXPECT_EQ(Gameplay()->Coloring(), Picture());
}

// The gold bar may be gone when the price would fly from it, say behind a window that came up meanwhile: the price is
// paid all the same, and nothing flies or is logged.
TEST_F(LevelFlowTest, APriceWhoseBarIsGoneIsPaidWithoutAFlight) {
    Gold()->SetAmount(100);
    const Task<> playing = Commands()->ExecuteAsync<PlayLevelCommand>(Picture(1));
    RunSeconds(1);
    const auto window = Opened<StartGameWindow>();
    ASSERT_TRUE(window);
    const Ref<SceneObject> bar = TweenTarget::Get("ResourceBar/Gold/Icon");
    ASSERT_TRUE(bar);
    bar->SetActive(false);
    ASSERT_FALSE(TweenTarget::Exists("ResourceBar/Gold/Icon"));
    // The first change costs 30, so 70 remain. The displayed amount has to drop as well, with no
    // flight to bring it down.
    Await(window->OnChangePaintButtonClick());
    EXPECT_EQ(Gold()->Amount(), 70);
    EXPECT_EQ(Gold()->DisplayAmount(), 70);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    bar->SetActive(true);
    window->OnStartButtonClick();
    Await(playing);
    UntilPainting();
}

// While a picture is current, the continue pop-up starts nothing and takes nothing, whichever button is pressed, and no
// error is logged.
TEST_F(LevelFlowTest, WhileAPictureIsCurrentTheContinuePopUpStartsNothing) {
    // Start goes past the energy price, so the 50 are intact when the first pop-up comes, and any
    // change below would be the pop-up's doing.
    const Ref<ResourceData> energy = EnergyGroupWith(50);
    const Ref<LevelData> level = Picture();
    Start(level);
    for (const bool withEnergy : {false, true}) {
        SCOPED_TRACE(withEnergy ? "with energy" : "free");
        Continue(Picture(1), withEnergy);
        RunSeconds(1);
        EXPECT_FALSE(Opened<ContinueLevelPopup>());
        EXPECT_EQ(Gameplay()->Coloring(), level);
        EXPECT_EQ(Resolve<LobbyData>()->NumPlayingAttempts(), 1);
        EXPECT_EQ(energy->Amount(), 50);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
}

// Its painting file was damaged after the picture was begun: the player is told that it cannot be opened, and pays
// nothing for trying.
TEST_F(LevelFlowTest, AContinuedPictureThatCannotBeOpenedIsSaidSoAndCostsNothing) {
    const auto toasts = New<RecordingToasts>();
    // Bound before the pop-up is used, so that the messages end up in the recorder.
    RootContainer().BindInstance(toasts).As<INativeToasts>();
    const Ref<ResourceData> energy = EnergyGroupWith(50);
    Resolve<LevelsData>()->Add(9999, TestPictures::Def("torn"), "not a painting", "Paintings/torn.bytes");
    const Ref<LevelData> level = Resolve<LevelsData>()->Levels().back();
    level->SetProgressState(ProgressStateType::InProgress);
    for (const bool withEnergy : {false, true}) {
        SCOPED_TRACE(withEnergy ? "with energy" : "free");
        Continue(level, withEnergy);
        UntilBack();
        EXPECT_FALSE(Resolve<LobbyData>()->CurrentColoring);
        EXPECT_THAT(toasts->Shown, ElementsAre("This picture could not be opened."));
        // Emptied so that the second pass must show a message of its own.
        toasts->Shown.clear();
        EXPECT_EQ(energy->Amount(), 50);
        // The first try decodes it and says what is wrong; each names the file.
        const std::vector<std::string> errors = TakeErrors();
        // The order of the passes matters: the free button comes first and meets data that cannot
        // be decoded, while the energy button comes second and finds no data any more.
        EXPECT_THAT(errors,
                    Contains(HasSubstr(withEnergy ? "no data for level 'torn' from Paintings/torn.bytes"
                                                  : "Cannot read the texture of Paintings/torn.bytes (level 'torn')")));
    }
}

TEST_F(LevelFlowTest, APictureRolledForEnergyJoinsTheAlbumWhenItIsStarted) {
    Resolve<AbTestsData>()->SetGroupIdx("020_EnergyRoulette", 1);
    Resolve<ResourcesData>()->GameplayEnergy()->SetIsAvailable(true);
    // Counted before the roll, which must leave the album alone. The start then adds one picture
    // and removes none.
    const int owned = Album()->CurrentLevels->Count();
    Commands()->Execute<PlayLevelCommand>(Picture());
    RunSeconds(1);
    Await(Opened<StartGameWindow>()->OnRollPaintButtonClick());
    EXPECT_EQ(Album()->CurrentLevels->Count(), owned);

    Await(Opened<StartGameWindow>()->OnStartButtonClick());
    UntilPainting();
    EXPECT_EQ(Album()->CurrentLevels->Count(), owned + 1);
}

TEST_F(LevelFlowTest, WithGameplayEnergyAStartWaitsUntilItCanBePaid) {
    Resolve<AbTestsData>()->SetGroupIdx("020_EnergyRoulette", 1);
    const Ref<ResourceData> energy = Resolve<ResourcesData>()->GameplayEnergy();
    const int price = 30;
    // Set here so that the balances of 29 and 30 fall just below the price and exactly on it,
    // whatever the definitions say.
    Resolve<GameDef>()->GameplayEnergy->PaintStartPrice = price;
    energy->SetIsAvailable(true);
    energy->SetAmount(price - 1);
    Commands()->Execute<PlayLevelCommand>(Picture());
    RunSeconds(1);
    Shot("start_energy");
    // Awaiting the press ends without a game, and the window stays open for the second attempt.
    Await(Opened<StartGameWindow>()->OnStartButtonClick());
    EXPECT_FALSE(Resolve<LobbyData>()->CurrentColoring);

    energy->SetAmount(price);
    Await(Opened<StartGameWindow>()->OnStartButtonClick());
    UntilPainting();
    EXPECT_EQ(energy->Amount(), 0);
    EXPECT_EQ(energy->DisplayAmount(), 0);
}

} // namespace
} // namespace TansyBrook
