/*
 * Keeps the finished flag and a list of the notification types still to be shown, and converts
 * both to plain save values, with the types as integers.
 */
#include "model/rooms/story_state_data.h"

#include <algorithm>

#include "runtime/types/describe.h"

namespace TansyBrook {

using PopupNotificationType = StoryStateData::PopupNotificationType;

DESCRIBE_ENUM(PopupNotificationType, StoryLocked, StoryUnlocked, Wipe);

DESCRIBE(StoryStateSave) {
    FIELD(IsFinished);
    FIELD(UnshownPopups);
}

DESCRIBE(StoryStateData, Context) {
    PROPERTY(IsFinishedProperty);
}

bool StoryStateData::IsUnshown(PopupNotificationType type) const {
    return std::ranges::find(_unshownPopups, type) != _unshownPopups.end();
}

void StoryStateData::AddUnshown(PopupNotificationType type) {
    // This check keeps a type in the list at most once, at the place where it first came.
    if (!IsUnshown(type))
        _unshownPopups.push_back(type);
}

void StoryStateData::RemoveUnshown(PopupNotificationType type) {
    std::erase(_unshownPopups, type);
}

StoryStateSave StoryStateData::Save() const {
    StoryStateSave save{.IsFinished = IsFinished()};
    for (const PopupNotificationType type : _unshownPopups)
        save.UnshownPopups.push_back(static_cast<int>(type));
    return save;
}

void StoryStateData::Restore(const StoryStateSave& save) {
    _unshownPopups.clear();
    SetIsFinished(save.IsFinished);
    // Going through AddUnshown drops repeats: a saved 2, 1, 2 comes back as StoryUnlocked,
    // StoryLocked.
    for (const int type : save.UnshownPopups)
        AddUnshown(static_cast<PopupNotificationType>(type));
}

} // namespace TansyBrook
