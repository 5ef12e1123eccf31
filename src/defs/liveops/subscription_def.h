#pragma once

#include <string>
#include <vector>

#include "defs/records/reward_def.h"

namespace TansyBrook {

/// One purchasable length of a subscription, sold as one store product.
struct SubscriptionDurationDef : virtual Object {
    /// Carried for the content's authors; nothing reads it.
    std::string Name;
    /// The id of the store product in the definitions, which knows its SKU.
    std::string ProductId;
    /// The caption of its button: a localisation key, or else shown as it stands.
    std::string Duration;
    /// Carried; the store decides trials.
    int TrialDays = 0;
    bool IsPopular = false;
    bool IsProfitable = false;
    /// Only enabled durations are offered.
    bool IsEnabled = false;
};

/// What a subscriber collects for each whole period that passes.
struct PeriodicRewardDef : virtual Object {
    /// In seconds; at least 1.
    int Period = 0;
    /// Each is filtered by its own restrictions when it is collected.
    RewardList Rewards;
};

/// One way to subscribe: its durations and what each period pays.
struct SubscriptionVariantDef : virtual Object {
    bool HasProductId(const std::string& productId) const;

    /// Also the context of the rewards that it pays.
    std::string Id;
    /// The template of what the purchase windows show for it.
    std::string Icon;
    std::vector<Ref<SubscriptionDurationDef>> Durations;
    /// Given once per save, at the first period; may be none.
    Ref<RewardDef> StartReward;
    Ref<PeriodicRewardDef> PeriodicReward = New<PeriodicRewardDef>();
    /// Given at every new period.
    RewardList ContinueRewards;
};

/// The store subscription: its variants, and the gates of the places that offer it (docs/subscription.md).
struct SubscriptionDef : virtual Object {
    /// The first variant of the id, or none.
    Ref<SubscriptionVariantDef> GetVariant(const std::string& id) const;
    Ref<SubscriptionVariantDef> GetDefaultVariant() const { return GetVariant(DefaultVariant); }
    /// The first variant that sells the product, or none.
    Ref<SubscriptionVariantDef> FindVariantByProductId(const std::string& productId) const;

    /// The variant that the window offers.
    std::string DefaultVariant;
    /// The subscription is offered at all, once the store is ready.
    RestrictionList Restriction;
    std::vector<Ref<SubscriptionVariantDef>> Variants;
    RestrictionList StartGameOfferRestriction;
    RestrictionList CoreQuitOfferRestriction;
    RestrictionList MallBannerRestriction;
    RestrictionList MainScreenWidgetRestriction;
};

} // namespace TansyBrook
