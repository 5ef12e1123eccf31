#pragma once

#include "runtime/objects/object.h"

namespace TansyBrook {

/// What the features before the story ask of it: the rooms, after an item is placed and for the story's lock. The
/// quests controller binds it.
class IQuestProgress : public virtual Object {
public:
    /// Unlocks and starts the quests whose conditions pass now. True when any was started.
    virtual bool UpdateNewQuests() = 0;
    /// Schedules every bought stage whose goals pass. True when any was scheduled.
    virtual bool TryStartQuests() = 0;
    /// Quests defined less quests completed.
    virtual int GetRemainingQuestsCount() const = 0;
};

/// Whether the story's cutscenes are on the screen, for the rooms that must give the camera up to them. The quest
/// player binds it.
class IQuestPlayback : public virtual Object {
public:
    /// A run of cutscenes is going.
    virtual bool IsPlaying() const = 0;
};

} // namespace TansyBrook
