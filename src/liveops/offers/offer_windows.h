// How the game opens the window of a running offer: the helper that picks it, and the steps and the graph action that
// show due offers.
#pragma once

#include <functional>
#include <string>

#include "core/queues/async_initialization_task.h"
#include "engine/graphs/state_machine.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IEventsController;
class ITimeProvider;
class IWindowsService;
class InAppsController;
class LobbyData;
class OfferEventData;

enum class OfferEventWindowResult { Unknown = 0, Closed = 1, Purchased = 2, Failed = 3 };

/// The window of an offer, as those who open it wait for it.
class IOfferEventWindow : public virtual Object {
public:
    /// Ends with how the player left the window.
    virtual Task<OfferEventWindowResult> UntilResult() = 0;
};

/// Makes, creates and activates the window of an offer, and ends once it shows.
using OfferEventWindowOpener =
    std::function<Task<Ref<IOfferEventWindow>>(IWindowsService& windows, const Ref<OfferEventData>& offerEvent,
                                               bool isOpenedAutomatically, const std::string& context)>;

/// The one way to open the window of a running offer; the window depends on the kind of the offer.
namespace OfferEventWindowsHelper {

Task<Ref<IOfferEventWindow>> ShowOfferWindow(Ref<OfferEventData> offerEvent, bool isOpenedAutomatically,
                                             std::string context, Ref<Container> container);
/// The task fails when the window can't be opened.
Task<Ref<IOfferEventWindow>> ShowOfferWindow(Ref<OfferEventData> offerEvent, bool isOpenedAutomatically,
                                             std::string context, Ref<IWindowsService> windows);
/// Whether any window can show the offer; one that none can is neither shown nor counted.
bool CanShowOfferWindow(const OfferEventData& offerEvent);
/// Who opens the windows of the offers that have no window of their own kind, in place of the generic window; an empty
/// one restores that. Kept for the whole run.
void SetGenericWindowOpener(OfferEventWindowOpener opener);

} // namespace OfferEventWindowsHelper

/// Whether the offer opens by itself now, by its own rule or because its kind forces it, and a window can show it.
bool IsOfferPopupDue(const OfferEventData& offerEvent, int now, bool withForced);

/// Shows, one after another, every running offer of a screen whose pop-up is due. Nothing while the store is not
/// ready. An error is logged, and the step still ends well.
class ShowOffersWindowTask final : public AsyncInitializationTask {
public:
    explicit ShowOffersWindowTask(std::string offerPlacement) : _offerPlacement(std::move(offerPlacement)) {}

    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Task<> ShowDueOffers();

    std::string _offerPlacement;
    Inject<IEventsController> _eventsController;
    Inject<InAppsController> _inAppsController;
    Inject<ITimeProvider> _timeProvider;
    Inject<LobbyData> _lobby;
    Inject<Container> _container;
};

/// Shows one running offer, when its pop-up is due by its own rule. Nothing while the store is not ready.
class ShowOfferWindowTask final : public AsyncInitializationTask {
public:
    ShowOfferWindowTask(std::string recordId, std::string context)
        : _recordId(std::move(recordId)), _context(std::move(context)) {}

    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Task<> ShowIfDue();

    std::string _recordId;
    std::string _context;
    Inject<IEventsController> _eventsController;
    Inject<InAppsController> _inAppsController;
    Inject<ITimeProvider> _timeProvider;
    Inject<Container> _container;
};

/// Shows the offer `OfferId` from a graph when it is due, and finishes in any case.
class TryShowOfferWindowAction final : public FsmStateAction {
public:
    void OnEnter() override;

    std::string OfferId;

private:
    Task<> ShowAndFinish();
};

} // namespace TansyBrook
