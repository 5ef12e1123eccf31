#pragma once

#include "model/rooms/story_state_data.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IQuestProgress;

/// Whether the story is finished (locked) because the player has played every quest there is, and which news about
/// that the player still has to see.
class IStoryStateController : public virtual Object {
public:
    using PopupNotificationType = StoryStateData::PopupNotificationType;

    /// The stored flag, as the testers' overrides bend it.
    virtual bool IsFinished() const = 0;
    /// Leaves the news that the story is locked when it was open.
    virtual void LockStory() = 0;
    /// Leaves the news that the story is open again when it was locked.
    virtual void UnlockStory() = 0;
    virtual bool CheckPopupUnshown(PopupNotificationType type) const = 0;
    virtual void AddUnshownPopup(PopupNotificationType type) = 0;
    virtual void RemoveUnshownPopup(PopupNotificationType type) = 0;
};

/// The testers' overrides; they last until the game ends and are not saved.
class ICheatableStoryStateController : public virtual Object {
public:
    virtual void SetStoryCompleted(bool completed) = 0;
    virtual bool GetStoryCompleted() const = 0;
    virtual void SetStoryAvailable(bool available) = 0;
    virtual bool GetStoryAvailable() const = 0;
};

class StoryStateController final : public IStoryStateController, public ICheatableStoryStateController {
public:
    bool IsFinished() const override;
    void LockStory() override;
    void UnlockStory() override;
    bool CheckPopupUnshown(PopupNotificationType type) const override;
    void AddUnshownPopup(PopupNotificationType type) override;
    void RemoveUnshownPopup(PopupNotificationType type) override;

    void SetStoryCompleted(bool completed) override;
    bool GetStoryCompleted() const override { return _isCompletedByCheat; }
    void SetStoryAvailable(bool available) override;
    bool GetStoryAvailable() const override { return _isAvailableByCheat; }

private:
    void ApplyOverrides();

    Inject<StoryStateData> _storyState;
    LazyInject<IQuestProgress> _quests;
    bool _isCompletedByCheat = false;
    bool _isAvailableByCheat = false;
};

void InstallStory(Container& container);

} // namespace TansyBrook
