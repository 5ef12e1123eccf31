/*
 * Builds the wheel's sectors from the roulette's definition, runs a spin and shows what it won.
 * OnSpinClick gets past the ad if one is required, draws the winner, applies the rewards and
 * passes the index to the template through a property, then follows the spinning state.
 * OnTakeClick shows the painting buff the spin left in PaintingBuffReward and destroys the wheel.
 * When the result window turns inactive, it sends the buff's icon flying to its target.
 */
#include "features/roulettes/fortune_wheel_windows.h"

#include <fmt/format.h>

#include "catalogue/pictures/level_data.h"
#include "core/logging/log.h"
#include "defs/game_def.h"
#include "features/roulettes/painting_buff_reward.h"
#include "features/roulettes/roulette_controller.h"
#include "model/roulettes/roulette_data.h"
#include "monetisation/ads/ads_controller.h"
#include "runtime/types/describe.h"
#include "ui/flow/resource_flow_operation.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {
namespace {

// One key serves both the flight's target and its start condition, so the two always mean the same
// place.
constexpr std::string_view BuffIconTarget = "StartGameWindow/BuffIcon";

} // namespace

DESCRIBE(RouletteItem, Context) {
    PROPERTY(IndexProperty);
    PROPERTY(IconPathProperty);
}

DESCRIBE(FortuneWheelWindow, Window) {
    PROPERTY(Items);
    PROPERTY(IsSpinningProperty);
    PROPERTY(IsSpinningStartedProperty);
    PROPERTY(IsSpinningCompleteProperty);
    PROPERTY(WinnerIdxProperty);
    PROPERTY(IsAdWatchRequiredProperty);
    PROPERTY(IsBusyProperty);
    COMMAND(OnSpinClick);
    COMMAND(OnTakeClick);
    COMMAND(OnCloseClick);
}

FortuneWheelWindow::FortuneWheelWindow(std::string rouletteId, Ref<LevelData> targetLevel)
    : Window("UI/FortuneWheel/FortuneWheelWindow"),
      TargetLevel(std::move(targetLevel)),
      _rouletteId(std::move(rouletteId)) {}

// The sectors are there before the template binds them.
void FortuneWheelWindow::Setup() {
    PaintingBuffDefs = _gameDef->PaintingBuffs;
    // An unknown id leaves this null: the window still opens, but without sectors, and OnSpinClick
    // returns at once.
    RouletteController = _roulettes->TryGetController(_rouletteId);
    if (RouletteController) {
        const RouletteDef& def = RouletteController->Data->Def;
        for (int index = 0; std::cmp_less(index, def.Sectors.size()); ++index)
            Items->Add(New<RouletteItem>(def.Sectors[index], index));
        IsAdWatchRequiredProperty->SetValue(RouletteController->IsAdWatchRequired());
        if (IsAdWatchRequiredProperty->GetValue())
            _ads->SendIncreasedAdPlacementView(def.AdPlacementId);
    } else {
        Log::Error("Failed to find roulette controller with id '" + _rouletteId + "'.");
    }
    Window::Setup();
}

void FortuneWheelWindow::SetBusy(bool isBusy) {
    if (IsBusy() != isBusy)
        IsBusyProperty->SetValue(isBusy);
}

Task<> FortuneWheelWindow::OnSpinClick() {
    if (IsSpinning() || IsBusy() || !RouletteController)
        co_return;
    SetBusy(true);
    // Clears the flag on each way out, an early co_return or an exception included; otherwise the
    // buttons would stay blocked.
    const Finally done([this] { SetBusy(false); });
    try {
        if (RouletteController->IsAdWatchRequired()) {
            if (!RouletteController->IsAdAvailable()) {
                Log::Error("Roulette Ad isn't available.");
                co_return;
            }
            const std::optional<AdOutcome> ad =
                co_await _ads->ShowAdAsync(RouletteController->Data->Def.AdPlacementId, false);
            if (!ad || !ad->IsViewed())
                co_return;
        }
        const int winner = RouletteController->RandomizeSectorIndex();
        // Applied before the wheel turns, so the turn only shows a result that is already settled.
        Rewards = RouletteController->ApplyReward(TargetLevel);
        PaintingBuffReward = nullptr;
        // Keeps the first painting buff among the rewards. With none, PaintingBuffReward stays
        // null and OpenResult throws.
        for (const Ref<RewardDef>& reward : Rewards) {
            if ((PaintingBuffReward = reward.As<PaintingBuffRewardDef>()))
                break;
        }
        // The template turns only at a change, and a further spin wins the same sector again.
        WinnerIdxProperty->SetValue(-1);
        WinnerIdxProperty->SetValue(winner);
        // The method does not start the turn itself: it waits for the spinning state to come on,
        // then to go off. Both waits also end when the window is destroyed, or they could hang for
        // good.
        co_await WaitUntil([this] { return IsSpinning() || IsDestroyed(); });
        if (IsDestroyed())
            co_return;
        IsSpinningStartedProperty->SetValue(true);
        co_await WaitUntil([this] { return !IsSpinning() || IsDestroyed(); });
        IsSpinningCompleteProperty->SetValue(true);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<> FortuneWheelWindow::OnTakeClick() {
    if (IsBusy())
        co_return;
    SetBusy(true);
    const Finally done([this] { SetBusy(false); });
    try {
        co_await OpenResult();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

// The wheel goes once the result has been seen.
Task<> FortuneWheelWindow::OpenResult() {
    // Either throw here ends in OnTakeClick, which logs it and frees the busy flag; Destroy is not
    // reached, so the wheel stays open.
    if (!PaintingBuffReward)
        throw std::logic_error("The roulette " + _rouletteId + " gave no painting buff to show");
    const auto buff = std::ranges::find(PaintingBuffDefs, PaintingBuffReward->Buff, &PaintingBuffDef::Type);
    if (buff == PaintingBuffDefs.end())
        throw std::out_of_range("The painting buff " + EnumName(PaintingBuffReward->Buff) + " has no definition");
    co_await _windows->GetScreen<FortuneWheelResultWindow>(*buff, PaintingBuffReward->Amount())
        ->CreateActivateAndWaitWhileActive();
    Destroy();
}

void FortuneWheelWindow::OnCloseClick() {
    // The busy flag covers the ad and the result window as well as the turn, so the wheel cannot
    // be closed under any of them.
    if (!IsBusy() && !IsSpinning())
        Destroy();
}

DESCRIBE(FortuneWheelResultWindow, Window) {
    PROPERTY(Title);
    PROPERTY(TitleAmount);
    PROPERTY(Description);
    PROPERTY(IconPath);
}

// The amount is written only from two up: 3 gives " x3", while 1 gives an empty text.
FortuneWheelResultWindow::FortuneWheelResultWindow(const PaintingBuffDef& buff, int amount)
    : Window("UI/FortuneWheel/FortuneWheelResultWindow"),
      Title(buff.Title),
      TitleAmount(amount >= 2 ? fmt::format(" x{}", amount) : ""),
      Description(buff.Description),
      IconPath(buff.StartLevelIcon) {}

void FortuneWheelResultWindow::OnActiveChanged(bool isActive) {
    if (isActive)
        return;
    // The flight waits until the target is valid, as the place it flies to may not be there yet
    // when this window goes.
    _container->Create<ResourceFlowOperation>()
        ->Initialize()
        .SetDuration(0.2f)
        .SetEffectKey("ResourceEffects/FortuneWheelReward")
        .SetContext(New<FortuneWheelRewardItem>(IconPath))
        .SetSource(ScreenPosition::Center)
        .SetTarget(BuffIconTarget)
        .AddStartCondition([] { return ResourceFlowTarget(BuffIconTarget).IsValid(); })
        .Run();
}

DESCRIBE(FortuneWheelRewardItem, Context) {
    PROPERTY(ImagePathProperty);
}

} // namespace TansyBrook
