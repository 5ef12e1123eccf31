/*
 * Limits how many continue adverts can be watched within a sliding span of time. The watch times
 * lie in the shared data as UTC ticks: CheckAdsAvailable prunes and counts them,
 * UpdateAdsAvailable publishes the answer, and ShowAds checks again for itself before it shows the
 * advert and records a viewed one.
 */
#include "level/ad_continue/ad_continue_controller.h"

#include "core/logging/log.h"
#include "core/time/time_provider.h"
#include "defs/game_def.h"
#include "model/ad_continue/ad_continue_data.h"
#include "monetisation/ads/ads_controller.h"

namespace TansyBrook {

Ref<AdContinueData> AdContinueController::GetData() const {
    return _data;
}

int AdContinueController::GetWatchedCount() const {
    return static_cast<int>(_data->AdWatchedTime.size());
}

void AdContinueController::AddAdWatch(bool update) {
    _data->AdWatchedTime.push_back(_time->GetUtcDateTime().Ticks());
    if (update)
        UpdateAdsAvailable();
}

void AdContinueController::ClearWatchedAds() {
    _data->AdWatchedTime.clear();
    UpdateAdsAvailable();
}

void AdContinueController::UpdateAdsAvailable() {
    const bool isAvailable = CheckAdsAvailable();
    _data->IsAvailableProperty->SetValue(isAvailable);
    if (isAvailable)
        _ads->SendIncreasedAdPlacementView(_gameDef->AdContinue->Placement);
}

bool AdContinueController::CheckAdsAvailable() {
    const AdContinueDef& def = *_gameDef->AdContinue;
    if (!def.Placement.IsSet() || !_ads->IsAdAvailable(def.Placement, false) ||
        !RestrictionDefUtils::IsPasses(def.Restrictions))
        return false;
    // With an interval of 3600 seconds, an advert from 3601 seconds ago is dropped and one from
    // exactly 3600 still counts. If two are left and the amount is 2, there is no offer.
    const int64_t threshold = _time->GetUtcDateTime().AddSeconds(-def.AdIntervalSec.Get()).Ticks();
    std::erase_if(_data->AdWatchedTime, [=](int64_t watched) { return watched < threshold; });
    return GetWatchedCount() < def.AdAmountPerIntervals.Get();
}

Task<AdStatus> AdContinueController::ShowAds() {
    if (_isAdInProgress || !CheckAdsAvailable())
        co_return AdStatus::Failed;
    _isAdInProgress = true;
    std::optional<AdOutcome> outcome;
    // An exception must not skip the line that lowers the flag, or later adverts would be refused.
    // The outcome then stays empty, which gives Failed.
    try {
        outcome = co_await _ads->ShowAdAsync(_gameDef->AdContinue->Placement, false);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    _isAdInProgress = false;
    // Recorded without a refresh, so IsAvailable keeps its value until UpdateAdsAvailable next
    // runs.
    if (outcome && outcome->IsViewed())
        AddAdWatch(false);
    co_return outcome ? outcome->Status : AdStatus::Failed;
}

} // namespace TansyBrook
