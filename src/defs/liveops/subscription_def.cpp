/*
 * Describes the subscription definitions and finds variants by their id or by a store product. The
 * product search runs from the subscription through its variants to their durations, so a product
 * leads back to the variant that sells it.
 */
#include "defs/liveops/subscription_def.h"

#include <algorithm>

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(SubscriptionDurationDef) {
    FIELD(Name);
    FIELD(ProductId);
    FIELD(Duration);
    FIELD(TrialDays);
    FIELD(IsPopular);
    FIELD(IsProfitable);
    FIELD(IsEnabled);
}

DESCRIBE(PeriodicRewardDef) {
    FIELD(Period);
    FIELD(Rewards);
}

DESCRIBE(SubscriptionVariantDef) {
    FIELD(Id);
    FIELD(Icon);
    FIELD(Durations);
    FIELD(StartReward);
    FIELD(PeriodicReward);
    FIELD(ContinueRewards);
}

DESCRIBE(SubscriptionDef) {
    FIELD(DefaultVariant);
    FIELD(Restriction);
    FIELD(Variants);
    FIELD(StartGameOfferRestriction);
    FIELD(CoreQuitOfferRestriction);
    FIELD(MallBannerRestriction);
    FIELD(MainScreenWidgetRestriction);
}

// `IsEnabled` plays no part, so a product whose duration is no longer offered still leads to its
// variant.
bool SubscriptionVariantDef::HasProductId(const std::string& productId) const {
    return std::ranges::any_of(
        Durations, [&](const Ref<SubscriptionDurationDef>& duration) { return duration->ProductId == productId; });
}

// `GetDefaultVariant` comes through here too, so a `DefaultVariant` that matches no id gives none.
Ref<SubscriptionVariantDef> SubscriptionDef::GetVariant(const std::string& id) const {
    const auto found = std::ranges::find(Variants, id, &SubscriptionVariantDef::Id);
    return found == Variants.end() ? nullptr : *found;
}

// Variants are tried in list order; of two that share a product, the later is not reached.
Ref<SubscriptionVariantDef> SubscriptionDef::FindVariantByProductId(const std::string& productId) const {
    const auto found = std::ranges::find_if(
        Variants, [&](const Ref<SubscriptionVariantDef>& variant) { return variant->HasProductId(productId); });
    return found == Variants.end() ? nullptr : *found;
}

} // namespace TansyBrook
