#pragma once

#include <vector>

#include "binding/context.h"
#include "binding/property.h"

namespace TansyBrook {

struct StoryStateSave {
    bool IsFinished = false;
    /// Older saves lack it.
    std::vector<int> UnshownPopups;
};

/// Whether the player has played every quest there is, and which news about that the player has not seen yet.
class StoryStateData final : public Context {
public:
    enum class PopupNotificationType { StoryLocked = 1, StoryUnlocked = 2, Wipe = 3 };

    bool IsFinished() const { return IsFinishedProperty->GetValue(); }
    void SetIsFinished(bool isFinished) { IsFinishedProperty->SetValue(isFinished); }

    bool IsUnshown(PopupNotificationType type) const;
    void AddUnshown(PopupNotificationType type);
    void RemoveUnshown(PopupNotificationType type);

    StoryStateSave Save() const;
    void Restore(const StoryStateSave& save);

    const Ref<Property<bool>> IsFinishedProperty = New<Property<bool>>();

private:
    /// In the order they came.
    std::vector<PopupNotificationType> _unshownPopups;
};

} // namespace TansyBrook
