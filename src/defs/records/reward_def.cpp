/*
 * Describes the basic reward kinds and gives them their shared behaviour: scaling, cloning, text
 * form and default visuals. The visuals start from AssociatedResource(), so a kind tied to a
 * resource needs to override only that to get an icon and an effect.
 */
#include "defs/records/reward_def.h"

#include <fmt/format.h>

#include "defs/definition.h"
#include "defs/records/resource_utils.h"
#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {

DESCRIBE_ENUM(DurationType, Unknown, Minutes30, Hours1, Hours3, Hours6, Hours12, Hours24, Days2, Days3);

DESCRIBE(RewardDef) {
    ABSTRACT();
    // Goes through the accessor rather than the private field, so a kind that overrides Amount()
    // shows its worked-out value here.
    ACCESSOR(Amount);
    FIELD(Icon);
    FIELD(Description);
    FIELD(Tags);
    FIELD(Restrictions);
}

DESCRIBE(CollectionRewardDef, RewardDef) {
    FIELD(Rewards);
}

DESCRIBE(ChestRewardDef, RewardDef) {
    FIELD(ChestId);
}

DESCRIBE(DurationRewardDef, RewardDef) {
    ABSTRACT();
    FIELD(Duration);
}

// An amount of 5 times 1.5 is 7.5 and becomes 7. The result goes to the stored amount, which an
// overridden Amount() need not read.
void RewardDef::MultiplyAmount(float multiplier) {
    SetAmount(FloorToInt(static_cast<float>(Amount()) * multiplier));
}

Ref<RewardDef> RewardDef::Clone() {
    const Ref<RewardDef> clone = CloneDef(Ref(this));
    // The description copied what Amount() works out, which is not always what is stored.
    clone->_amount = _amount;
    return clone;
}

std::string RewardDef::DefaultIconName() const {
    const std::optional<ResourceType> resource = AssociatedResource();
    return resource ? ResourceUtils::GetDefaultIconName(*resource) : "";
}

std::string RewardDef::FlowEffectKey() const {
    const std::optional<ResourceType> resource = AssociatedResource();
    return resource ? ResourceUtils::GetDefaultFlowEffectKey(*resource) : "";
}

std::string RewardDef::TextWith(std::string_view details) const {
    return fmt::format("[Type={}, {}]", ClassName(), details);
}

std::string CollectionRewardDef::DefaultIconName() const {
    for (const Ref<RewardDef>& reward : Rewards) {
        // The first reward with an icon name lends it to the whole collection. Empty entries and
        // nested collections are passed over.
        if (reward && !reward.Is<CollectionRewardDef>() && !reward->DefaultIconName().empty())
            return reward->DefaultIconName();
    }
    return {};
}

} // namespace TansyBrook
