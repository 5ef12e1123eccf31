// The ways to the story book besides its widget and its pop-up: back from one of its pictures, and the tutorial's
// steps that open the book, reveal its chapters, and open the dashboard and the library.
#pragma once

#include <string>

#include "core/queues/async_initialization_task.h"
#include "quests/tutorial/actions/tutorial_action.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class EventsData;
class ILevelsCollectionController;
class ITimeProvider;
class LobbyData;

/// Back from a picture, shows the first running story book that has a chapter of the picture's album, counting the
/// showing, and ends once its window is up. Nothing when the picture is in no album or no running book has its album,
/// nor while a picture is being painted, which a window earlier in the queue may have started.
class TryAutoShowStoryBookAfterCoreTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<Container> _container;
    Inject<EventsData> _eventsData;
    Inject<LobbyData> _lobby;
    Inject<ILevelsCollectionController> _collections;
    Inject<ITimeProvider> _timeProvider;
};

/// Opens the first running story book in its tutorial mode, with its top and its chapters hidden, and sends
/// `FinishEvent` once it shows. With no running book it finishes at once; any other failure is logged and it stays
/// unfinished.
class OpenStoryBookWindowWithTutorialAction final : public TutorialAction {
public:
    void OnEnter() override;
    void OnExit() override { EndVisit(); }
    Task<> ProcessActionAsync();
    void FinishAction();

    std::string FinishEvent;

private:
    Task<> Open(CancellationToken visit);
};

/// Reveals the top and the chapters of the open story book, one after another, and finishes at once without an
/// event; with no book open it only finishes.
class ShowStoryBookWindowChaptersAction final : public FsmStateAction {
public:
    void OnEnter() override;
};

/// Opens the quests' dashboard and sends `FinishEvent` once it shows. A failure is logged and it stays unfinished.
class OpenDashboardWindowAction final : public TutorialAction {
public:
    void OnEnter() override;
    void OnExit() override { EndVisit(); }

    std::string FinishEvent;

private:
    Task<> Open(CancellationToken visit);
};

/// Opens the picture library, every control locked until it shows, and sends `FinishEvent` then. A failure is
/// logged and it stays unfinished.
class OpenLevelsFeedWindowAction final : public TutorialAction {
public:
    void OnEnter() override;
    void OnExit() override { EndVisit(); }

    std::string FinishEvent;

private:
    Task<> Open(CancellationToken visit);
};

/// Binds the story book's widget, and its window for the library's stories.
void InstallStoryBookWays(Container& container);

} // namespace TansyBrook
