// The pictures store of the Mall: the two loot boxes, the lucky painting, the picture sets for sale, the way to a set
// of the player's own choice and the subscription's banner.
#pragma once

#include "binding/collection.h"
#include "liveops/mall/mall_pages.h"

namespace TansyBrook {

class CollectionSetOfferItem;
class CollectionSetOfferItemsFactory;
class CommandExecutor;
class ILevelsCollectionController;
class IWindowsService;
class LevelsCollectionData;
class LootBoxItem;
class LuckyPaintingOfferItem;
class SubscriptionController;
class SubscriptionData;
struct PicturesStoreDef;

/// Its template marks the places that navigation scrolls to, "PicturesStore/" and "PicturesStore/Collections", as
/// tween targets. The set cards and the levels-set button are decided once, when the page is made.
class MallWindowPicturesPage final : public MallStoreWindowPage {
public:
    /// What the boxes and the lucky painting tell analytics of where they were opened.
    static constexpr char OpenContext[] = "MallPicturesStore";

    MallWindowPicturesPage(Ref<PicturesStoreDef> store, const Ref<MallWindow>& window);

    std::string PrefabPath() const override;
    void Navigate(const std::string& navigationPath) override;

    const Ref<PicturesStoreDef>& Store() const { return _store; }
    const Ref<LootBoxItem>& PaidLootBox() const { return _paidLootBox; }
    const Ref<LootBoxItem>& FreeLootBox() const { return _freeLootBox; }
    /// None when the store has no lucky-painting offer.
    const Ref<LuckyPaintingOfferItem>& LuckyPainting() const { return _luckyPainting; }
    bool ShowLevelsSetOffer() const { return _showLevelsSetOffer; }

    void HandleCollectionSetItemClick(const Ref<CollectionSetOfferItem>& item);
    void OnLevelsSetOfferButtonClick();
    Task<> OnSubscriptionButtonClick();
    void UpdateAvailability();
    void UpdateSubscription();
    void Dispose() override;

    const Ref<Collection<CollectionSetOfferItem>> Collections = New<Collection<CollectionSetOfferItem>>();
    /// Some set card is shown, so the template slides the cards in.
    bool PicturesStorePlaySlideAnimation = false;
    /// Where the scroll view brings the page; set by navigation.
    const Ref<Property<Weak<Engine::SceneObject>>> ScrollItemProperty = New<Property<Weak<Engine::SceneObject>>>();
    const Ref<Property<bool>> SubscriptionBannerAvailableProperty = New<Property<bool>>();

private:
    void Setup() override;
    Task<> NavigateAsync(std::string navigationPath);
    bool CheckLevelsSetOfferAllowed() const;
    void InitLuckyPainting();
    void InitCollections();
    void DisposeCollections();

    Inject<Container> _container;
    Inject<CommandExecutor> _commands;
    Inject<ILevelsCollectionController> _levels;
    Inject<LevelsCollectionData> _collections;
    Inject<IWindowsService> _windows;
    Inject<CollectionSetOfferItemsFactory> _offers;
    Inject<SubscriptionData> _subscriptionData;
    Inject<SubscriptionController> _subscription;
    const Ref<PicturesStoreDef> _store;
    Ref<LootBoxItem> _paidLootBox;
    Ref<LootBoxItem> _freeLootBox;
    Ref<LuckyPaintingOfferItem> _luckyPainting;
    bool _showLevelsSetOffer = false;
};

} // namespace TansyBrook
