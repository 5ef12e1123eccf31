/*
 * Stores the heat meter's progress in members inherited from the save record, so saving and
 * restoring copy that record whole.
 */
#include "model/painting/heat_progress_data.h"

#include "defs/painting/heat_progress_def.h"

namespace TansyBrook {

Ref<CoreMechanicData> HeatProgressCoreMechanicDef::CreateDataInternal() {
    return New<HeatProgressMechanicData>(this);
}

void HeatProgressMechanicData::SetDifficulty(int index, std::string id, std::string conditionId) {
    DifficultyIndex = index;
    DifficultyId = std::move(id);
    ConditionId = std::move(conditionId);
}

void HeatProgressMechanicData::IncreaseAbuseCount() {
    ++AbuseCountTotal;
    ++AbuseCountConfig;
}

void HeatProgressMechanicData::ResetAfterChange() {
    // Only the count since the last change is cleared: after two refusals both counts are 2, then
    // the total stays 2.
    AbuseCountConfig = 0;
    TimeTillChange = 0;
}

void HeatProgressMechanicData::Restore(const CoreMechanicsSave& save) {
    if (save.HeatProgressSave)
        HeatProgressSave::operator=(*save.HeatProgressSave);
}

} // namespace TansyBrook
