// The window of a special or chain album: the Mall opened on the album's one offer, which it sells through the offer
// event, with the room decoration the album brings.
#pragma once

#include <optional>
#include <string>

#include "liveops/mall/collection_set_offer_page.h"
#include "liveops/mall/mall_window.h"
#include "liveops/offers/offer_event_window.h"

namespace TansyBrook {

class CollectionSetOfferItem;
class CollectionSetOfferItemsFactory;
class CommandExecutor;
class IAnalyticsService;
class IEventsController;
class IMainScreenElementsSource;
class ITimeProvider;
class IWindowsService;
class OfferEventData;
class OfferViewEvent;
class RewardsController;
class RewardsTracker;
class SlotsData;
struct SlotItemRewardDef;
struct SpecialAlbumOfferEventDef;
enum class CompleteEventFailReason;

class SpecialAlbumMallWindow;

/// The album's offer: the set's pictures and price with the album's own title, description and decoration.
class SpecialAlbumCollectionSetOfferPage final : public CollectionSetOfferPage {
    DESCRIBED(SpecialAlbumCollectionSetOfferPage);

public:
    SpecialAlbumCollectionSetOfferPage(Ref<SpecialAlbumOfferEventDef> definition, Ref<CollectionSetOfferItem> offer,
                                       const Ref<SpecialAlbumMallWindow>& window);

    std::string PrefabPath() const override;

    /// Buys through the album's offer event, not straight from the store.
    void OnOfferPurchaseButtonClick();
    Task<> OnDecorPreviewButtonClick();

    const std::string TitleKey;
    const std::string DescriptionKey;
    /// The offer icon of the decoration item the product gives; empty when it gives none.
    std::string DecorIcon() const;

private:
    Inject<SlotsData> _slots;
    const Ref<SpecialAlbumOfferEventDef> _definition;
    const Weak<SpecialAlbumMallWindow> _window;
};

/// The Mall on the album's offer alone. Bought, the rewards fly and the decoration is offered for its slot at once; a
/// failure says why and leaves the window open. A chain album whose time is over shows its last-chance face, and
/// closing it asks first whether to let the album go for good.
class SpecialAlbumMallWindow final : public MallWindow, public IOfferEventWindow {
    DESCRIBED(SpecialAlbumMallWindow);

public:
    static constexpr char NoInternetCode[] = "SAMW";
    static constexpr char LastChancePlacement[] = "alert";

    SpecialAlbumMallWindow(Ref<OfferEventData> eventData, bool isOpenedAutomatically, std::string context);

    Task<OfferEventWindowResult> UntilResult() override { return _result.UntilResult(); }
    /// Whether the set is still for sale; a window without it is not shown and answers `Closed`.
    bool HasOffer() const { return _offerItem != nullptr; }

    /// The close button: at once, or, on the last-chance face, once the player confirms.
    void OnCloseButtonClick() override;
    /// Closes at once, answering `Closed`.
    void CloseWindow();
    void Dispose() override;

    void NotifyOfferPurchaseButtonClick();
    Task<> NotifyPreviewDecor();

    bool ShowLastChance() const { return ShowLastChanceProperty->GetValue(); }
    const Ref<Property<bool>> ShowLastChanceProperty = New<Property<bool>>(false);
    /// The offer's own, so the countdown follows any change of its end.
    const Ref<Property<int>> EndTimeProperty;

    const Ref<SlotItemRewardDef>& SlotItemReward() const { return _slotItemReward; }

private:
    /// Throws for an event that is no special album.
    void Setup() override;
    Task<> SendViewWhenDestroyed();
    /// Whether the album is still on the running list, neither let go nor sold by another window meanwhile.
    bool IsEventRunning() const;
    /// One question at a time, however often the close button is pressed while it is asked.
    Task<> AskLastChance();
    Task<> OnPurchased();
    Task<> OnPurchaseFailed(CompleteEventFailReason reason);
    void Close(OfferEventWindowResult result);

    Inject<SlotsData> _slots;
    Inject<IEventsController> _eventsController;
    Inject<IWindowsService> _windows;
    Inject<CommandExecutor> _commands;
    Inject<RewardsController> _rewards;
    Inject<IAnalyticsService> _analytics;
    Inject<CollectionSetOfferItemsFactory> _offerItems;
    Inject<IMainScreenElementsSource> _mainScreen;
    Inject<ITimeProvider> _timeProvider;
    const Ref<OfferEventData> _eventData;
    const bool _isOpenedAutomatically;
    const std::string _context;
    Ref<SpecialAlbumOfferEventDef> _definition;
    Ref<CollectionSetOfferItem> _offerItem;
    Ref<SlotItemRewardDef> _slotItemReward;
    Ref<SpecialAlbumCollectionSetOfferPage> _offerPage;
    Ref<OfferViewEvent> _viewEvent;
    Ref<RewardsTracker> _tracker;
    OfferEventWindowStateController _result;
    bool _isPurchased = false;
    bool _isAskingLastChance = false;
};

/// Opens the window of a running special or chain album, created and shown. An album whose set the player owns opens
/// nothing, and its window answers `Closed` at once.
Task<Ref<IOfferEventWindow>> ShowSpecialAlbumWindow(Ref<IWindowsService> windows, Ref<OfferEventData> offerEvent,
                                                    bool isOpenedAutomatically, std::string context);

} // namespace TansyBrook
