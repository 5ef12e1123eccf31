/*
 * Holds the state of the cashback period and copies it to and from a plain save record. Initialize
 * prepares the definitions, sorting the milestones in place, so later readers of the definition
 * see them in ascending order.
 */
#include "model/cashback/cashback_data.h"

#include <algorithm>

#include "defs/cashback/cashback_def.h"
#include "defs/game_def.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(CashbackRewardedType, Unknown, Pictures, Gold);

DESCRIBE(CashbackSave) {
    FIELD(IsActive);
    FIELD(EndTimeUtc);
    FIELD(CouponsProcessed);
    FIELD(CompletedCount);
    FIELD(RewardedTypes);
}

DESCRIBE(CashbackData, Context) {
    PROPERTY(IsActiveProperty);
    PROPERTY(CouponsProcessedProperty);
    PROPERTY(EndTimeUtcProperty);
}

void CashbackData::Initialize() {
    auto& milestones = Def()->Milestones;
    // The sort is stable, so milestones with equal amounts keep their defined order and the later
    // of two equal largest ones becomes the last milestone.
    std::ranges::stable_sort(milestones, {},
                             [](const Ref<CashbackMilestoneDef>& milestone) { return milestone->CouponsAmount.Get(); });
    _lastMilestone = milestones.empty() ? nullptr : milestones.back();
    for (const Ref<EventScheduleDef>& schedule : Def()->Schedules)
        schedule->Initialize();
}

const Ref<CashbackDef>& CashbackData::Def() const {
    return _gameDef->Cashback;
}

void CashbackData::SetEndTimeUtc(int seconds) {
    // The number and the DateTime hold the same moment and must change together. Restore also goes
    // through here, so EndTime() is right after loading.
    EndTimeUtcProperty->SetValue(seconds);
    _endTime = DateTime::FromUnixSeconds(seconds);
}

CashbackSave CashbackData::Save() const {
    return {.IsActive = IsActive(),
            .EndTimeUtc = EndTimeUtc(),
            .CouponsProcessed = CouponsProcessed(),
            .CompletedCount = CompletedCount,
            .RewardedTypes = RewardedTypes};
}

void CashbackData::Restore(const CashbackSave& save) {
    SetIsActive(save.IsActive);
    SetEndTimeUtc(save.EndTimeUtc);
    SetCouponsProcessed(save.CouponsProcessed);
    CompletedCount = save.CompletedCount;
    RewardedTypes = save.RewardedTypes;
}

} // namespace TansyBrook
