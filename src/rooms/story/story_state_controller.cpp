/*
 * Decides whether the story is locked from a stored flag and two overrides held in memory, and
 * keeps the popups about it in step. LockStory and UnlockStory write the flag and leave news only
 * when it changes; setting an override goes through ApplyOverrides, which picks one of them from
 * the remaining quests.
 */
#include "rooms/story/story_state_controller.h"

#include "core/logging/log.h"
#include "model/quests/quest_progress.h"
#include "runtime/types/container.h"

namespace TansyBrook {

bool StoryStateController::IsFinished() const {
    // "Available" beats everything else: with the flag and both overrides set, the story is not
    // finished.
    return (_storyState->IsFinished() || _isCompletedByCheat) && !_isAvailableByCheat;
}

void StoryStateController::LockStory() {
    // The old flag is compared before it is overwritten, so locking a locked story twice leaves no
    // second popup.
    if (_storyState->IsFinished()) {
        Log::Trace("[StoryState] Story still locked.");
    } else {
        _storyState->AddUnshown(PopupNotificationType::StoryLocked);
        Log::Trace("[StoryState] Story becomes locked.");
    }
    _storyState->SetIsFinished(true);
}

void StoryStateController::UnlockStory() {
    if (_storyState->IsFinished()) {
        _storyState->AddUnshown(PopupNotificationType::StoryUnlocked);
        Log::Trace("[StoryState] Story becomes unlocked.");
    } else {
        Log::Trace("[StoryState] Story still unlocked.");
    }
    _storyState->SetIsFinished(false);
}

bool StoryStateController::CheckPopupUnshown(PopupNotificationType type) const {
    return _storyState->IsUnshown(type);
}

void StoryStateController::AddUnshownPopup(PopupNotificationType type) {
    _storyState->AddUnshown(type);
}

void StoryStateController::RemoveUnshownPopup(PopupNotificationType type) {
    _storyState->RemoveUnshown(type);
}

void StoryStateController::SetStoryCompleted(bool completed) {
    _isCompletedByCheat = completed;
    ApplyOverrides();
}

void StoryStateController::SetStoryAvailable(bool available) {
    _isAvailableByCheat = available;
    ApplyOverrides();
}

void StoryStateController::ApplyOverrides() {
    // The stored flag may be one that an override wrote before; what the quests say is the story's own state, so that
    // taking the overrides back restores it.
    const bool isFinished = _quests->GetRemainingQuestsCount() < 1;
    // Uses the same precedence as IsFinished. With no quests left the story locks even without an
    // override, unless "available" is set.
    if ((!isFinished && !_isCompletedByCheat) || _isAvailableByCheat) {
        UnlockStory();
        // Drops the opposite news if it is still unseen. When an override locks the story and is
        // taken back before the popup was shown, only StoryUnlocked remains.
        RemoveUnshownPopup(PopupNotificationType::StoryLocked);
    } else {
        LockStory();
        RemoveUnshownPopup(PopupNotificationType::StoryUnlocked);
    }
}

void InstallStory(Container& container) {
    // The cheats reach the overrides through an interface of their own, apart from the one that
    // answers whether the story is finished.
    container.Bind<StoryStateController>().As<IStoryStateController>().As<ICheatableStoryStateController>();
}

} // namespace TansyBrook
