/*
 * Decides whether an offer's pop-up is due and opens the window that fits the offer's kind. The
 * two tasks check that the store is ready, pick offers from the events controller, test whether
 * they are due, then count the showing, open the window and wait for its answer. The graph action
 * runs the single-offer task and finishes afterwards. Errors travel up as exceptions to the tasks
 * and the action, which log them, so a failed window doesn't stop what waits for them.
 */
#include "liveops/offers/offer_windows.h"

#include <stdexcept>

#include "catalogue/pictures/lobby_data.h"
#include "core/logging/log.h"
#include "core/service_locator.h"
#include "core/time/time_provider.h"
#include "defs/liveops/story_book_offer_event_def.h"
#include "liveops/events/events_controller.h"
#include "liveops/noads/no_ads_offer.h"
#include "liveops/noads/no_ads_offer_window.h"
#include "liveops/offers/offer_event_window.h"
#include "liveops/story_books/story_book_window.h"
#include "model/liveops/offer_event_data.h"
#include "monetisation/in_apps/in_apps_controller.h"
#include "runtime/types/describe.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE(TryShowOfferWindowAction, FsmStateAction) {
    FIELD(OfferId);
}

namespace {

// A local static is built on first use, so an opener can be set during start-up whatever the order
// in which other statics are initialised.
OfferEventWindowOpener& GenericWindowOpener() {
    static OfferEventWindowOpener opener;
    return opener;
}

} // namespace

namespace OfferEventWindowsHelper {

Task<Ref<IOfferEventWindow>> ShowOfferWindow(Ref<OfferEventData> offerEvent, bool isOpenedAutomatically,
                                             std::string context, Ref<Container> container) {
    return ShowOfferWindow(std::move(offerEvent), isOpenedAutomatically, std::move(context),
                           container->Resolve<IWindowsService>());
}

// The order of the checks matters: no-ads and story book offers are settled before the opener is
// looked at, so a replaced opener never receives them. The references are taken by value, which
// keeps the offer and the windows service alive across the awaits.
Task<Ref<IOfferEventWindow>> ShowOfferWindow(Ref<OfferEventData> offerEvent, bool isOpenedAutomatically,
                                             std::string context, Ref<IWindowsService> windows) {
    if (offerEvent->Def().Is<NoAdsOfferEventDef>())
        co_return co_await ShowNoAdsOfferWindow(windows, offerEvent, isOpenedAutomatically, context);
    if (const auto storyBook = offerEvent->Def().As<StoryBookOfferEventDef>()) {
        const auto window = windows->GetScreen<StoryBookWindow>(storyBook, isOpenedAutomatically, context);
        co_await window->CreateAndActivateAsync();
        co_return window;
    }
    // TODO(liveops/special_albums): a SpecialAlbumOfferEventDef or a kind of it opens SpecialAlbumMallWindow(offer,
    // isOpenedAutomatically, context), created and then activated.
    if (const OfferEventWindowOpener& opener = GenericWindowOpener())
        co_return co_await opener(*windows, offerEvent, isOpenedAutomatically, context);
    // Reached only while no opener is set, since an empty std::function tests as false.
    const auto window = windows->GetScreen<GenericOfferEventWindow>(offerEvent, isOpenedAutomatically, context);
    window->Activate();
    co_return window;
}

bool CanShowOfferWindow(const OfferEventData&) {
    return true;
}

void SetGenericWindowOpener(OfferEventWindowOpener opener) {
    GenericWindowOpener() = std::move(opener);
}

} // namespace OfferEventWindowsHelper

// The offer's own rule comes first, and forcing can only add to it. For example, an offer whose
// own rule says no is due with `withForced` true if its kind forces the pop-up now, but not with
// `withForced` false.
bool IsOfferPopupDue(const OfferEventData& offerEvent, int now, bool withForced) {
    if (!OfferEventWindowsHelper::CanShowOfferWindow(offerEvent))
        return false;
    if (offerEvent.NeedToShowPopup(now))
        return true;
    if (!withForced)
        return false;
    const auto forced = offerEvent.RecordDef()->Event.As<IForcedPopupEventDef>();
    return forced && forced->ShouldForceShowPopup(now, Ref(const_cast<OfferEventData*>(&offerEvent)));
}

namespace {

/// Counts the showing first, so that a window that fails to open still counts.
Task<> ShowAndWait(Ref<OfferEventData> offerEvent, int now, std::string context, Ref<Container> container) {
    offerEvent->IncrementDisplaysCounter(now);
    const Ref<IOfferEventWindow> window =
        co_await OfferEventWindowsHelper::ShowOfferWindow(offerEvent, true, std::move(context), container);
    // Waiting for the answer is what keeps windows from piling up: the caller's loop goes on only
    // once this one has been answered. The answer itself isn't used here.
    co_await window->UntilResult();
}

} // namespace

// The catch lies outside the loop over the offers, so one that throws also ends the showing of
// those after it.
Task<> ShowOffersWindowTask::RunAsync(Any, ProgressCallback) {
    try {
        co_await ShowDueOffers();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<> ShowOffersWindowTask::ShowDueOffers() {
    if (!_inAppsController->IsReady())
        co_return;
    // Offers for other placements are just skipped, but a current picture ends the whole pass,
    // leaving later offers neither shown nor counted.
    for (const Ref<OfferEventData>& offer : _eventsController->GetEvents<OfferEventData>()) {
        if (!offer->CheckPlacement(_offerPlacement))
            continue;
        // A window before may have started a picture.
        if (_lobby->CurrentColoring)
            co_return;
        // Read afresh for each offer, because the window before may have stayed open for a long
        // while.
        const int now = _timeProvider->GetUtcTime();
        if (IsOfferPopupDue(*offer, now, true))
            co_await ShowAndWait(offer, now, "auto", _container.Get());
    }
}

Task<> ShowOfferWindowTask::RunAsync(Any, ProgressCallback) {
    try {
        co_await ShowIfDue();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<> ShowOfferWindowTask::ShowIfDue() {
    if (!_inAppsController->IsReady())
        co_return;
    for (const Ref<OfferEventData>& offer : _eventsController->GetEvents<OfferEventData>()) {
        if (offer->RecordDef()->Id != _recordId)
            continue;
        const int now = _timeProvider->GetUtcTime();
        // Unlike the pass over a whole placement, this ignores forced pop-ups, so only the offer's
        // own rule counts.
        if (IsOfferPopupDue(*offer, now, false))
            co_await ShowAndWait(offer, now, _context, _container.Get());
        // The first offer with the record's id settles the matter, due or not. If no running offer
        // has that id, the task ends without showing anything.
        co_return;
    }
}

void TryShowOfferWindowAction::OnEnter() {
    // Not awaited, so entering the state returns while the window may still be open; the state
    // ends through Finish().
    ShowAndFinish();
}

Task<> TryShowOfferWindowAction::ShowAndFinish() {
    try {
        const Ref<Container> container = ServiceLocatorHack::ActiveContainer();
        if (!container)
            throw std::runtime_error("No container to show the offer " + OfferId);
        co_await container->Create<ShowOfferWindowTask>(OfferId, std::string("auto"))->RunAsync({}, {});
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    // Placed after the catch so that it runs when the offer was shown, wasn't due or failed with
    // an exception; without it the graph would stay in this state.
    Finish();
}

} // namespace TansyBrook
