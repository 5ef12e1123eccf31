/*
 * Exchanges gold for boosters, resources or sets of rewards. Each purchase spends first, then adds
 * what was bought, and then raises ItemBought, so listeners find both the gold and the stock
 * already changed. The reason and context passed along describe the change to the data classes.
 */
#include "monetisation/shop/shop_controller.h"

#include "analytics/trackers/analytics_core_collector.h"
#include "core/events/global_events.h"
#include "defs/records/booster_def.h"
#include "defs/records/resource_def.h"
#include "model/boosters/boosters_data.h"
#include "model/resources/resources_data.h"
#include "model/rewards/reward_results.h"
#include "model/rewards/rewards_controller.h"
#include "monetisation/shop/energy_shop_entry.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

namespace {

constexpr char ProductId[] = "product_id";

} // namespace

Ref<ResourceData> ShopController::Currency() const {
    return _resources->Gold();
}

bool ShopController::CanPurchaseShopPack(const ShopPackDef& pack) const {
    return Currency()->HasEnough(pack.Cost.Get());
}

bool ShopController::CanPurchasePack(const IGameProductDef& product) const {
    return Currency()->HasEnough(product.Cost());
}

void ShopController::PurchaseBooster(const BoosterDef& booster, const ShopPackDef& pack, const std::string& context) {
    // Fetched before the gold is spent, so a failing lookup costs the player nothing.
    const Ref<BoosterData> stock = _boosters->GetBooster(booster.Type);
    if (!CanPurchaseShopPack(pack))
        throw std::runtime_error("Недостаточно валюты для покупки бустера");

    const AdditionalOperationInfo info(ResourceChangeReasons::BoosterPurchased, context);
    // A negative cost becomes 0: a cost of -5 spends 0 and is reported as 0, so a purchase can
    // never add gold.
    const int cost = std::max(pack.Cost.Get(), 0);
    Currency()->Spend(cost, info);
    stock->Add(pack.Amount.Get(), info);
    AnalyticsCoreCollector::RegisterResourceSpent(Currency()->Type(), cost);
    AnalyticsCoreCollector::RegisterBoosterEarn(booster.Type, pack.Amount.Get());
    _events->RaiseEvent(GlobalEventType::ItemBought);
}

Ref<ResourceRewardResult> ShopController::PurchaseResource(const ResourceDef& resource, const ShopPackDef& pack,
                                                           bool watchedAd, const std::string& context) {
    const Ref<ResourceData> stock = _resources->Get(resource.Type);
    // The advert changes only the recorded reason; whether gold is charged depends on the pack's
    // cost.
    const AdditionalOperationInfo info(
        watchedAd ? ResourceChangeReasons::PackPurchasedAdView : ResourceChangeReasons::PackPurchased, context);
    // A pack that costs 0 or less skips both the check and the spending, and goes straight to the
    // stock.
    if (pack.Cost.Get() > 0) {
        if (!CanPurchaseShopPack(pack))
            throw std::runtime_error("Недостаточно валюты для покупки пака");
        // The spending record also names the resource bought, which the record of the added stock
        // does not.
        Currency()->Spend(pack.Cost.Get(), {info.Reason, context, {{ProductId, EnumName(resource.Type)}}});
    }
    stock->Add(pack.Amount.Get(), true, info);
    _events->RaiseEvent(GlobalEventType::ItemBought);
    return New<ResourceRewardResult>(resource.Type, pack.Amount.Get());
}

void ShopController::PurchasePack(const IGameProductDef& product, const Callback<void()>& onSuccess,
                                  const std::string& context) {
    // There is no check of its own here: the rewards are applied only if Spend returns without
    // throwing.
    Currency()->Spend(product.Cost(), {ResourceChangeReasons::PackPurchased, context, {{ProductId, product.Id()}}});
    _rewards->Apply(product.Rewards(), {ResourceChangeReasons::PackPurchased, product.Id()});
    _events->RaiseEvent(GlobalEventType::ItemBought);
    // Called last, when the rewards are in place and the event has been raised.
    onSuccess();
}

void InstallShop(Container& container) {
    container.Bind<ShopController>();
    // Bound as the interface, so the main screen can open the shop without knowing this class.
    container.Bind<EnergyShopEntry>().As<IEnergyShop>();
}

} // namespace TansyBrook
