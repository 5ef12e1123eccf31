// A picture set for sale, opened from its card in the pictures store: its pictures, its bonus and its price.
#pragma once

#include "binding/collection.h"
#include "binding/linked_context.h"
#include "liveops/mall/mall_pages.h"
#include "model/rewards/reward_results.h"

namespace TansyBrook {

class CollectionSetOfferItem;
class CommandExecutor;
class IWindowsService;
class InAppsController;
class LevelItem;
class LevelItemFactory;
class RewardItem;
class RewardsController;

/// The set's card as the purchase result windows show it.
class CollectionSetOfferPurchaseItem final : public BasePageContext {
public:
    explicit CollectionSetOfferPurchaseItem(Ref<CollectionSetOfferItem> offerItem)
        : BasePageContext("UI/MallWindow/CollectionSetOfferPurchaseItem"), OfferItem(std::move(offerItem)) {}

    const Ref<CollectionSetOfferItem> OfferItem;
};

/// Buys the set's store product. A purchase that went through closes the whole Mall, whatever happens after it; one
/// that failed leaves the Mall open under the window that says so.
class CollectionSetOfferPage : public MallWindowBasePage {
public:
    static constexpr char NoInternetCode[] = "LSO";

    CollectionSetOfferPage(Ref<CollectionSetOfferItem> offer, const Ref<MallWindow>& window);

    std::string PrefabPath() const override { return "UI/MallWindow/CollectionSetOfferPage"; }
    std::string Name() const override;
    std::string Info() const override { return {}; }
    bool IsNestedPage() const override { return true; }

    const Ref<CollectionSetOfferItem>& Offer() const { return _offer; }
    std::string Description() const;
    int PixelBucksReward() const;
    Ref<Property<std::string>> CostProperty() const;

    Task<> OnPurchaseButtonClick();
    void Dispose() override;

    /// Empty without a discount.
    const Ref<Property<std::string>> FakeCostProperty = New<Property<std::string>>();
    const Ref<Collection<RewardItem>> BonusRewards = New<Collection<RewardItem>>();
    const Ref<Collection<LevelItem>> Levels = New<Collection<LevelItem>>();

protected:
    virtual Task<> ProcessSuccessfullPurchase(RewardResultList rewardResults);
    virtual void ProcessPurchaseFail();
    virtual void ProcessPurchaseFailNoInternet();

    Inject<IWindowsService> _windows;
    Inject<CommandExecutor> _commands;

private:
    void Setup() override;
    void FillFakeCost();

    Inject<LevelItemFactory> _tiles;
    Inject<InAppsController> _inApps;
    Inject<RewardsController> _rewards;
    const Ref<CollectionSetOfferItem> _offer;
    bool _isPurchaseInProgress = false;
};

} // namespace TansyBrook
