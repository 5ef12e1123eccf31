#pragma once

#include <string>

#include "defs/records/reward_def.h"
#include "runtime/objects/event.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class BoostersData;
class IGlobalEventsService;
class ResourceData;
class ResourcesData;
class RewardsController;
struct BoosterDef;
struct ResourceDef;
struct ResourceRewardResult;
struct ShopPackDef;

/// Rewards that are sold together for gold.
class IGameProductDef : public virtual Object {
public:
    virtual std::string Id() const = 0;
    virtual int Cost() const = 0;
    virtual RewardList Rewards() const = 0;
};

/// Sells packs for gold. With too little of it a purchase throws, and changes nothing.
class ShopController : public virtual Object {
public:
    Ref<ResourceData> Currency() const;
    bool CanPurchaseShopPack(const ShopPackDef& pack) const;
    bool CanPurchasePack(const IGameProductDef& product) const;

    void PurchaseBooster(const BoosterDef& booster, const ShopPackDef& pack, const std::string& context);
    /// The pack may take the resource over its capacity.
    Ref<ResourceRewardResult> PurchaseResource(const ResourceDef& resource, const ShopPackDef& pack, bool watchedAd,
                                               const std::string& context);
    void PurchasePack(const IGameProductDef& product, const Callback<void()>& onSuccess, const std::string& context);

private:
    Inject<ResourcesData> _resources;
    Inject<BoostersData> _boosters;
    Inject<IGlobalEventsService> _events;
    Inject<RewardsController> _rewards;
};

void InstallShop(Container& container);

} // namespace TansyBrook
