/*
 * Two queue steps work on one story state: the first sets its lock from the number of quests left,
 * the second works through its unshown news. Each catches standard exceptions itself, so whoever
 * awaits it sees a normal end.
 */
#include "rooms/story/story_steps.h"

#include <stdexcept>

#include "core/logging/log.h"
#include "launch/loading_screen.h"
#include "main_screen/entry_points.h"
#include "model/quests/quest_progress.h"
#include "rooms/story/story_state_controller.h"
#include "ui/windows/window.h"

namespace TansyBrook {

using PopupNotificationType = StoryStateData::PopupNotificationType;

Task<> UpdateStoryLockedStateTask::RunAsync(Any, ProgressCallback) {
    try {
        if (_quests->GetRemainingQuestsCount() < 1)
            _storyState->LockStory();
        else
            _storyState->UnlockStory();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    // Nothing above awaits, so this is what makes the function a coroutine.
    co_return;
}

Task<> TryDisplayStoryPopups::RunAsync(Any, ProgressCallback) {
    try {
        co_await DisplayAsync();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<> TryDisplayStoryPopups::DisplayAsync() {
    if (_storyState->CheckPopupUnshown(PopupNotificationType::StoryLocked))
        _storyState->RemoveUnshownPopup(PopupNotificationType::StoryLocked);
    if (_storyState->CheckPopupUnshown(PopupNotificationType::StoryUnlocked)) {
        // At the end of a quest there is no cover to lift.
        co_await _loadingScreen->SetStateSafeAsync(LoadingScreenState::Hidden);
        co_await _dashboard->GetDashboard()->CreateActivateAndWaitWhileVisible();
        // Cleared only once the dashboard has gone: if either wait throws, the news stays unshown
        // for a later run.
        _storyState->RemoveUnshownPopup(PopupNotificationType::StoryUnlocked);
    }
    if (_storyState->CheckPopupUnshown(PopupNotificationType::Wipe)) {
        // Cleared before the throw, so a later run does not fail on the same flag again.
        _storyState->RemoveUnshownPopup(PopupNotificationType::Wipe);
        throw std::logic_error("The story's wipe has no pop-up: not implemented");
    }
}

} // namespace TansyBrook
