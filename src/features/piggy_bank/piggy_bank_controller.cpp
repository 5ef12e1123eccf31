#include "features/piggy_bank/piggy_bank_controller.h"

#include <fmt/format.h>

#include "core/logging/log.h"
#include "core/time/time_provider.h"
#include "defs/piggy_bank/piggy_bank_def.h"
#include "features/piggy_bank/piggy_bank_window.h"
#include "model/resources/resource_change_reason.h"
#include "model/resources/resources_data.h"
#include "monetisation/in_apps/in_apps_controller.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(PiggyBankController) {}
DESCRIBE(PiggyBankGoldRewardApplier) {}
DESCRIBE(PiggyBankPayOutRewardApplier) {}
DESCRIBE(UpdatePiggyBankAvailabilityTask) {}

namespace {

constexpr const char* PayOutContext = "piggybank";

} // namespace

int PiggyBankController::AddGold(int amount) {
    const bool wasFull = _data->IsFull();
    const int full = _data->Def().FullAmount;
    if (_data->Amount() + amount > full)
        amount = full - _data->Amount();
    _data->SetAmount(_data->Amount() + amount);
    if (!wasFull && _data->IsFull()) {
        _data->SetFullOfferFinishTimeUtc(_time->GetUtcTime() + _data->Def().FullDurationSeconds);
        RerunFullStateTimeoutHandler();
    }
    return amount;
}

Ref<PiggyBankGoldRewardDef> PiggyBankController::CalculateReward(int goldReward) const {
    const int room = _data->Def().FullAmount - _data->Amount();
    const auto reward = New<PiggyBankGoldRewardDef>();
    reward->SetAmount(std::max(0, std::min(goldReward, room)));
    reward->ExcessAmount = goldReward - reward->Amount();
    reward->Tags = {"Core"};
    return reward;
}

Task<> PiggyBankController::UpdateAvailabilityAsync() {
    _data->SetIsAvailable(RestrictionDefUtils::IsPasses(_data->Def().Restrictions));
    _isAvailable = _data->IsAvailable();
    try {
        UpdateOfferAvailability();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    co_return;
}

PiggyBankStageType PiggyBankController::GetStageForGoldAmount(int goldAmount) const {
    return PiggyBankData::StageFor(_data->Def(), goldAmount);
}

std::string PiggyBankController::CurrentProductId() const {
    return _data->IsFull() ? _data->Def().PiggyBankFullProductId : _data->Def().PiggyBankPartialProductId;
}

Task<PiggyBankPurchaseResultData> PiggyBankController::TryPurchaseAsync(std::string origin) {
    _isPurchaseRunning = true;
    const Finally done([this] {
        _isPurchaseRunning = false;
        // An offer whose time ran out during the purchase ends now.
        UpdateOfferAvailability();
    });
    try {
        const std::string product = CurrentProductId();
        Log::Trace(fmt::format("Buying out the piggy bank with '{}' from {}", product, origin));
        _paidOut.reset();
        const PurchaseResult result = co_await _inApps->PurchaseAsync(product, std::string());
        if (!result.IsSucceeded)
            co_return PiggyBankPurchaseResultData::Failed(result);
        StopWatcher();
        co_return PiggyBankPurchaseResultData::Succeeded(result, _paidOut.value_or(0));
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    co_return PiggyBankPurchaseResultData::Failed(PurchaseResult::Failed(FailReasonType::Exception));
}

int PiggyBankController::PayOut() {
    StopWatcher();
    const int gained = _data->Amount();
    ResetGold();
    _resources->Gold()->Add(gained, false, {EnumName(ResourceChangeReason::InApp), PayOutContext});
    if (_isPurchaseRunning) {
        _data->Gold->SetDisplayAmount(gained);
        _paidOut = _paidOut.value_or(0) + gained;
    }
    return gained;
}

void PiggyBankController::ResetGold() {
    _data->SetAmount(0);
    _data->SetFullOfferFinishTimeUtc(0);
}

void PiggyBankController::SetGold(int amount) {
    if (amount > _data->Amount()) {
        AddGold(amount - _data->Amount());
        return;
    }
    _data->SetAmount(amount);
    if (amount < _data->Def().FullAmount)
        _data->SetFullOfferFinishTimeUtc(0);
}

void PiggyBankController::RerunFullStateTimeoutHandler() {
    StopWatcher();
    _watcher.emplace();
    WatchFullOffer(_watcher->Token());
}

Task<> PiggyBankController::WatchFullOffer(CancellationToken token) {
    while (!token.IsCancelled()) {
        if (IsOfferOver() && !_isPurchaseRunning)
            break;
        co_await DelayRealtime(1, token);
    }
    // A bank set or emptied below full since has no full state left to remove: the fall back to the partial amount
    // would undo that.
    if (!token.IsCancelled() && _data->IsFull())
        RemoveFullState();
}

void PiggyBankController::StopWatcher() {
    if (_watcher)
        _watcher->Cancel();
    _watcher.reset();
}

void PiggyBankController::RemoveFullState() {
    StopWatcher();
    _data->SetAmount(_data->Def().PartialAmount);
    _data->SetFullOfferFinishTimeUtc(0);
}

void PiggyBankController::UpdateOfferAvailability() {
    if (!_data->IsFull() || _isPurchaseRunning)
        return;
    if (IsOfferOver())
        RemoveFullState();
    else
        RerunFullStateTimeoutHandler();
}

bool PiggyBankController::IsOfferOver() const {
    return _time->GetUtcTime() >= _data->FullOfferFinishTimeUtc();
}

Ref<IRewardResult> PiggyBankGoldRewardApplier::Apply(PiggyBankGoldRewardDef& reward, const AdditionalOperationInfo&) {
    if (!_controller->IsAvailable()) {
        Log::TraceImportant("Ignore PiggyBank Gold reward. PiggyBank is not available.");
        return nullptr;
    }
    _controller->AddGold(reward.Amount());
    return nullptr;
}

Ref<IRewardResult> PiggyBankPayOutRewardApplier::Apply(PiggyBankPayOutRewardDef&, const AdditionalOperationInfo&) {
    _controller->PayOut();
    return nullptr;
}

Task<> UpdatePiggyBankAvailabilityTask::RunAsync(Any, ProgressCallback) {
    try {
        co_await _controller->UpdateAvailabilityAsync();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void InstallPiggyBank(Container& container) {
    container.Bind<PiggyBankController>().As<IPiggyBankController, ICheatablePiggyBankController>();
    container.Bind<PiggyBankGoldRewardApplier>().As<IRewardApplier>();
    container.Bind<PiggyBankPayOutRewardApplier>().As<IRewardApplier>();
    InstallPiggyBankScreens(container);
}

} // namespace TansyBrook
