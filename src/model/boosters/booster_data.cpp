/*
 * Holds the stock of one booster; setting it updates the property and then raises OnAmountChanged,
 * and Add also reports to analytics.
 */
#include "model/boosters/booster_data.h"

#include <fmt/format.h>

#include "analytics/analytics_service.h"
#include "analytics/events/resource_events.h"
#include "defs/records/booster_def.h"
#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {

DESCRIBE(BoosterSave) {
    FIELD(Type);
    FIELD(Amount);
}

DESCRIBE(BoosterData, Context) {
    PROPERTY(Def);
    PROPERTY(AmountProperty);
}

void BoosterData::SetAmount(int amount) {
    AmountProperty->SetValue(amount);
    OnAmountChanged.Raise();
}

void BoosterData::Add(int change, const AdditionalOperationInfo& info) {
    SetAmount(SaturatingAdd(Amount(), change));
    // Carries the change asked for, even where the saturating sum stopped at the limit of int.
    _analytics->TrySendEvent(ResourceChangeEvent(_def->Id, change, info));
}

Task<> BoosterData::Add(int change, AdditionalOperationInfo info, Task<std::string> pendingContext) {
    // The wait ends before Add reads the stock, so changes made meanwhile are counted.
    Add(change, info.ChangeContext(co_await pendingContext));
}

BoosterSave BoosterData::Save() const {
    return {_def->Type, Amount()};
}

std::string BoosterData::ToString() const {
    return fmt::format("[Type={}, Amount={}]", _def->Id, Amount());
}

} // namespace TansyBrook
