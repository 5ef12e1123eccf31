/*
 * Describes the ad definitions to the runtime, finds a placement by id and works out which ad
 * types to load ahead.
 */
#include "defs/records/ads_def.h"

#include "defs/definition.h"
#include "defs/records/reward_def.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(AdLimitDef) {
    FIELD(Count);
    FIELD(Period);
}

DESCRIBE(AdPlacementDef) {
    FIELD(Id);
    FIELD(Type);
    FIELD(Restrictions);
    FIELD(Rewards);
    FIELD(Limit);
}

DESCRIBE(AdPreloadConditionDef) {
    FIELD(Type);
    FIELD(Restrictions);
}

DESCRIBE(AdsDef) {
    FIELD(AdsPreloadConditions);
    FIELD(Placements);
}

Ref<AdPlacementDef> AdsDef::GetPlacementDef(const std::string& id) const {
    if (Ref<AdPlacementDef> placement = FindById(Placements, id))
        return placement;
    // An unknown id ends here, so callers never receive a null placement.
    throw std::out_of_range("Invalid placementId " + id);
}

AdType AdsDef::GetTypesToPreload() const {
    AdType types = AdType::None;
    for (const Ref<AdPreloadConditionDef>& condition : AdsPreloadConditions) {
        if (RestrictionDefUtils::IsPasses(condition->Restrictions))
            types = types | condition->Type;
    }
    return types;
}

} // namespace TansyBrook
