/*
 * Sells the no-ads product through the store and plays what follows a purchase. Setup finds the
 * offer and its product, fills in the price and rewards and prepares the view event, which the
 * click handler later marks with the outcome. Two flags, one for a purchase under way and one for
 * a purchase made, decide whether clicks count and who gives the window's result. That result
 * matters to callers: the command at the end keeps the picture paused until it comes.
 */
#include "liveops/noads/no_ads_offer_window.h"

#include <stdexcept>

#include "analytics/analytics_service.h"
#include "analytics/events/offer_events.h"
#include "core/logging/log.h"
#include "defs/records/in_apps_def.h"
#include "liveops/events/events_controller.h"
#include "liveops/noads/no_ads_offer.h"
#include "model/liveops/events_data.h"
#include "model/liveops/offer_event_data.h"
#include "monetisation/in_apps/in_apps_controller.h"
#include "monetisation/in_apps/product_metadata_utils.h"
#include "notices/purchase_result_windows.h"
#include "notices/simple_notices.h"
#include "painting/gameplay/core_gameplay.h"
#include "rewards/basic_reward_screen.h"
#include "runtime/types/describe.h"
#include "runtime/types/type_id.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

namespace {

// Seconds between completing the event and starting the piñata's animation.
constexpr double CelebrationDelay = 0.25;

} // namespace

DESCRIBE(NoAdsOfferWindowRewardItem, Context) {
    PROPERTY(Amount);
    PROPERTY(IconPath);
}

DESCRIBE(NoAdsOfferWindow, Window) {
    PROPERTY(Cost);
    PROPERTY(Rewards);
    PROPERTY(ExplodePiniataAnimation);
    COMMAND(OnPurchaseClick);
    COMMAND(OnCloseButtonClick);
}

DESCRIBE(NoAdsPiniataWindow, Window) {}

NoAdsOfferWindow::NoAdsOfferWindow(std::string eventId, bool isOpenedAutomatically, std::string context)
    : OfferEventWindowBase(TemplatePath, true),
      _eventId(std::move(eventId)),
      _isOpenedAutomatically(isOpenedAutomatically),
      _context(std::move(context)) {}

// The offer's id is read for the other constructor before the body moves the offer into
// _eventData. With that field set, Setup skips its search among the running events.
NoAdsOfferWindow::NoAdsOfferWindow(Ref<OfferEventData> offer, bool isOpenedAutomatically, std::string context)
    : NoAdsOfferWindow(offer->RecordDef()->Id, isOpenedAutomatically, std::move(context)) {
    _eventData = std::move(offer);
}

void NoAdsOfferWindow::Setup() {
    OfferEventWindowBase::Setup();
    if (!_eventData)
        _eventData = _eventsData->FindEvent(_eventId).As<OfferEventData>();
    if (!_eventData)
        throw std::runtime_error("The no-ads offer " + _eventId + " is not running");
    _productId = _eventData->Def()->ProductId;
    _noAdsProductDef = _inApps->FindProductById(_productId);
    if (!_noAdsProductDef)
        throw std::runtime_error("The no-ads offer " + _eventId + " sells " + _productId + ", which is no product");
    Cost = ProductMetadataUtils::GetCost(_inApps->GetProductMetadata(*_noAdsProductDef));
    CreateRewards();
    _viewEvent = New<OfferViewEvent>(_eventId, _isOpenedAutomatically ? OfferOpenType::Auto : OfferOpenType::Manual,
                                     _context, _productId, false, _eventData->PopupCounter());
    // The event is sent only at destruction, so SetSuccessful or SetFailed called in the meantime
    // still reach it. A failed try followed by a good one marks the same event twice.
    SendViewWhenDestroyed(_analytics.Get(), _viewEvent);
}

void NoAdsOfferWindow::CreateRewards() {
    for (const Ref<RewardDef>& reward : _noAdsProductDef->Rewards) {
        // The reward's own icon wins over the default path for its kind. When both are empty the
        // error is logged and the item is still added, so the player sees the amount without a
        // sprite.
        std::string icon = reward->Icon.empty() ? reward->DefaultIconPath() : reward->Icon;
        if (const RewardDef& kind = *reward; icon.empty())
            Log::Error("Failed to find an icon for " + ShortTypeName(typeid(kind)));
        Rewards->Add(New<NoAdsOfferWindowRewardItem>(reward->Amount(), std::move(icon)));
    }
}

Task<> NoAdsOfferWindow::OnPurchaseClick() {
    if (_isPurchaseProcessing || _isPurchased)
        co_return;
    _isPurchaseProcessing = true;
    // Clears the flag on a normal end and on a throw alike, which lets the player try again after
    // a failure. After a success _isPurchased has been set by then, so there is no gap in which a
    // second purchase could start.
    const Finally done([this] { _isPurchaseProcessing = false; });
    try {
        const PurchaseResult result = co_await _inApps->PurchaseAsync(_noAdsProductDef, _eventId);
        if (result.IsSucceeded) {
            _viewEvent->SetSuccessful(_productId);
            co_await Celebrate();
        } else if (result.FailReason == FailReasonType::NoInternet) {
            _viewEvent->SetFailed(_productId);
            _windows->GetScreen<NoInternetWindow>(NoInternetCode)->Activate();
        } else {
            _viewEvent->SetFailed(_productId);
            _windows->GetScreen<PurchaseFailedWindow>()->Activate();
        }
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<> NoAdsOfferWindow::Celebrate() {
    // Set before the first wait: from here on the close button does nothing and Dispose leaves the
    // result to this task.
    _isPurchased = true;
    // The store's notice of the purchase has completed the offer already, unless it came from elsewhere.
    Log::Guard([this] { _eventsController->CompleteEvent(_eventId); });
    try {
        co_await Delay(CelebrationDelay);
        co_await ExplodePiniataAnimation->AnimateAsync();
        const auto piniata = _windows->GetScreen<NoAdsPiniataWindow>();
        co_await piniata->CreateActivateAndWaitWhileBecameVisible();
        piniata->Destroy();

        const auto rewards = _windows->GetScreen<BasicRewardScreen>(_noAdsProductDef->Rewards);
        rewards->SwitchToStackableTemplate();
        co_await rewards->CreateAndActivateAsync();
        rewards->OnClaimRewards.Subscribe(this, [this] { Destroy(); });
        co_await rewards->WhileVisible();
        rewards->OnClaimRewards.UnsubscribeAll(this);
        SetResult(OfferEventWindowResult::Purchased);
    } catch (const std::exception& error) {
        Log::Exception(error);
        // Dispose gives no result once the product is bought, so without this line a failed
        // celebration would leave the callers waiting for ever.
        SetResult(OfferEventWindowResult::Unknown);
    }
}

void NoAdsOfferWindow::OnCloseButtonClick() {
    if (_isPurchaseProcessing || _isPurchased)
        return;
    Destroy();
    SetResult(OfferEventWindowResult::Closed);
}

void NoAdsOfferWindow::Dispose() {
    OfferEventWindowBase::Dispose();
    Rewards->Clear();
}

std::optional<OfferEventWindowResult> NoAdsOfferWindow::ResultOnDispose() const {
    // An empty result tells the base Dispose to set none, since Celebrate will answer. An unbought
    // window answers Closed whatever tears it down.
    if (_isPurchased)
        return std::nullopt;
    return OfferEventWindowResult::Closed;
}

Task<Ref<IOfferEventWindow>> ShowNoAdsOfferWindow(Ref<IWindowsService> windows, Ref<OfferEventData> offerEvent,
                                                  bool isOpenedAutomatically, std::string context) {
    // Passes the record id and not the offer itself, so Setup looks it up again and throws if the
    // offer has stopped running since the caller picked it.
    const auto window =
        windows->GetScreen<NoAdsOfferWindow>(offerEvent->RecordDef()->Id, isOpenedAutomatically, std::move(context));
    co_await window->CreateAndActivateAsync();
    co_return window;
}

Task<> ShowNoAdsOfferCommand::Execute() {
    try {
        Ref<OfferEventData> offer;
        for (const Ref<OfferEventData>& running : _eventsController->GetEvents<OfferEventData>()) {
            // The first running no-ads offer is taken and later ones are ignored.
            if (running->Def().Is<NoAdsOfferEventDef>()) {
                offer = running;
                break;
            }
        }
        if (!offer)
            co_return;
        // Pauses only once an offer is found, so the early return above has nothing to undo. The
        // guard below resumes the picture whether the window answers or fails to open.
        _gameplay->SetPaused(true);
        const Finally resume([this] { _gameplay->SetPaused(false); });
        const Ref<IOfferEventWindow> window = co_await ShowNoAdsOfferWindow(_windows.Get(), offer, false, OpenedFrom);
        co_await window->UntilResult();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace TansyBrook
