/*
 * Runs a shop window for one product, from filling its list of offers to handing over the pack.
 * Setup asks the subclass for the product, filters its packs and subscribes to clicks and gold
 * changes. A click takes one of two payment paths, gold or an advert, and each closes the window
 * before it answers true. Only then does the subclass's Purchase call ShopController, and the
 * purchase callback comes last.
 */
#include "monetisation/shop/mini_shop_window.h"

#include "monetisation/bank/bank_commands.h"

#include <fmt/format.h>

#include "core/commands/command_executor.h"
#include "core/logging/log.h"
#include "defs/game_def.h"
#include "defs/records/booster_def.h"
#include "defs/records/resource_def.h"
#include "model/resources/resource_data.h"
#include "monetisation/ads/ads_controller.h"
#include "monetisation/shop/shop_controller.h"
#include "rewards/reward_drop_commands.h"
#include "runtime/types/describe.h"
#include "services/localization/localization_service.h"
#include "ui/flow/resource_flow_operation.h"

namespace TansyBrook {

DESCRIBE(MiniShopPackItem, Context) {
    PROPERTY(Id);
    PROPERTY(TargetId);
    PROPERTY(Icon);
    PROPERTY(Background);
    PROPERTY(Amount);
    PROPERTY(Cost);
    PROPERTY(HasAdCost);
    PROPERTY(IsAffordableProperty);
    COMMAND(OnPurchaseButtonClick);
}

DESCRIBE(MiniShopWindow, Window) {
    PROPERTY(NameProperty);
    PROPERTY(DescriptionProperty);
    PROPERTY(ColorProperty);
    PROPERTY(Packs);
    PROPERTY(Gold);
    COMMAND(OnCloseButtonClick);
}

DESCRIBE(BoosterMiniShopWindow, MiniShopWindow) {}

DESCRIBE(ResourceMiniShopWindow, MiniShopWindow) {}

MiniShopPackItem::MiniShopPackItem(const MiniShopPackDesignDef& design, Ref<ShopPackDef> pack)
    : Pack(std::move(pack)),
      Icon(design.Icon),
      Background(design.Background),
      Amount(Pack->Amount.Get()),
      Cost(Pack->Cost.Get()),
      HasAdCost(!Pack->AdPlacementId.empty()) {}

// Built from what the item shows: icon "pack", amount 5 and cost 100 give "pack-5-100". Two packs
// equal in all three would share an id, and so a tween target.
std::string MiniShopPackItem::Id() const {
    return fmt::format("{}-{}-{}", Icon, Amount, Cost);
}

MiniShopWindow::MiniShopWindow(std::string purchaseContext)
    : Window("UI/MiniShopWindow/MiniShopWindow"), _purchaseContext(std::move(purchaseContext)) {}

void MiniShopWindow::Setup() {
    // Throws for a resource without a definition, before anything is filled in.
    const Product product = GetProduct();
    NameProperty->SetValue(_localization->Localize(product.Name));
    DescriptionProperty->SetValue(product.Description);
    Gold = _shop->Currency();
    for (const Ref<ShopPackDef>& pack : product.Packs) {
        // Offers are filtered once, here. A pack whose advert becomes available later does not
        // join an open window.
        if (!IsOnOffer(*pack))
            continue;
        const auto item = New<MiniShopPackItem>(*product.Design, pack);
        item->PurchaseButtonClicked.Subscribe(this, &MiniShopWindow::OnItemPurchaseButtonClick);
        Packs->Add(item);
        if (item->HasAdCost)
            _ads->SendIncreasedAdPlacementView(pack->AdPlacementId);
    }
    // The subscription below reports only later changes, so the first state has to be set by hand,
    // after the packs are added.
    UpdateAffordable();
    Gold->AmountProperty->OnChange.Subscribe(this, &MiniShopWindow::UpdateAffordable);
    Window::Setup();
}

// An advert pack counts as affordable whatever the player's gold; the others are checked again at
// each change of the gold.
void MiniShopWindow::UpdateAffordable() {
    for (const Ref<MiniShopPackItem>& item : *Packs)
        item->IsAffordableProperty->SetValue(item->HasAdCost || _shop->CanPurchaseShopPack(*item->Pack));
}

// An advert pack needs an available advert, and a restriction, where there is one, must pass for
// either kind of pack.
bool MiniShopWindow::IsOnOffer(const ShopPackDef& pack) {
    return (pack.AdPlacementId.empty() || _ads->IsAdAvailable(pack.AdPlacementId, false)) &&
           (!pack.Restriction || pack.Restriction->IsPasses());
}

Task<> MiniShopWindow::OnItemPurchaseButtonClick(Ref<MiniShopPackItem> item) {
    // The exchange sets the flag and returns its old value, so a second click during an animation
    // or an advert stops here. It leaves before the guard below exists, and thus cannot clear the
    // flag of the purchase under way.
    if (IsDestroyed() || std::exchange(_isPurchasing, true))
        co_return;
    const Finally always([this] { _isPurchasing = false; });
    // False means nothing was paid for: the window is still open, and neither the purchase nor the
    // callback may follow.
    if (co_await (item->HasAdCost ? TryGetAfterAdWatchingAsync(item) : TryPurchaseAsync(item))) {
        Purchase(*item, PurchaseContextOf(*item));
        _onPurchased();
    }
}

Task<bool> MiniShopWindow::TryPurchaseAsync(Ref<MiniShopPackItem> item) {
    if (!_shop->CanPurchaseShopPack(*item->Pack)) {
        // The shop stays open behind the bank, and what a purchase brings lets the pack be bought.
        _container->Create<ShowNotEnoughCoinsDialogCommand>(New<BankWindow::BankContext>(PurchaseContextOf(*item)))
            ->Execute();
        co_return false;
    }
    // The flight of coins is only for show. If it fails, the error is logged and the purchase goes
    // on. The gold itself is spent later, in Purchase.
    try {
        co_await _container->Create<ResourceFlowOperation>()
            ->Initialize(this)
            .SetEffectKey("ResourceEffects/Coin")
            .SetResources(Gold->DisplayAmountProperty, nullptr, item->Cost)
            .SetSource("MiniShopWindow/Gold/Icon")
            .SetTarget(item->TargetId())
            .SetDefaultDuration()
            .RunAsync();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    co_await DestroyAsync();
    co_return true;
}

Task<bool> MiniShopWindow::TryGetAfterAdWatchingAsync(Ref<MiniShopPackItem> item) {
    const std::optional<AdOutcome> outcome = co_await _ads->ShowAdAsync(item->Pack->AdPlacementId, false);
    // No outcome, or an advert not watched, gives nothing and leaves the window open for another
    // try.
    if (!outcome || !outcome->IsViewed())
        co_return false;
    co_await DestroyAsync();
    co_return true;
}

// For the product context "Energy" and an amount of 5, the parts after the opener's context are
// "MiniShop.Energy" and "5".
std::string MiniShopWindow::PurchaseContextOf(const MiniShopPackItem& item) const {
    return CombinedContextUtilities::CombineContext(_purchaseContext, "MiniShop." + GetProduct().Context,
                                                    std::to_string(item.Amount));
}

// The booster's definition serves as the design too, so its icon and background are the same for
// each pack.
MiniShopWindow::Product BoosterMiniShopWindow::GetProduct() const {
    return {EnumName(_booster->Type), _booster->Name, _booster->Description, _booster, _booster->HardPack};
}

void BoosterMiniShopWindow::Purchase(const MiniShopPackItem& item, const std::string& context) {
    _shop->PurchaseBooster(*_booster, *item.Pack, context);
}

// Looked up at each call; a missing definition throws instead of returning null, so callers can
// use the result directly.
Ref<ResourceDef> ResourceMiniShopWindow::Resource() const {
    if (const Ref<ResourceDef> resource = _gameDef->Resources->Find(_type))
        return resource;
    throw std::out_of_range("The resource " + EnumName(_type) + " has no definition, so it cannot be sold");
}

MiniShopWindow::Product ResourceMiniShopWindow::GetProduct() const {
    const Ref<ResourceDef> resource = Resource();
    return {EnumName(_type), resource->Name, resource->Description, resource, resource->Packs};
}

void ResourceMiniShopWindow::Purchase(const MiniShopPackItem& item, const std::string& context) {
    // The resource is already added when the drop effects start, so they only show the result.
    const RewardResultList results{_shop->PurchaseResource(*Resource(), *item.Pack, item.HasAdCost, context)};
    _commands->Execute<PlayRewardsDropEffectsCommand>(results);
}

} // namespace TansyBrook
