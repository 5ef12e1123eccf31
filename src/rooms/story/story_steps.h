#pragma once

#include "core/queues/async_initialization_task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IDashboardWindows;
class IQuestProgress;
class IStoryStateController;
class LoadingScreen;

/// Locks the story when no quest is left to play, and opens it again when there is one. A failure is logged.
class UpdateStoryLockedStateTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<IStoryStateController> _storyState;
    Inject<IQuestProgress> _quests;
};

/// Shows the news about the story that the player has not seen: that it is open again, by opening the dashboard until
/// it is gone. A locked story shows nothing.
/// A failure is logged, and never stops the queue.
class TryDisplayStoryPopups final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Task<> DisplayAsync();

    Inject<IStoryStateController> _storyState;
    Inject<LoadingScreen> _loadingScreen;
    Inject<IDashboardWindows> _dashboard;
};

} // namespace TansyBrook
