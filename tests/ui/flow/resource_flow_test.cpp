/*
 * Checks how rewards fly to the counters of the main screen, and that the shown amounts end up
 * right whichever way a flight goes. The tests follow the displayed gold, which may lag behind the
 * amount owned: it is lowered first and raised again as icons land. WatchGold() records each
 * change as a step, so the expected lists give both the sizes and the order of the changes. Single
 * flights come first, then the commands that run several, then the gift and ad windows that start
 * them.
 */
#include "binding/scene/data_context.h"
#include "core/commands/command_executor.h"
#include "core/scene/tween_targets.h"
#include "drive/pointer.h"
#include "engine/scene/template.h"
#include "engine/ui/graphics/text.h"
#include "model/rewards/booster_reward.h"
#include "model/rewards/resource_rewards.h"
#include "rewards/ad_watched_window.h"
#include "rewards/basic_reward_screen.h"
#include "rewards/flow_rewards_command.h"
#include "rewards/reward_drop_commands.h"
#include "rewards/reward_item.h"
#include "rewards/reward_window.h"
#include "services/localization/localization_service.h"
#include "support/main_screen_test.h"
#include "ui/flow/reward_flights.h"
#include "ui/flow/tween_target.h"
#include "ui/input/input_service.h"

namespace TansyBrook {

namespace {

using Amounts = std::vector<int>;

class ResourceFlowTest : public MainScreenTest {
protected:
    /// From here on, Steps lists the changes of the shown gold.
    void WatchGold() {
        _shown = Gold()->DisplayAmount();
        Steps.clear();
        // WatchGold() is called repeatedly within a test. A handler left from an earlier call
        // would add a step of 0 after each real one, because the first handler to run has already
        // moved _shown on.
        Gold()->DisplayAmountProperty->OnChange.UnsubscribeAll(Main());
        Gold()->DisplayAmountProperty->OnChange.Subscribe(Main(), [this] {
            Steps.push_back(Gold()->DisplayAmount() - std::exchange(_shown, Gold()->DisplayAmount()));
        });
    }

    // Has no source amount, hence the nullptr: nothing is taken away anywhere, and the shown gold
    // only rises.
    static Ref<ResourceFlowOperation> GoldFlight(int amount) {
        const auto flight = RootContainer().Create<ResourceFlowOperation>();
        flight->Initialize()
            .SetEffectKey("ResourceEffects/Coin")
            .SetSource(ScreenPosition::Center)
            .SetTarget(TweenTargets::GoldIcon)
            .SetResources(nullptr, Gold()->DisplayAmountProperty, amount);
        return flight;
    }

    // Callers rely on this content: the 50 gold shows up in their expected steps, and the ad
    // window test removes the last entry, the endless energy.
    static RewardList MixedRewards() {
        const auto infinite = New<GameplayEnergyInfiniteDurationRewardDef>();
        infinite->Duration = DurationType::Hours12;
        return {New<ResourceRewardDef>(ResourceType::Gold, 50), New<ResourceRewardDef>(ResourceType::Star, 2),
                New<BoosterRewardDef>(BoosterType::Brush, 1), infinite};
    }

    Amounts Steps;

private:
    // The amount seen at the last change; each step is the new amount minus this one.
    int _shown = 0;
};

TEST_F(ResourceFlowTest, IconsShareTheAmountAndLockTheInputUntilTheLastLands) {
    struct Case {
        int Amount, Count, Limit;
        Amounts Expected;
    };
    // Each icon carries the amount divided by the count, rounded up, and the last takes the rest:
    // 10 over 3 gives 4, 4, 2. With 2 over 5 only two icons fly, as none goes empty. A limit of 2
    // cuts five icons to two, so 9 becomes 5 and 4; -1 sets no limit.
    for (const Case& example : {Case{10, 3, -1, {4, 4, 2}}, Case{2, 5, -1, {1, 1}}, Case{9, 5, 2, {5, 4}}}) {
        WatchGold();
        const auto flight = GoldFlight(example.Amount);
        const Task<> run = flight->RunMultipleAsync(example.Count, 0.2f, example.Limit);
        RunSeconds(0.6);
        Shot("flight");
        EXPECT_TRUE(Resolve<IInputService>()->IsLocked());
        // At 0.6 seconds the icons are still on their way, and the input is locked although no
        // amount has arrived.
        EXPECT_TRUE(Steps.empty());
        Await(run);
        EXPECT_EQ(Steps, example.Expected);
        // The feedback result is the amount brought by the first icon, not the total.
        EXPECT_EQ(flight->WaitForTargetFeedback().Result(), example.Expected.front());
        EXPECT_FALSE(Resolve<IInputService>()->IsLocked());
    }
}

TEST_F(ResourceFlowTest, AFailedFlightSettlesBothAmountsBeforeItReportsOnce) {
    const std::pair<std::string, void (*)(ResourceFlowOperation&)> faults[] = {
        {"Target 'Nowhere' not found.", [](auto& flight) { flight.SetTarget("Nowhere"); }},
        {"Sources A, B not found.", [](auto& flight) { flight.SetSource("A").AddFallbackSource("B"); }},
        {"Missing", [](auto& flight) { flight.SetEffectKey("Missing"); }}};
    for (const auto& [message, spoil] : faults) {
        const auto source = New<Property<int>>(10);
        const auto target = New<Property<int>>(0);
        Amounts reported;
        // The amount 0 is only a beginning: SetResources() below replaces it with a transfer of 10
        // between two local properties, so the gold counter stays out of this.
        const auto flight = GoldFlight(0);
        // The fault is put in after everything else is set, so each case breaks exactly one part
        // of a flight that is otherwise complete.
        spoil(flight->SetResources(source, target, 10).WhenFailed({flight, [&] {
                                                                       reported.insert(
                                                                           reported.end(),
                                                                           {source->GetValue(), target->GetValue()});
                                                                   }}));
        Await(flight->RunMultipleAsync(3, 0.2f));
        RunFrames();
        // {0, 10} means the source had already paid and the target had already received when the
        // callback ran. A report made too early would read {10, 0}, and a second report would make
        // the list four long.
        EXPECT_EQ(reported, (Amounts{0, 10}));
        EXPECT_EQ(flight->WaitForTargetFeedback().Result(), std::nullopt);
        const auto errors = TakeErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(message), std::string::npos) << errors[0];
    }
}

TEST_F(ResourceFlowTest, AnIconLostWithItsParentStillDeliversAndUnlocks) {
    for (const bool destroy : {false, true}) {
        WatchGold();
        // Held weakly, so that the test does not itself keep the parent alive after Destroy().
        const Weak<SceneObject> parent = SceneObject::Create("Parent", HUD::GetTransform());
        TweenTarget::Add("Parent", parent);
        const Task<> run = GoldFlight(7)->InitializeWithTweenTarget("Parent").RunAsync();
        RunSeconds(0.3);
        // Takes the parent away in mid-flight, once by switching it off and once by destroying it.
        // The whole 7 must still arrive, in one step.
        destroy ? parent->Destroy() : parent->SetActive(false);
        Await(run);
        EXPECT_EQ(Steps, Amounts{7});
        EXPECT_FALSE(Resolve<IInputService>()->IsLocked());
    }
}

TEST_F(ResourceFlowTest, FlowingRewardsLeavesOnlyTheirPlacesOnScreen) {
    WatchGold();
    // The null entry in the middle has to be skipped without stopping the rewards around it.
    const Task<> run = Resolve<CommandExecutor>()->ExecuteAsync<FlowRewardsCommand>(RewardList{
        New<ResourceRewardDef>(ResourceType::Gold, 10), nullptr, New<BoosterRewardDef>(BoosterType::Search, 1)});
    // Read before any frame is run, so the other elements are hidden as soon as the command
    // starts.
    EXPECT_EQ(Main()->Elements()->VisibleElements(), MainScreenElementType::Gold | MainScreenElementType::LevelsFeed);
    Await(run);
    // The counter first goes down by 10 and then climbs by 4, 4 and 2, ending where it began.
    EXPECT_EQ(Steps, (Amounts{-10, 4, 4, 2}));
    EXPECT_TRUE(Main()->Elements()->IsAllVisible());
}

TEST_F(ResourceFlowTest, APurchaseDropsOnceItsCountersAreShown) {
    // Hides the main screen's elements for as long as the scope lives, so the drop has no counters
    // to fly to yet.
    ChangeVisibilityScope hidden = Main()->Elements()->VisibilityScope(false);
    RunSeconds(0.5);
    WatchGold();
    RewardResultList results{New<BoosterRewardResult>(BoosterType::Brush, 1)};
    for (const ResourceType type :
         {ResourceType::Gold, ResourceType::PixelBucks, ResourceType::Energy, ResourceType::Dynamite})
        results.push_back(New<ResourceRewardResult>(type, 100));
    const Task<> run = Resolve<CommandExecutor>()->ExecuteAsync<PlayRewardsDropEffectsCommand>(results);
    RunSeconds(3);
    // Three seconds pass with the counter lowered and nothing landing: the drop waits for the
    // elements to be shown.
    EXPECT_EQ(Steps, Amounts{-100});
    hidden.Dispose();
    Await(run);
    // Three icons share 100 as 34, 34 and 32. The 50 gold of the second command is split in the
    // same way into 17, 17 and 16.
    EXPECT_EQ(Steps, (Amounts{-100, 34, 34, 32}));

    WatchGold();
    Await(Resolve<CommandExecutor>()->ExecuteAsync<PlayCollectionSetRewardsDropEffectsCommand>(Main(), MixedRewards()));
    EXPECT_EQ(Steps, (Amounts{-50, 17, 17, 16}));
}

TEST_F(ResourceFlowTest, AGiftIsUnpackedClaimedOnceAndLeavesTheMainScreenWhole) {
    for (const std::string language : {"English", "Russian"}) {
        Resolve<ILocalizationService>()->SetLanguage(language == "English" ? Language::English : Language::Russian);
        WatchGold();
        const auto gift = Resolve<IWindowsService>()->GetScreen<RewardWindow>(
            language == "English" ? "MediumGift" : "BigGift", MixedRewards(), "The hedgehog found these by the brook.");
        Await(gift->SetActiveAsync(true));
        // Asking to close while the gift is still wrapped must not end it, since the unpack button
        // is tapped right after.
        gift->OnCloseButtonClick();
        RunSeconds(0.3);
        Shot("gift" + language);
        Pointer::Tap(gift->Node()->Find("UnpackButton"));
        RunSeconds(1.6);
        Shot("rewards" + language);
        const auto screen = Resolve<WindowManager>()->GetWindow<BasicRewardScreen>();
        Pointer::Tap(screen->Node()->Find("Claim"));
        // A second claim on top of the tap. Were it to count, Steps would hold more than the one
        // fall and the one rise.
        screen->ClaimRewards();
        RunSeconds(0.72);
        Shot("drops" + language);
        RunUntil([&] { return !gift->Node(); }, 3);
        EXPECT_EQ(Steps, (Amounts{-50, 50}));
        EXPECT_TRUE(Main()->Elements()->IsAllVisible());
    }
}

TEST_F(ResourceFlowTest, AGiftGivenBeforeItIsUnwrappedShowsOnTheCountersOnlyAsItLands) {
    // Given as its box appears, as the day's gift is: unwrapped and claimed, its coins raise the counter once; gone
    // still wrapped, it puts the counters back at once.
    const Ref<ResourceData> stars = Resolve<ResourcesData>()->Get(ResourceType::Star);
    for (const bool unwrapped : {true, false}) {
        // The amounts are raised before WatchGold() takes its starting point, so the rise itself
        // is not among the steps.
        Gold()->SetAmount(Gold()->Amount() + 50);
        stars->SetAmount(stars->Amount() + 2);
        WatchGold();
        const auto gift = Resolve<IWindowsService>()->GetScreen<RewardWindow>("MediumGift", MixedRewards());
        Await(gift->SetActiveAsync(true));
        gift->HoldBackCounters();
        // Called twice on purpose: the counters must be lowered once, by 50 gold and 2 stars, and
        // not by double that.
        gift->HoldBackCounters();
        RunSeconds(0.3);
        EXPECT_EQ(Steps, Amounts{-50});
        EXPECT_EQ(stars->DisplayAmount(), stars->Amount() - 2);
        if (unwrapped) {
            Pointer::Tap(gift->Node()->Find("UnpackButton"));
            RunSeconds(1.6);
            const auto screen = Resolve<WindowManager>()->GetWindow<BasicRewardScreen>();
            EXPECT_EQ(Steps, Amounts{-50}) << "the reward screen lowers nothing more";
            Pointer::Tap(screen->Node()->Find("Claim"));
        } else {
            // Nothing is claimed on this path, so the gift has to give back what it held as it
            // goes.
            gift->Destroy();
        }
        RunUntil([&] { return !gift->Node(); }, 3);
        // Leaves time for anything still to land, so that a late extra step would be caught as
        // well.
        RunSeconds(2);
        EXPECT_EQ(Steps, (Amounts{-50, 50})) << (unwrapped ? "unwrapped" : "gone wrapped");
        EXPECT_EQ(Gold()->DisplayAmount(), Gold()->Amount());
        EXPECT_EQ(stars->DisplayAmount(), stars->Amount());
    }
}

TEST_F(ResourceFlowTest, TheAdWindowClosesAfterItsEffects) {
    RewardList rewards = MixedRewards();
    // Drops the endless energy, the last entry, and leaves gold, stars and the booster.
    rewards.pop_back();
    const auto window = Resolve<IWindowsService>()->GetScreen<AdWatchedWindow>(rewards);
    Await(window->SetActiveAsync(true));
    const auto hint = New<RewardHint>(rewards);
    // The bubble is made as a child of the window, so it goes when the window does.
    const auto bubble = Template::Load(hint->Path)->Instantiate(window->Node());
    bubble->AddComponent<ItemDataContext>()->SetContext(hint);
    bubble->SetAnchoredPosition({0, 700});
    RunFrames(2);
    Shot("ad");
    Pointer::Tap(window->Node()->Find("Ok"));
    // The tap alone must not close the window, as its effects still have to play; within the next
    // second it has to be gone.
    EXPECT_FALSE(window->IsDestroyed());
    RunSeconds(1);
    EXPECT_TRUE(window->IsDestroyed());
}

} // namespace

} // namespace TansyBrook
