/*
 * Puts together the pictures store's page: two loot boxes, an optional lucky painting, cards for
 * the picture sets and the subscription banner. Setup makes the parts from the store's offers and
 * then subscribes to the level collection and the subscription, whose changes refresh the boxes,
 * the painting and the banner. A tap on a set card opens a further page in the same window.
 * Dispose undoes the subscriptions and lets go of the cards, which outlive the page.
 */
#include "liveops/mall/mall_window_pictures_page.h"

#include "catalogue/collections/levels_collection_controller.h"
#include "catalogue/collections/levels_collection_data.h"
#include "core/commands/command_executor.h"
#include "defs/ab_tests/ab_tests_data.h"
#include "defs/catalogue/levels_collection_def.h"
#include "defs/mall/mall_def.h"
#include "features/loot_boxes/loot_box_item.h"
#include "features/lucky_painting/lucky_painting_offer_item.h"
#include "liveops/mall/collection_set_offer_item.h"
#include "liveops/mall/collection_set_offer_items_factory.h"
#include "liveops/mall/collection_set_offer_page.h"
#include "liveops/mall/mall_window.h"
#include "liveops/subscription/subscription_controller.h"
#include "liveops/subscription/subscription_window.h"
#include "model/liveops/subscription_data.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "ui/flow/tween_target.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE(MallWindowPicturesPage, MallStoreWindowPage) {
    PROPERTY(PaidLootBox);
    PROPERTY(FreeLootBox);
    PROPERTY(LuckyPainting);
    COMPUTED("HasLuckyPainting", static_cast<bool>(self.LuckyPainting()));
    PROPERTY(ShowLevelsSetOffer);
    PROPERTY(Collections);
    PROPERTY(PicturesStorePlaySlideAnimation);
    PROPERTY(ScrollItemProperty);
    PROPERTY(SubscriptionBannerAvailableProperty);
    COMMAND(OnLevelsSetOfferButtonClick);
    COMMAND(OnSubscriptionButtonClick);
}

namespace {

constexpr char PaidLootBoxId[] = "LevelsForCoins";
constexpr char FreeLootBoxId[] = "FreeLevels";

} // namespace

// The base class is initialised before the member, so it gets a copy of the reference and the move
// comes last.
MallWindowPicturesPage::MallWindowPicturesPage(Ref<PicturesStoreDef> store, const Ref<MallWindow>& window)
    : MallStoreWindowPage(store, window), _store(std::move(store)) {}

void MallWindowPicturesPage::Setup() {
    MallStoreWindowPage::Setup();
    _paidLootBox = _container->Create<LootBoxItem>(PaidLootBoxId, OpenContext);
    _freeLootBox = _container->Create<LootBoxItem>(FreeLootBoxId, OpenContext);
    _showLevelsSetOffer = CheckLevelsSetOfferAllowed();
    InitLuckyPainting();
    InitCollections();
    // Sets the banner's first value; the subscriptions below report later changes.
    UpdateSubscription();
    // Subscribed after the boxes are made, because UpdateAvailability uses both without a check.
    _levels->OnChange.Subscribe(this, &MallWindowPicturesPage::UpdateAvailability);
    _subscriptionData->HasSubscriptionProperty->OnChange.Subscribe(this, &MallWindowPicturesPage::UpdateSubscription);
    _subscriptionData->SubscriptionCanceledProperty->OnChange.Subscribe(this,
                                                                        &MallWindowPicturesPage::UpdateSubscription);
}

std::string MallWindowPicturesPage::PrefabPath() const {
    // The experiment picks the template here, in place of the one the store's definition names.
    return AbTestsData::ENERGY() ? "UI/MallWindow/PicturesStoreEnergyPage" : "UI/MallWindow/PicturesStorePage";
}

void MallWindowPicturesPage::Navigate(const std::string& navigationPath) {
    NavigateAsync(navigationPath);
}

Task<> MallWindowPicturesPage::NavigateAsync(std::string navigationPath) {
    // The scroll targets belong to the template, so they can be looked up once its instance
    // exists. An empty path, as given on a tap or on back, clears the target.
    co_await WaitForCreation();
    ScrollItemProperty->SetValue(navigationPath.empty() ? nullptr : TweenTarget::Get(navigationPath));
}

// The offer needs enough uncollected levels to fill every choice. With a ChooseFromCount of 3 and
// a SetSize of 5 it takes 15: 15 levels left allow it, 14 do not. Without the feature or its offer
// the answer is no.
bool MallWindowPicturesPage::CheckLevelsSetOfferAllowed() const {
    const Ref<EmptyCollectionFeatureDef> feature = _collections->Def()->EmptyCollectionFeatureDef;
    const Ref<LevelsSetOfferDef> offer = feature ? feature->LevelsSetOfferDef : nullptr;
    if (!offer)
        return false;
    // Widened before multiplying, so the product is not worked out in a narrower type.
    const ptrdiff_t needed = static_cast<ptrdiff_t>(offer->ChooseFromCount) * offer->SetSize;
    return std::ssize(_levels->GetAllNotCollectedLevels()) >= needed;
}

// The first lucky-painting offer is used and later ones are passed over. Without one the member
// stays empty, which the template reads as HasLuckyPainting being false.
void MallWindowPicturesPage::InitLuckyPainting() {
    for (const Ref<PictureStoreBaseOfferDef>& offer : _store->Offers) {
        if (const auto lucky = offer.As<LuckyPaintingOfferDef>()) {
            _luckyPainting = _container->Create<LuckyPaintingOfferItem>(lucky, OpenContext);
            return;
        }
    }
}

void MallWindowPicturesPage::InitCollections() {
    // The offers' restrictions are not asked here: a set is listed until it is bought.
    for (const Ref<PictureStoreBaseOfferDef>& offer : _store->Offers) {
        const auto set = offer.As<CollectionSetOfferDef>();
        if (!set || set->SkipMall)
            continue;
        // The factory may give no card for a set, and such a set is left out.
        if (const Ref<CollectionSetOfferItem> item = _offers->Create(
                set, true,
                CollectionSetOfferItem::ClickCallback(this, &MallWindowPicturesPage::HandleCollectionSetItemClick)))
            Collections->Add(item);
        if (Collections->HasItems())
            PicturesStorePlaySlideAnimation = true;
    }
}

void MallWindowPicturesPage::HandleCollectionSetItemClick(const Ref<CollectionSetOfferItem>& item) {
    if (const Ref<MallWindow> window = ParentWindow())
        window->OpenPage(_container->Create<CollectionSetOfferPage>(item, window), {}, true);
}

void MallWindowPicturesPage::OnLevelsSetOfferButtonClick() {
    // TODO(liveops/levels_set): run OpenLevelsSetCreationWindowCommand(false, "mall")
}

Task<> MallWindowPicturesPage::OnSubscriptionButtonClick() {
    co_await _windows->GetScreen<SubscriptionWindow>(false, "picture_shop")->CreateAndActivateAsync();
}

// Runs on each change of the level collection. The levels-set button is not decided again here.
void MallWindowPicturesPage::UpdateAvailability() {
    _paidLootBox->UpdateAvailability();
    _freeLootBox->UpdateAvailability();
    if (_luckyPainting)
        _luckyPainting->UpdateAvailability();
}

void MallWindowPicturesPage::UpdateSubscription() {
    SubscriptionBannerAvailableProperty->SetValue(_subscription->IsSubscriptionMallBannerAvailable());
}

void MallWindowPicturesPage::DisposeCollections() {
    // The cards stay in the factory for the next page.
    for (const Ref<CollectionSetOfferItem>& item : *Collections)
        item->SetClickCallback({});
    Collections->Clear();
}

void MallWindowPicturesPage::Dispose() {
    MallStoreWindowPage::Dispose();
    // Unsubscribed before the boxes are disposed, so that no later change reaches them through
    // this page.
    _levels->OnChange.UnsubscribeAll(this);
    _subscriptionData->HasSubscriptionProperty->OnChange.UnsubscribeAll(this);
    _subscriptionData->SubscriptionCanceledProperty->OnChange.UnsubscribeAll(this);
    // The boxes are missing if the page is disposed before Setup has run.
    if (_freeLootBox)
        _freeLootBox->Dispose();
    if (_paidLootBox)
        _paidLootBox->Dispose();
    DisposeCollections();
}

} // namespace TansyBrook
