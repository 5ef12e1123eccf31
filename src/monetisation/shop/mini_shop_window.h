/*
 * Declares the mini shop as a base window that owns the whole flow, with subclasses that supply
 * only the product and the final purchase. Each offer is an item that raises an event with itself
 * when its button is clicked, and the window listens to it. Subclasses reach the shop through the
 * protected _shop, while payment and closing stay private to the base.
 */
#pragma once

#include <string>
#include <vector>

#include "binding/collection.h"
#include "binding/property.h"
#include "defs/records/resource_type.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class CommandExecutor;
class GameDef;
class IAdsController;
class ILocalizationService;
class ResourceData;
class ShopController;
struct BoosterDef;
struct MiniShopPackDesignDef;
struct ResourceDef;
struct ShopPackDef;

/// One offer of the mini shop.
class MiniShopPackItem final : public Context {
public:
    MiniShopPackItem(const MiniShopPackDesignDef& design, Ref<ShopPackDef> pack);

    /// Coins fly to the tween target "MiniShopPackItem/<Id>".
    std::string Id() const;
    std::string TargetId() const { return "MiniShopPackItem/" + Id(); }
    void OnPurchaseButtonClick() { PurchaseButtonClicked.Raise(this); }

    // Must stay declared before the fields below: members are initialized in this order, and
    // Amount, Cost and HasAdCost are read from it.
    const Ref<ShopPackDef> Pack;
    const std::string Icon;
    const std::string Background;
    const int Amount;
    const int Cost;
    // True when the pack names an advert placement; it decides which payment path a click takes.
    const bool HasAdCost;
    // Kept up to date by the window, not by the item.
    const Ref<Property<bool>> IsAffordableProperty = New<Property<bool>>();
    Event<Ref<MiniShopPackItem>> PurchaseButtonClicked;
};

/// Sells packs of one product for gold or for an advert. It closes before the pack is paid for and given.
class MiniShopWindow : public Window {
public:
    void OnCloseButtonClick() { Destroy(); }
    /// Called after each purchase.
    void SetPurchaseCallback(Callback<void()> callback) { _onPurchased = std::move(callback); }

    const Ref<Property<std::string>> NameProperty = New<Property<std::string>>();
    /// A text key.
    const Ref<Property<std::string>> DescriptionProperty = New<Property<std::string>>();
    const Ref<Property<Color>> ColorProperty = New<Property<Color>>(Color{1, 0, 0, 1});
    const Ref<Collection<MiniShopPackItem>> Packs = New<Collection<MiniShopPackItem>>();
    // Empty until Setup fills it from the shop's currency.
    Ref<ResourceData> Gold;

protected:
    /// What is on sale.
    struct Product {
        /// Its name in the context of a purchase.
        std::string Context;
        // Text keys.
        std::string Name;
        std::string Description;

        Ref<MiniShopPackDesignDef> Design;
        // All packs of the product; Setup leaves out those not on offer.
        std::vector<Ref<ShopPackDef>> Packs;
    };

    explicit MiniShopWindow(std::string purchaseContext);

    // Called in Setup and again for each purchase context, so it should keep naming the same
    // product while the window lives.
    virtual Product GetProduct() const = 0;
    // Runs after the window has been destroyed, so an override must not count on an open window.
    virtual void Purchase(const MiniShopPackItem& item, const std::string& context) = 0;

    Inject<ShopController> _shop;

private:
    void Setup() override;
    Task<> OnItemPurchaseButtonClick(Ref<MiniShopPackItem> item);
    Task<bool> TryPurchaseAsync(Ref<MiniShopPackItem> item);
    Task<bool> TryGetAfterAdWatchingAsync(Ref<MiniShopPackItem> item);
    void UpdateAffordable();
    bool IsOnOffer(const ShopPackDef& pack);
    std::string PurchaseContextOf(const MiniShopPackItem& item) const;

    Inject<Container> _container;
    Inject<IAdsController> _ads;
    Inject<ILocalizationService> _localization;
    const std::string _purchaseContext;
    Callback<void()> _onPurchased;
    // True from an accepted click until its payment and purchase have ended, also when they end by
    // an error.
    bool _isPurchasing = false;
};

// Sells the packs of one booster, taken from its definition.
class BoosterMiniShopWindow final : public MiniShopWindow {
public:
    BoosterMiniShopWindow(Ref<BoosterDef> booster, std::string purchaseContext)
        : MiniShopWindow(std::move(purchaseContext)), _booster(std::move(booster)) {}

private:
    Product GetProduct() const override;
    void Purchase(const MiniShopPackItem& item, const std::string& context) override;

    const Ref<BoosterDef> _booster;
};

/// Cannot be made for a resource that has no definition.
class ResourceMiniShopWindow final : public MiniShopWindow {
public:
    ResourceMiniShopWindow(ResourceType type, std::string purchaseContext)
        : MiniShopWindow(std::move(purchaseContext)), _type(type) {}

private:
    Product GetProduct() const override;
    void Purchase(const MiniShopPackItem& item, const std::string& context) override;
    // Never returns null; it throws when the type has no definition.
    Ref<ResourceDef> Resource() const;

    Inject<GameDef> _gameDef;
    Inject<CommandExecutor> _commands;
    // Only the type is kept, and the definition is found in _gameDef when needed.
    const ResourceType _type;
};

} // namespace TansyBrook
