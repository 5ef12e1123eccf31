#include "rooms/story/story_steps.h"

#include <stdexcept>

#include "core/logging/log.h"
#include "launch/loading_screen.h"
#include "model/quests/quest_progress.h"
#include "rooms/story/story_state_controller.h"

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
        co_await _loadingScreen->SetStateAsync(LoadingScreenState::Hidden);
        // TODO(quests/dashboard): create the DashboardWindow through the windows service, activate it and wait while
        // it is visible, then drop the news. Until that window exists the news stays pending, so that the player sees
        // it once it does.
    }
    if (_storyState->CheckPopupUnshown(PopupNotificationType::Wipe)) {
        _storyState->RemoveUnshownPopup(PopupNotificationType::Wipe);
        throw std::logic_error("The story's wipe has no pop-up: not implemented");
    }
}

} // namespace TansyBrook
