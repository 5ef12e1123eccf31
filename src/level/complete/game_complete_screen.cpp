/*
 * Plays the screen after a finished picture: a replay of the painting, then the reward lines, the
 * piggy bank, an offer to gain more gold for an ad, and the flights of the rewards to the resource
 * bars. ShowAll is the script that runs these steps in order and pauses twice in Continue, while
 * the click handlers run beside it and share the ad offer's state and the lines with it. The
 * amounts on show are held below the real ones and raised as the coins land, so a step that pays
 * or flies must keep the two in balance.
 */
#include "level/complete/game_complete_screen.h"

#include <fmt/format.h>

#include "analytics/funnels/funnel_service.h"
#include "analytics/funnels/funnel_shortcuts.h"
#include "catalogue/formats/dynamic_texture.h"
#include "catalogue/pictures/level_data.h"
#include "catalogue/pictures/lobby_data.h"
#include "catalogue/pictures/playing_level_data.h"
#include "core/logging/log.h"
#include "core/scene/tween_targets.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "level/complete/game_reward_item.h"
#include "level/complete/piggy_bank_entry.h"
#include "model/happy_hours/happy_hours_data.h"
#include "model/piggy_bank/piggy_bank_access.h"
#include "model/piggy_bank/piggy_bank_gold_reward.h"
#include "model/piggy_bank/piggy_bank_stand.h"
#include "model/resources/resource_change_reason.h"
#include "model/resources/resources_data.h"
#include "model/rewards/resource_rewards.h"
#include "model/rewards/rewards_controller.h"
#include "monetisation/ads/ads_controller.h"
#include "painting/backgrounds/core_background_controller.h"
#include "painting/gameplay/finish_game_command.h"
#include "painting/gameplay/replay_recorder.h"
#include "painting/view/image_placement.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "services/localization/localization_service.h"
#include "ui/flow/resource_flow_operation.h"
#include "ui/flow/reward_flights.h"
#include "view/tween.h"

namespace TansyBrook {
namespace {

/// Lets the player see the last cell fill in.
constexpr double EntranceDelay = 0.7;
/// Lets the player read the new amounts.
constexpr double ExitDelay = 0.5;
constexpr double ReplayDelay = 0.4;
constexpr float ReplaySeconds = 2.2f;
constexpr double BubbleDelay = 0.5;
constexpr float MultiplierSeconds = 0.5f;
constexpr float FlightSeconds = 0.2f;
constexpr float StarsAfterGoldDelay = 0.1f;

constexpr const char* AdPlacementId = "MultiplyPicReward";
constexpr double AdDelay = 0.3;
// The number of coins is rounded up, so 50 gold makes (50 + 19) / 20 = 3 coins. The next constant
// is handed to the flight as its limit.
constexpr int AdGoldPerCoin = 20;
constexpr int MostAdCoins = 5;

constexpr const char* PiggyBankIcon = "GameCompleteScreen/PiggyBankStand/Icon";
constexpr const char* AdButton = "GameCompleteScreen/AdDoubleRewardButton";
constexpr int UnpackGoldPerCoin = 10;
constexpr int MostUnpackCoins = 4;
constexpr float UnpackCoinSeconds = 0.2f;
constexpr float AdToPiggyBankDelay = 0.1f;
constexpr int PurchaseGoldPerCoin = 1000;
constexpr int MostPurchaseCoins = 5;

// Gold may come as a random gold reward or as a plain resource reward, and both count.
bool IsGold(const Ref<RewardDef>& reward) {
    return reward.Is<RandomGoldRewardDef>() || FindResourceReward({reward}, ResourceType::Gold);
}

} // namespace

DESCRIBE(GameCompleteScreen, Window) {
    PROPERTY(CanContinueProperty);
    PROPERTY(ShowsContinueProperty);
    PROPERTY(Rewards);
    PROPERTY(ImagePlacementCamera);
    PROPERTY(EaselTransform);
    PROPERTY(CoreBackground);
    PROPERTY(OriginalTexture);
    PROPERTY(DrawingTexture);
    PROPERTY(MascotText);
    PROPERTY(Gold);
    PROPERTY(Stars);
    PROPERTY(GoldRewardBaseProperty);
    PROPERTY(BaseGoldAmount);
    PROPERTY(PiggyBank);
    PROPERTY(PiggyBankStand);
    PROPERTY(IsPiggyBankAvailableProperty);
    PROPERTY(IsOverProperty);
    PROPERTY(ResultsShowing);
    PROPERTY(ResultsHiding);
    PROPERTY(ReplayFinished);
    PROPERTY(RewardsShowing);
    PROPERTY(RewardsResourcesShowing);
    PROPERTY(RewardsTitleHiding);
    PROPERTY(MascotShowing);
    PROPERTY(MascotHiding);
    PROPERTY(MascotBubbleShowing);
    PROPERTY(MascotBubbleHiding);
    PROPERTY(AdDoubleRewardShowing);
    PROPERTY(AdDoubleRewardHiding);
    COMMAND(OnContinueClick);
    COMMAND(OnAdDoubleRewardButtonClick);
    COMMAND(OnPiggyBankClick);
}

// The piggy bank's share leaves the list here because it gets no line of its own. Gold then moves
// to the front and the rest keeps its order: star, gold, booster becomes gold, star, booster.
GameCompleteScreen::GameCompleteScreen(Ref<FinishGameCommand> finish, RewardList rewards, int baseGoldAmount)
    : Window("CoreRewards/GameCompleteScreen", true), _finish(std::move(finish)), _rewardDefs(std::move(rewards)) {
    BaseGoldAmount = baseGoldAmount;
    _piggyBankReward = FindPiggyBankReward(_rewardDefs);
    std::erase(_rewardDefs, Ref<RewardDef>(_piggyBankReward));
    std::ranges::stable_partition(_rewardDefs, IsGold);
}

void GameCompleteScreen::Setup() {
    Window::Setup();
    ImagePlacementCamera = _finish->ImagePlacement->Camera();
    EaselTransform = _finish->ImagePlacement->ContentRoot();
    CoreBackground = _finish->CoreBackgroundController;
    OriginalTexture = _lobby->CurrentColoring->Level->Texture();
    DrawingTexture = New<DynamicTexture>(OriginalTexture->Size(), TextureFormat::Red);
    MascotText = _localization->LocalizeRandomVariant("ui.gamerewardscreen.praise");
    Gold = _resources->Gold();
    Stars = _resources->Star();
    PiggyBank = _piggyBankData;
    PiggyBankStand =
        New<TansyBrook::PiggyBankStand>(PiggyBank, [this] { OnPiggyBankClick(); }, "GameCompleteScreen", true, true);
    // One property serves both, so the stand takes taps just while Continue is waiting for a
    // press.
    PiggyBankStand->IsInteractableProperty = CanContinueProperty;
    IsPiggyBankAvailableProperty->SetValue(_piggyBankController->IsAvailable());
    // The bank's amount already includes the share. With 120 on show and a share of 20, the
    // display starts at 100 and the coins raise it later.
    if (_piggyBankReward)
        PiggyBank->Gold->SetDisplayAmount(PiggyBank->Gold->DisplayAmount() - _piggyBankReward->Amount());
}

void GameCompleteScreen::Dispose() {
    // The stand is made in Setup, so a screen disposed before that has none.
    if (PiggyBankStand)
        PiggyBankStand->Dispose();
    Window::Dispose();
}

Task<> GameCompleteScreen::ShowAll() {
    // Runs on every way out, also when a step below throws: the displays end at the real amounts
    // whatever the flights had reached, and IsOver is set for whoever watches it.
    const Finally atTheEnd([this] {
        PiggyBank->Gold->SetDisplayAmount(PiggyBank->Amount());
        Gold->ResetDisplayAmount();
        Stars->ResetDisplayAmount();
        IsOverProperty->SetValue(true);
    });
    co_await CreateAsync();
    if (!Node())
        throw std::runtime_error("The complete screen could not be created");
    co_await Delay(EntranceDelay);
    Activate();

    // Neither of these two is awaited. They run beside the animations below, and the player may
    // press continue before the replay is done.
    PlayReplay();
    ShowMascotBubble();
    const bool hasPiggyBank = IsPiggyBankAvailableProperty->GetValue();
    // The mascot's pose follows the bank as it was before this picture's share, since the coins
    // have not flown yet.
    const Ref<AnimationTriggerController> mascot = !hasPiggyBank              ? MascotShowing
                                                   : IsPiggyBankFullAtStart() ? PiggyBankStand->MascotShowingFilled
                                                                              : PiggyBankStand->MascotShowing;
    co_await WhenAll({ResultsShowing->AnimateAsync(), mascot->AnimateAsync()});
    co_await Continue(false);

    // The lines must exist, and the bars must be lowered, before the rewards are turned into view.
    InitializeRewards();
    if (!hasPiggyBank)
        MascotBubbleHiding->Animate();
    std::vector<Task<>> turning = {ResultsHiding->AnimateAsync(), RewardsShowing->AnimateAsync()};
    if (!hasPiggyBank)
        turning.push_back(MascotHiding->AnimateAsync());
    co_await WhenAll(std::move(turning));
    if (_happyHours->CheckActive())
        co_await DisplayRewardsMultipliers();
    if (hasPiggyBank) {
        _funnels->SendOnboarding(FunnelShortcuts::Onboarding::PiggyBankActive,
                                 FunnelShortcuts::OnboardingTimer::PiggyBankActive_2, {});
        co_await DisplayPiggyBank();
        co_await UnpackCollectedCoins();
        PiggyBankStand->IsInfoVisibleProperty->SetValue(true);
    }
    co_await DisplayAdDoubleRewardButton();
    co_await Continue(true);

    // An offer still open at the last press counts as declined. This shuts out later taps on its
    // button and tells HideAdOfferOrTitle what to hide.
    if (_adOffer == AdOffer::Open)
        _adOffer = AdOffer::Declined;
    co_await RewardsResourcesShowing->AnimateAsync();
    // Both calls start their work while the list is built, so the drops, the hiding and the bank's
    // exit overlap, and WhenAll waits for the slowest.
    std::vector<Task<>> ending = {DropRewards(), HideAdOfferOrTitle()};
    if (hasPiggyBank) {
        PiggyBankStand->IsInfoVisibleProperty->SetValue(false);
        ending.push_back(PiggyBankStand->PiggyBankHiding->AnimateAsync());
    }
    co_await WhenAll(std::move(ending));
    co_await Delay(ExitDelay);
}

Task<> GameCompleteScreen::PlayReplay() {
    // Flattens the recorded strokes into one list of cells in the order they were painted, so that
    // the replay can run at an even pace whatever the length of a stroke.
    std::vector<Vector2Int> cells;
    for (const ReplayRecord& record : _finish->Recorder->GetReplay()) {
        for (const int id : record.Segments)
            cells.push_back(_finish->ImagePlacement->PixelIdToPixelPos(id));
    }
    const CancellationToken token = LifetimeCts().Token();
    co_await Delay(ReplayDelay, token);
    size_t shown = 0;
    co_await Tween::RunSteps(ReplaySeconds, token, [&](float progress) {
        // Catches up with the progress at each step: with 200 cells and a progress of 0.25, it
        // paints until 50 are shown. A slow frame paints more cells at once and none is skipped.
        for (; static_cast<float>(shown) < progress * static_cast<float>(cells.size()); ++shown)
            DrawingTexture->SetPixelR(cells[shown], 1);
        DrawingTexture->Flush();
        return true;
    });
    // Filling the whole texture also covers cells that the recording does not contain.
    DrawingTexture->Fill(Color::White()).Flush();
    ReplayFinished->Animate();
}

Task<> GameCompleteScreen::ShowMascotBubble() {
    // The piggy bank takes the mascot's place, and the mascot's words would float beside nobody.
    if (IsPiggyBankAvailableProperty->GetValue())
        co_return;
    co_await Delay(BubbleDelay, LifetimeCts().Token());
    // A quick press on continue can hide the bubble before the delay is over, and it must not come
    // up after that.
    if (!MascotBubbleHiding->TriggerProperty->GetValue())
        MascotBubbleShowing->Animate();
}

Task<> GameCompleteScreen::Continue(bool isLast) {
    ShowsContinueProperty->SetValue(true);
    CanContinueProperty->SetValue(true);
    // Cleared before the wait, so that a press left from the earlier pause does not end this one.
    _isContinuePressed = false;
    co_await WaitUntil([this] { return _isContinuePressed; }, LifetimeCts().Token());
    CanContinueProperty->SetValue(false);
    // After the first pause the button goes away until the next one; after the last it stays in
    // view but can no longer be pressed.
    ShowsContinueProperty->SetValue(isLast);
}

void GameCompleteScreen::InitializeRewards() {
    std::vector<Ref<GameRewardItem>> lines;
    for (const Ref<RewardDef>& reward : _rewardDefs)
        lines.push_back(New<GameRewardItem>(reward));
    Rewards->SetItems(lines);
    _goldLine = FindLine("Gold");
    _starLine = FindLine("Star");
    // Kept as the amount before any ad: GrantAdReward raises the line's own Amount but not this
    // count, which is also what UnpackCollectedCoins sends to the bank.
    _goldCount = _goldLine ? _goldLine->Amount : 0;
    GoldRewardBaseProperty->SetValue(_goldCount);
    // During happy hours the gold line starts without the base gold, which the multiplier then counts back up.
    if (Ref<HappyHoursInstanceData> happyHours; _happyHours->TryGetCurrent(happyHours)) {
        // A gold line of 30 with a base of 15 starts at 15, and DisplayRewardsMultipliers brings
        // it back to 30.
        GoldRewardBaseProperty->SetValue(_goldCount - BaseGoldAmount);
        if (_goldLine)
            _goldLine->DisplayAmountProperty->SetValue(GoldRewardBaseProperty->GetValue());
    }
    // Locked stars are not held back here, and DropToBar matches this by sending 0 for them.
    // Changing one without the other would leave the bar off by the line's amount.
    if (_starLine && !Stars->IsLocked())
        RewardFlights::HoldBack(*Stars, _starLine->Amount);
    // The bar gets the whole line back when it flies there.
    RewardFlights::HoldBack(*Gold, _goldCount);
}

Task<> GameCompleteScreen::DisplayRewardsMultipliers() {
    // A failed effect is logged and swallowed, here and in the other display steps, so that
    // ShowAll goes on to the next step and the player is not stuck.
    try {
        const auto effect = _container->Create<ResourceFlowOperation>();
        // Source and target are the same line, so the effect plays in place. The count starts once
        // the effect reports that it has arrived.
        effect->Initialize(this)
            .SetDuration(MultiplierSeconds)
            .SetEffectKey("ResourceEffects/Multiplier")
            .SetSource("Rewards/Gold")
            .SetTarget("Rewards/Gold");
        effect->Run();
        co_await effect->WaitForTargetFeedback();
        if (_goldLine)
            co_await WhenAll({_goldLine->RestoreDisplayAmount(), _goldLine->ProfitDoubling->AnimateAsync()});
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

// Gives null when the picture paid nothing of that resource, which the callers have to test.
Ref<GameRewardItem> GameCompleteScreen::FindLine(std::string_view resource) const {
    for (const Ref<GameRewardItem>& line : Rewards->Items()) {
        if (line->Resource == resource)
            return line;
    }
    return nullptr;
}

// Takes off just the share that came with the picture. An ad adds a second share to the bank's
// amount, so after GrantAdReward this is no longer the starting amount.
int GameCompleteScreen::PiggyBankAmountAtStart() const {
    return PiggyBank->Amount() - (_piggyBankReward ? _piggyBankReward->Amount() : 0);
}

bool GameCompleteScreen::IsPiggyBankFullAtStart() const {
    return _piggyBankController->GetStageForGoldAmount(PiggyBankAmountAtStart()) == PiggyBankStageType::Full;
}

Task<> GameCompleteScreen::DisplayPiggyBank() {
    try {
        if (!_piggyBankReward)
            co_return;
        // Shows the bank at its old stage first. UnpackCollectedCoins then plays the change to the
        // new one.
        switch (_piggyBankController->GetStageForGoldAmount(PiggyBankAmountAtStart())) {
        case PiggyBankStageType::Partial: co_await PiggyBankStand->PiggyBankShowingPartial->AnimateAsync(); break;
        case PiggyBankStageType::Full: co_await PiggyBankStand->PiggyBankShowingFull->AnimateAsync(); break;
        default: co_await PiggyBankStand->PiggyBankShowingEmpty->AnimateAsync(); break;
        }
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<> GameCompleteScreen::UnpackCollectedCoins() {
    try {
        // Not awaited: the coins fly while the wait below is counted.
        DropCoinsToPiggyBank("Rewards/Gold", _goldCount, UnpackGoldPerCoin, 0, MostUnpackCoins);
        // Lets most of the coins land before the pig reacts.
        const int coins = std::min(_goldCount / UnpackGoldPerCoin, MostUnpackCoins);
        // For 45 gold, coins is 4 and the wait is 0.2 * 3 + 0.2 * 2 = 1 second. A single coin
        // gives -0.2 and none gives -0.6, so neither waits.
        const float wait =
            UnpackCoinSeconds * static_cast<float>(coins - 1) + UnpackCoinSeconds * static_cast<float>(coins - 2);
        if (wait > 0)
            co_await Delay(wait, LifetimeCts().Token());
        if (!_piggyBankReward)
            co_return;
        const PiggyBankStageType stage = PiggyBank->Stage();
        // The pig reacts to a change of stage, not to each share: going from Partial to Full plays
        // the filling, while staying Partial plays nothing.
        if (stage != _piggyBankController->GetStageForGoldAmount(PiggyBankAmountAtStart())) {
            if (stage == PiggyBankStageType::Partial)
                co_await PiggyBankStand->PiggyBankBecomesPartiallyFilled->AnimateAsync();
            else if (stage == PiggyBankStageType::Full)
                co_await PiggyBankStand->PiggyBankBecomesFull->AnimateAsync();
        }
        // Stands outside the stage check, so a bank that was full before the picture gives its
        // notice again.
        if (PiggyBank->IsFull()) {
            co_await PiggyBankStand->PiggyBankIsFullNotification->AnimateAsync();
            PiggyBankStand->PiggyBankAttentionIdle->Animate();
        }
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

// The source is taken by value because the coroutine can suspend while the caller's temporary
// string is already gone.
Task<> GameCompleteScreen::DropCoinsToPiggyBank(std::string source, int amount, int divider, float delay, int limit) {
    try {
        if (amount <= 0)
            co_return;
        if (delay > 0)
            co_await DelayRealtime(delay);
        const auto flight = _container->Create<ResourceFlowOperation>();
        flight->Initialize(this)
            .SetDuration(FlightSeconds)
            .SetEffectKey("ResourceEffects/PiggyBankCoin")
            .SetSource(source)
            .SetTarget(PiggyBankIcon)
            .SetResources(nullptr, nullptr, amount)
            .AddTargetCallback({this, [this](std::optional<int> portion) {
                                    // Each landing adds its portion to what is on show at that
                                    // moment, so flights from the gold line and from the ad button
                                    // can overlap without overwriting each other.
                                    if (portion)
                                        PiggyBank->Gold->SetDisplayAmount(PiggyBank->Gold->DisplayAmount() + *portion);
                                }});
        // Rounding up gives a remainder its own coin: 45 at 10 a coin asks for 5, with the limit
        // passed beside it.
        co_await flight->RunMultipleAsync((amount + divider - 1) / divider, FlightSeconds, limit);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<> GameCompleteScreen::DisplayAdDoubleRewardButton() {
    try {
        // Without base gold the ad would have nothing to pay, so no offer is made and no view is
        // reported.
        if (BaseGoldAmount <= 0 || !_ads->IsAdAvailable(AdPlacementId, false))
            co_return;
        _ads->SendIncreasedAdPlacementView(AdPlacementId);
        co_await AdDoubleRewardShowing->AnimateAsync();
        // Opened after the animation, so a tap on a button that is still coming in does nothing.
        _adOffer = AdOffer::Open;
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<> GameCompleteScreen::OnAdDoubleRewardButtonClick() {
    if (_adOffer != AdOffer::Open)
        co_return;
    // Asked again because the ad may have gone since the button appeared. The offer stays open, so
    // the player can try later.
    if (!_ads->IsAdAvailable(AdPlacementId, false))
        co_return Log::Warning(fmt::format("Ad is not available for placement '{}'.", AdPlacementId));
    {
        // The lock covers the short delay and is released at the end of this block, before the ad
        // starts.
        const InteractionsLockedScope lock = LockScope();
        co_await DelayRealtime(AdDelay);
    }
    const std::optional<AdOutcome> ad = co_await _ads->ShowAdAsync(AdPlacementId, false);
    // An ad that was not viewed to its end pays nothing and leaves the offer open.
    if (ad && ad->IsViewed())
        co_await GrantAdReward();
}

Task<> GameCompleteScreen::GrantAdReward() {
    // Set before the first wait, so that another tap finds the offer closed and the reward is not
    // paid twice.
    _adOffer = AdOffer::Collected;
    const InteractionsLockedScope lock = LockScope();
    const AdditionalOperationInfo info{ResourceChangeReasons::LevelCompleted, "ads", {{"bonus_source", "ads"}}};
    const Ref<PiggyBankGoldRewardDef> share = _piggyBankController->CalculateReward(BaseGoldAmount);
    _rewardsController->Apply(New<ResourceRewardDef>(ResourceType::Gold, BaseGoldAmount), info);
    _rewardsController->Apply(share, info);
    const bool hasPiggyBank = IsPiggyBankAvailableProperty->GetValue();
    // With a bank on screen the share is hidden again until its coins land. Without one no coins
    // will fly there, so the display goes straight to the real amount.
    if (hasPiggyBank)
        PiggyBank->Gold->SetDisplayAmount(PiggyBank->Gold->DisplayAmount() - share->Amount());
    else
        PiggyBank->Gold->SetDisplayAmount(PiggyBank->Amount());
    std::vector<Task<>> flights;
    if (_goldLine) {
        // The final flight carries the line's whole Amount, so the bar must hold back the same
        // sum. A line of 30 with a base of 15 becomes 45, and the bar is reset and then lowered by
        // 45.
        _goldLine->Amount += BaseGoldAmount;
        Gold->ResetDisplayAmount();
        RewardFlights::HoldBack(*Gold, _goldLine->Amount);
        co_await NextFrame();
        const auto flight = _container->Create<ResourceFlowOperation>();
        flight->Initialize(this)
            .SetDuration(FlightSeconds)
            .SetEffectKey("ResourceEffects/PiggyBankCoin")
            .SetSource(AdButton)
            .SetTarget("Rewards/Gold")
            .SetResources(nullptr, _goldLine->DisplayAmountProperty, BaseGoldAmount);
        flights.push_back(
            flight->RunMultipleAsync((BaseGoldAmount + AdGoldPerCoin - 1) / AdGoldPerCoin, FlightSeconds, MostAdCoins));
    } else {
        co_await NextFrame();
    }
    if (hasPiggyBank)
        flights.push_back(
            DropCoinsToPiggyBank(AdButton, BaseGoldAmount, AdGoldPerCoin, AdToPiggyBankDelay, MostAdCoins));
    co_await WhenAll(std::move(flights));
    // The button is hidden here, which is why HideAdOfferOrTitle has nothing left to do for a
    // collected offer.
    co_await AdDoubleRewardHiding->AnimateAsync();
}

Task<> GameCompleteScreen::OnPiggyBankClick() {
    try {
        if (!CanContinueProperty->GetValue())
            co_return;
        _funnels->SendOnboarding(FunnelShortcuts::Onboarding::PiggyBankInfoView,
                                 FunnelShortcuts::OnboardingTimer::PiggyBankInfoView_2, {});
        // Read before the window opens, because a purchase empties the bank and the animation
        // below depends on how it was.
        const bool wasFull = PiggyBank->IsFull();
        const PiggyBankWindowResult result = co_await _piggyBankWindows->ShowWindow("LevelEndScreen");
        if (result.Result != PiggyBankWindowResultType::Purchased)
            co_return;
        // The purchase put the bar at the player's new gold. What the gold line holds now, after an ad too, lands
        // later with its own flight.
        Gold->SetDisplayAmount(Gold->DisplayAmount() - (_goldLine ? _goldLine->Amount : 0) - result.GainedGoldAmount);
        co_await (wasFull ? PiggyBankStand->PiggyBankBecomesEmptyFromFull
                          : PiggyBankStand->PiggyBankBecomesEmptyFromPartial)
            ->AnimateAsync();
        const auto flight = _container->Create<ResourceFlowOperation>();
        // The coins lower the bank's display and raise the gold bar's by the same sum. Buying 2500
        // gold asks for (2500 + 999) / 1000 = 3 coins.
        flight->Initialize(this)
            .SetDuration(FlightSeconds)
            .SetEffectKey("ResourceEffects/PiggyBankCoin")
            .SetSource(PiggyBankIcon)
            .SetTarget(TweenTargets::GoldIcon)
            .SetResources(PiggyBank->Gold->DisplayAmountProperty, Gold->DisplayAmountProperty, result.GainedGoldAmount);
        co_await flight->RunMultipleAsync((result.GainedGoldAmount + PurchaseGoldPerCoin - 1) / PurchaseGoldPerCoin,
                                          FlightSeconds, MostPurchaseCoins);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

// ShowAll has turned an open offer into a declined one by now, so what remains besides the first
// two cases is that no offer was made, and the title is in view instead.
Task<> GameCompleteScreen::HideAdOfferOrTitle() {
    if (_adOffer == AdOffer::Collected)
        return {};
    return (_adOffer == AdOffer::Declined ? AdDoubleRewardHiding : RewardsTitleHiding)->AnimateAsync();
}

Task<> GameCompleteScreen::DropRewards() {
    std::vector<Task<>> drops;
    if (_goldLine && _goldLine->Amount > 0)
        drops.push_back(DropToBar(_goldLine, Gold, "ResourceEffects/PiggyBankCoin", 0));
    // The stars wait a moment behind the gold, but start at once when no gold flies.
    if (_starLine && _starLine->Amount > 0)
        drops.push_back(DropToBar(_starLine, Stars, "ResourceEffects/Star", drops.empty() ? 0 : StarsAfterGoldDelay));
    return WhenAll(std::move(drops));
}

// The arguments are copies, since the coroutine may still be waiting when the caller's key string
// is gone.
Task<> GameCompleteScreen::DropToBar(Ref<GameRewardItem> line, Ref<ResourceData> resource, std::string effectKey,
                                     float delay) {
    try {
        if (delay > 0)
            co_await DelayRealtime(delay);
        const auto flight = _container->Create<ResourceFlowOperation>();
        // The line's resource name builds both scene paths, so it has to match the names used
        // under Rewards and ResourceBar.
        flight->Initialize(this)
            .SetDuration(FlightSeconds)
            .SetEffectKey(effectKey)
            .SetSource("Rewards/" + line->Resource)
            .SetTarget("ResourceBar/" + line->Resource + "/Icon")
            .SetResources(nullptr, resource->DisplayAmountProperty, resource->IsLocked() ? 0 : line->Amount);
        co_await WhenAll({flight->RunAsync(), line->Hiding->AnimateAsync()});
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace TansyBrook
