/*
 * Opens the Mall on a single collection set offer and carries its purchase through the offer
 * event. Setup resolves the definition, the offer and the decoration, then builds the page, whose
 * buttons call back into the window. A purchase runs from NotifyOfferPurchaseButtonClick to
 * OnPurchased or OnPurchaseFailed, with a rewards tracker attached for that span. The outcome
 * reaches waiting callers through _result, which Setup, the purchase handlers, Close and Dispose
 * set. One view event made in Setup collects the purchase outcome and is sent when the window is
 * destroyed.
 */
#include "liveops/special_albums/special_album_mall_window.h"

#include <algorithm>
#include <stdexcept>

#include "analytics/analytics_service.h"
#include "analytics/events/offer_events.h"
#include "core/commands/command_executor.h"
#include "core/logging/log.h"
#include "core/time/time_provider.h"
#include "defs/mall/mall_def.h"
#include "defs/records/in_apps_def.h"
#include "defs/rooms/slots_def.h"
#include "liveops/events/events_controller.h"
#include "liveops/mall/collection_set_offer_item.h"
#include "liveops/mall/collection_set_offer_items_factory.h"
#include "liveops/special_albums/special_album_offer.h"
#include "model/liveops/offer_event_data.h"
#include "model/mall/mall_data.h"
#include "model/rewards/rewards_controller.h"
#include "model/rewards/rewards_tracker.h"
#include "model/rooms/slots_data.h"
#include "notices/purchase_result_windows.h"
#include "notices/simple_notices.h"
#include "rewards/reward_drop_commands.h"
#include "rooms/selector/slot_upgrade_commands.h"
#include "rooms/slot_item_reward.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "ui/visibility/elements_controller.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE(SpecialAlbumCollectionSetOfferPage, CollectionSetOfferPage) {
    PROPERTY(TitleKey);
    PROPERTY(DescriptionKey);
    PROPERTY(DecorIcon);
    COMMAND(OnOfferPurchaseButtonClick);
    COMMAND(OnDecorPreviewButtonClick);
}

DESCRIBE(SpecialAlbumMallWindow, MallWindow) {
    PROPERTY(ShowLastChanceProperty);
    PROPERTY(EndTimeProperty);
    COMMAND(OnCloseButtonClick);
    COMMAND(CloseWindow);
}

namespace {

// The first decoration in reward order, or null. The page's icon and the window's preview and
// upgrade all use this same choice, so they agree on the item when a product gives several.
Ref<SlotItemRewardDef> FirstSlotItemReward(const ProductDef& product) {
    for (const Ref<RewardDef>& reward : product.Rewards) {
        if (const auto slotItem = reward.As<SlotItemRewardDef>())
            return slotItem;
    }
    return nullptr;
}

} // namespace

// Members are initialised in the order the class declares them, so both keys are copied out of
// `definition` before it is moved into _definition. Declaring _definition above the keys would
// have them read a moved-from reference.
SpecialAlbumCollectionSetOfferPage::SpecialAlbumCollectionSetOfferPage(Ref<SpecialAlbumOfferEventDef> definition,
                                                                       Ref<CollectionSetOfferItem> offer,
                                                                       const Ref<SpecialAlbumMallWindow>& window)
    : CollectionSetOfferPage(std::move(offer), window),
      TitleKey(definition->TitleKey),
      DescriptionKey(definition->DescriptionKey),
      _definition(std::move(definition)),
      _window(window) {}

std::string SpecialAlbumCollectionSetOfferPage::DecorIcon() const {
    if (const Ref<SlotItemRewardDef> reward = FirstSlotItemReward(*Offer()->ProductDef)) {
        if (const Ref<SlotItemDef> item = _slots->GetItemDef(reward->ItemId))
            return item->OfferIcon;
    }
    // Reached also when the product gives an item for which the slots have no definition.
    return {};
}

std::string SpecialAlbumCollectionSetOfferPage::PrefabPath() const {
    return _definition->WindowPage;
}

void SpecialAlbumCollectionSetOfferPage::OnOfferPurchaseButtonClick() {
    // The page keeps only a weak link to the window, which itself holds the page, so the window
    // has to be alive when this command runs.
    _window->NotifyOfferPurchaseButtonClick();
}

Task<> SpecialAlbumCollectionSetOfferPage::OnDecorPreviewButtonClick() {
    co_await _window->NotifyPreviewDecor();
}

// EndTimeProperty is declared before _eventData and therefore reads the parameter before it is
// moved away; the two declarations must keep that order.
SpecialAlbumMallWindow::SpecialAlbumMallWindow(Ref<OfferEventData> eventData, bool isOpenedAutomatically,
                                               std::string context)
    : EndTimeProperty(eventData->EndTimeProperty),
      _eventData(std::move(eventData)),
      _isOpenedAutomatically(isOpenedAutomatically),
      _context(std::move(context)) {}

void SpecialAlbumMallWindow::Setup() {
    _definition = _eventData->Def().As<SpecialAlbumOfferEventDef>();
    if (!_definition)
        throw std::runtime_error("Unknown event def type: " + _eventData->Def()->ClassName());
    SetTemplatePath(_definition->Window);
    // A definition without the forced pop-up interface casts to null and gives false. A chain
    // album gives true once its end time is -1. The value is taken once here, so an open window
    // keeps the face it started with even if the time runs out meanwhile.
    const auto forced = _eventData->Def().As<IForcedPopupEventDef>();
    ShowLastChanceProperty->SetValue(forced && forced->ShouldForceShowPopup(_timeProvider->GetUtcTime(), _eventData));
    MallWindow::Setup();

    const Ref<PicturesStoreDef> store = _mallData->Def().PicturesStore();
    // A missing store and a product the store does not list both end in a null offer, and
    // _offerItem then stays null, which is what HasOffer reports.
    if (const Ref<CollectionSetOfferDef> offer =
            store ? store->FindCollectionSetOffer(_definition->ProductId) : nullptr)
        _offerItem = _offerItems->Create(offer, true);
    if (!_offerItem) {
        // The set is the player's already, or the pictures store does not sell it: there is nothing to show.
        _result.SetResult(OfferEventWindowResult::Closed);
        return;
    }
    _slotItemReward = FirstSlotItemReward(*_offerItem->ProductDef);
    _offerPage = _container->Create<SpecialAlbumCollectionSetOfferPage>(_definition, _offerItem, Ref(this));
    OpenPage(_offerPage, {}, true);

    // Made after the early return above, so a window with nothing to sell sends no view. On the
    // last-chance face the placement is "alert" whatever context the caller passed.
    _viewEvent = New<OfferViewEvent>(_eventData->RecordDef()->Id,
                                     _isOpenedAutomatically ? OfferOpenType::Auto : OfferOpenType::Manual,
                                     ShowLastChance() ? LastChancePlacement : _context, _definition->ProductId,
                                     _eventData->IsDurationExpired(), _eventData->PopupCounter());
    // Not awaited: it stays suspended until the window is destroyed, while Setup returns at once.
    SendViewWhenDestroyed();
}

Task<> SpecialAlbumMallWindow::SendViewWhenDestroyed() {
    co_await UntilDestroyed();
    // Sent this late so that the purchase handlers can still mark the event as successful or
    // failed; a window closed without a purchase sends it unmarked.
    _analytics->SendEvent(_viewEvent);
}

void SpecialAlbumMallWindow::NotifyOfferPurchaseButtonClick() {
    // Let go or sold from another window meanwhile, the album is for sale no more.
    if (!IsEventRunning()) {
        Close(OfferEventWindowResult::Closed);
        return;
    }
    // A fresh tracker for each attempt, attached before the event is completed so that it is
    // listening when the rewards are given. Both callbacks and the catch below detach it again; a
    // new way out of the purchase must do the same.
    _tracker = New<RewardsTracker>();
    _rewards->AddTracker(_tracker);
    try {
        _eventsController->TryCompleteEvent(
            _eventData->RecordDef()->Id,
            CompleteEventCallback(this, [this](Ref<ICompleteEventResult>) { OnPurchased(); }),
            CompleteEventFailCallback(this, [this](CompleteEventFailReason reason) { OnPurchaseFailed(reason); }));
    } catch (...) {
        _rewards->RemoveTracker(_tracker);
        // Those waiting on the window get the exception through the result, and the caller of the
        // button gets it through the rethrow.
        _result.SetException(std::current_exception());
        throw;
    }
}

Task<> SpecialAlbumMallWindow::OnPurchased() {
    // Raised before the first await, because the window can be disposed during any of the waits
    // below and Dispose reads this flag to choose its answer.
    _isPurchased = true;
    // Detaching stops the recording, but the tracker object stays in _tracker, and its results
    // feed the reward flights below.
    _rewards->RemoveTracker(_tracker);
    _viewEvent->SetSuccessful(_definition->ProductId);
    try {
        // Hidden and not yet destroyed, since the steps below still use the window's services and
        // fields. They run strictly in turn: the success window until it is dismissed, the reward
        // flights, then the slot upgrade.
        HideUntilDestroy();
        const auto succeeded =
            _windows->GetScreen<PurchaseSucceedWindow>(New<CollectionSetOfferPurchaseItem>(_offerItem));
        co_await succeeded->SetActiveAsync(true);
        co_await succeeded->WhileActive();
        co_await _commands->ExecuteAsync<PlayRewardsDropEffectsCommand>(_tracker->RewardResults);
        if (_slotItemReward) {
            // Both the slot and the item definition have to be found, otherwise the upgrade is
            // skipped and the purchase still ends normally.
            const Ref<SlotData> slot = _slots->GetSlotByItemId(_slotItemReward->ItemId);
            if (const Ref<SlotItemDef> item = _slots->GetItemDef(_slotItemReward->ItemId); slot && item)
                co_await _commands->ExecuteAsync<StartSlotUpgradingCommand>(slot, item, true);
        }
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    // Bought is bought, whatever went wrong in showing it, so that those who wait for the window go on.
    Close(OfferEventWindowResult::Purchased);
}

// Leaves the window standing for another attempt, so there is no call to Close here.
Task<> SpecialAlbumMallWindow::OnPurchaseFailed(CompleteEventFailReason reason) {
    _rewards->RemoveTracker(_tracker);
    _viewEvent->SetFailed(_definition->ProductId);
    try {
        co_await ShowOfferPurchaseFailure(_windows.Get(), reason, NoInternetCode, _eventData->RecordDef()->Icon);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    // Given only after the notice has run its course, or has failed and been logged, so those who
    // wait do not go on underneath it.
    _result.SetResult(OfferEventWindowResult::Failed);
}

Task<> SpecialAlbumMallWindow::NotifyPreviewDecor() {
    if (!_slotItemReward)
        co_return;
    const Ref<SlotData> slot = _slots->GetSlotByItemId(_slotItemReward->ItemId);
    const Ref<SlotItemDef> item = _slots->GetItemDef(_slotItemReward->ItemId);
    if (!slot || !item)
        co_return;
    // Held to the end of the method, so interactions stay locked while the window hides, the
    // preview runs and the window comes back.
    const InteractionsLockedScope locked = LockScope();
    // Declared outside the `if` so that the main screen's elements keep their changed visibility
    // through the preview; a scope declared inside it would end before the preview began. It stays
    // empty when there are no elements.
    ChangeVisibilityScope hidden;
    if (const Ref<ElementsController> elements = _mainScreen->OpenMainScreenElements())
        hidden = ChangeVisibilityScope(MainScreenElementType::None, MainScreenElementType::All, elements);
    co_await SetActiveAsync(false);
    co_await _commands->ExecuteAsync<PreviewSlotCommand>(slot, item);
    co_await SetActiveAsync(true);
}

bool SpecialAlbumMallWindow::IsEventRunning() const {
    // Kept in a local so that the search result and end() belong to the same vector.
    const std::vector<Ref<IEventData>> running = _eventsController->RunningEvents();
    return std::ranges::find(running, Ref<IEventData>(_eventData)) != running.end();
}

void SpecialAlbumMallWindow::OnCloseButtonClick() {
    if (_isAskingLastChance)
        return;
    // An album that another window has let go or sold meanwhile has nothing left to ask about.
    if (ShowLastChance() && IsEventRunning())
        AskLastChance();
    else
        Close(OfferEventWindowResult::Closed);
}

Task<> SpecialAlbumMallWindow::AskLastChance() {
    // Raised before the first await, so a second press of the close button already finds it.
    _isAskingLastChance = true;
    LastChanceWindowResult answer = LastChanceWindowResult::Unknown;
    {
        // Lowers the flag when the inner block ends, also by an exception from the question.
        // Without that, OnCloseButtonClick would ignore every later press.
        const Finally asked([this] { _isAskingLastChance = false; });
        answer = co_await _windows->GetScreen<LastChanceWindow>()->Show();
    }
    // Any answer but Close, the initial Unknown included, keeps the album and leaves the window
    // open.
    if (answer != LastChanceWindowResult::Close)
        co_return;
    // Asked again because the event may have ended while the player was deciding; it is expired
    // only if it still runs, and the window closes either way.
    if (IsEventRunning())
        _eventsController->ExpireEvent(_eventData->RecordDef()->Id);
    Close(OfferEventWindowResult::Closed);
}

void SpecialAlbumMallWindow::CloseWindow() {
    Close(OfferEventWindowResult::Closed);
}

void SpecialAlbumMallWindow::Close(OfferEventWindowResult result) {
    // The result goes in before Destroy, because Dispose gives one of its own that knows only
    // Purchased and Closed.
    _result.SetResult(result);
    Destroy();
}

void SpecialAlbumMallWindow::Dispose() {
    MallWindow::Dispose();
    // There is no page when Setup found no offer or threw before making it.
    if (_offerPage)
        _offerPage->Dispose();
    // Whatever takes the window away after the purchase, such as the flights clearing the windows, it was bought.
    _result.SetResult(_isPurchased ? OfferEventWindowResult::Purchased : OfferEventWindowResult::Closed);
}

Task<Ref<IOfferEventWindow>> ShowSpecialAlbumWindow(Ref<IWindowsService> windows, Ref<OfferEventData> offerEvent,
                                                    bool isOpenedAutomatically, std::string context) {
    const auto window =
        windows->GetScreen<SpecialAlbumMallWindow>(offerEvent, isOpenedAutomatically, std::move(context));
    // Relies on GetScreen having run Setup, the one place that fills the offer. The destroyed
    // window is still returned, so the caller can await its result as with any other.
    if (!window->HasOffer()) {
        window->Destroy();
        co_return window;
    }
    co_await window->CreateAndActivateAsync();
    co_return window;
}

} // namespace TansyBrook
