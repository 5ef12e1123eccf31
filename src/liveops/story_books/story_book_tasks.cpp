/*
 * Opens the story book, dashboard and library windows, from a queue task run after a picture and
 * from steps of a tutorial. The queue task looks for a book by the album of the last played
 * picture, while the tutorial takes the first running one. The three steps that open a window
 * share one pattern: entering begins a visit, a coroutine awaits the window, and the visit's token
 * goes along so that the finish belongs to the entry that started it. Cancellation ends such a
 * step quietly and other exceptions are logged, without sending the event.
 */
#include "liveops/story_books/story_book_tasks.h"

#include "catalogue/collections/levels_collection_controller.h"
#include "catalogue/pictures/lobby_data.h"
#include "core/logging/log.h"
#include "core/service_locator.h"
#include "core/time/time_provider.h"
#include "defs/liveops/story_book_offer_event_def.h"
#include "defs/records/widgets_def.h"
#include "library/levels_feed_window.h"
#include "library/roulette_page.h"
#include "library/stories/levels_stories_page.h"
#include "liveops/offers/offer_windows.h"
#include "liveops/story_books/story_book_widget.h"
#include "liveops/story_books/story_book_window.h"
#include "model/liveops/offer_event_data.h"
#include "quests/dashboard/dashboard_window.h"
#include "runtime/types/describe.h"
#include "ui/elements/element_groups.h"
#include "ui/windows/window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE(TryAutoShowStoryBookAfterCoreTask) {}

DESCRIBE(OpenStoryBookWindowWithTutorialAction, TutorialAction) {
    FIELD(FinishEvent);
}

DESCRIBE(ShowStoryBookWindowChaptersAction, FsmStateAction) {}

DESCRIBE(OpenDashboardWindowAction, TutorialAction) {
    FIELD(FinishEvent);
}

DESCRIBE(OpenLevelsFeedWindowAction, TutorialAction) {
    FIELD(FinishEvent);
}

namespace {

// Hands out the window through an interface, so a caller needs no knowledge of StoryBookWindow.
// Creating and activating what it returns is left to the caller.
class StoryBookWindows final : public IStoryBookWindows {
public:
    Ref<Window> GetStoryBook(Ref<StoryBookOfferEventDef> book, bool isOpenedAutomatically,
                             std::string context) override {
        return _windows->GetScreen<StoryBookWindow>(std::move(book), isOpenedAutomatically, std::move(context));
    }

private:
    Inject<IWindowsService> _windows;
};

/// The first running story book, or none.
Ref<OfferEventData> FindFirstStoryBook(const EventsData& events) {
    // List order decides: with two books running, the one listed earlier is returned.
    for (const Ref<IEventData>& event : *events.Events) {
        const Ref<OfferEventData> offer = event.As<OfferEventData>();
        if (offer && offer->Def().Is<StoryBookOfferEventDef>())
            return offer;
    }
    return nullptr;
}

/// The first running book that has a chapter of that album, or none.
Ref<OfferEventData> FindStoryBook(const EventsData& events, const std::string& collectionSetId) {
    for (const Ref<IEventData>& event : *events.Events) {
        const Ref<OfferEventData> offer = event.As<OfferEventData>();
        // Events that aren't offers and offers of another kind both leave this null, so one check
        // skips them.
        const Ref<StoryBookOfferEventDef> book = offer ? offer->Def().As<StoryBookOfferEventDef>() : nullptr;
        if (!book)
            continue;
        for (const StoryBookChapterDef& chapter : book->Chapters) {
            // One chapter is enough. With book A on albums 1 and 2 and book B on albums 2 and 3,
            // album 2 gives A and album 3 gives B.
            if (chapter.LevelsCollectionSetId == collectionSetId)
                return offer;
        }
    }
    return nullptr;
}

} // namespace

DESCRIBE(StoryBookWindows) {}

Task<> TryAutoShowStoryBookAfterCoreTask::RunAsync(Any, ProgressCallback) {
    // A window earlier in the queue may have started a picture, which the book would cover.
    if (_lobby->CurrentColoring)
        co_return;
    const Ref<LevelData> level = _lobby->LastPlayedLevel();
    // Without a last played picture the controller isn't asked, so the check below covers both a
    // missing picture and a missing album.
    const Ref<LevelsCollectionSetData> album = level ? _collections->GetCollectionData(level) : nullptr;
    if (!album)
        co_return;
    const Ref<OfferEventData> book = FindStoryBook(*_eventsData, album->Id);
    if (!book)
        co_return;
    book->IncrementDisplaysCounter(_timeProvider->GetUtcTime());
    // StoryBookWindow::Setup compares its context with "QuitCore" before reporting a finished
    // picture, so the two strings must change together.
    co_await OfferEventWindowsHelper::ShowOfferWindow(book, true, "QuitCore", _container.Get());
}

void OpenStoryBookWindowWithTutorialAction::OnEnter() {
    // Has to come first, because ProcessActionAsync reads the current visit.
    BeginVisit();
    ProcessActionAsync();
}

Task<> OpenStoryBookWindowWithTutorialAction::ProcessActionAsync() {
    return Open(Visit());
}

Task<> OpenStoryBookWindowWithTutorialAction::Open(CancellationToken visit) {
    try {
        const Ref<IWindowsService> windows = ServiceLocatorHack::Resolve<IWindowsService>();
        const Ref<EventsData> events = ServiceLocatorHack::Resolve<EventsData>();
        const Ref<OfferEventData> book = FindFirstStoryBook(*events);
        if (!book) {
            // The lesson goes on without the book rather than waiting for one that may never come.
            Log::Warning("OpenStoryBookWindowWithTutorialAction: no story book is running");
            FinishVisit(visit, FinishEvent);
            co_return;
        }
        const Ref<StoryBookWindow> window = windows->GetScreen<StoryBookWindow>(
            book->Def().As<StoryBookOfferEventDef>(), true, std::string("Tutorial"));
        // Works on the rows made by the window's Setup, and runs before the window is activated so
        // that the top and the chapters are already hidden when it appears.
        window->StartTutorial();
        co_await window->CreateAndActivateAsync();
        // FinishAction reads the current visit, not this coroutine's token. Without the check, a
        // coroutine left over from an earlier entry could finish a later one.
        if (IsVisiting(visit))
            FinishAction();
    } catch (const OperationCancelled&) {
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void OpenStoryBookWindowWithTutorialAction::FinishAction() {
    FinishVisit(Visit(), FinishEvent);
}

void ShowStoryBookWindowChaptersAction::OnEnter() {
    const Ref<WindowManager> windows = ServiceLocatorHack::Resolve<WindowManager>();
    if (const Ref<StoryBookWindow> window = windows ? windows->GetWindow<StoryBookWindow>() : nullptr)
        window->ShowTopAndChapters();
    // Doesn't wait for the reveal, which goes on in the window's own coroutine.
    Finish();
}

void OpenDashboardWindowAction::OnEnter() {
    Open(BeginVisit());
}

Task<> OpenDashboardWindowAction::Open(CancellationToken visit) {
    try {
        const Ref<IWindowsService> windows = ServiceLocatorHack::Resolve<IWindowsService>();
        co_await windows->GetScreen<DashboardWindow>()->CreateAndActivateAsync();
        FinishVisit(visit, FinishEvent);
    } catch (const OperationCancelled&) {
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void OpenLevelsFeedWindowAction::OnEnter() {
    Open(BeginVisit());
}

Task<> OpenLevelsFeedWindowAction::Open(CancellationToken visit) {
    try {
        // Lives until the try block is left, so the lock spans both awaits and is also released
        // when one of them throws.
        const DisableAllElementsScope lock;
        const Ref<IWindowsService> windows = ServiceLocatorHack::Resolve<IWindowsService>();
        const Ref<LevelsFeedWindow> window = windows->GetScreen<LevelsFeedWindow>();
        co_await window->CreateAsync();
        // Set between creation and activation: the page exists by now, and the window isn't active
        // yet.
        if (const Ref<DefaultCollectionSetRoulettePage> roulette = window->GetPage<DefaultCollectionSetRoulettePage>())
            roulette->PlaySlideAnimationProperty->SetValue(true);
        co_await window->SetActiveAsync(true);
    } catch (const OperationCancelled&) {
        co_return;
    } catch (const std::exception& error) {
        Log::Exception(error);
        co_return;
    }
    // Stands after the try block so that the controls are unlocked before the event goes out; the
    // returns in the handlers keep a failed opening from reaching it.
    FinishVisit(visit, FinishEvent);
}

void InstallStoryBookWays(Container& container) {
    container.Bind<WidgetFactoryOf<StoryBookWidget, WidgetType::StoryBook>>().As<IWidgetFactory>();
    container.Bind<StoryBookWindows>().As<IStoryBookWindows>();
}

} // namespace TansyBrook
