#pragma once

#include "model/painting/core_mechanics_data.h"

namespace TansyBrook {

/// The heat meter's data, whose saved members are its own.
class HeatProgressMechanicData final : public CoreMechanicData, public HeatProgressSave {
public:
    using CoreMechanicData::CoreMechanicData;

    void SetDifficulty(int index, std::string id, std::string conditionId);
    void IncreaseAbuseCount();
    void ResetAfterChange();

    void Save(CoreMechanicsSave& save) const override { save.HeatProgressSave = *this; }
    void Restore(const CoreMechanicsSave& save) override;
};

} // namespace TansyBrook
