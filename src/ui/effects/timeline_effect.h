#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "runtime/objects/event.h"
#include "runtime/tasks/task.h"

namespace Engine {
class TimelinePlayer;
}

namespace TansyBrook {

/// A timeline that code plays once and waits for. A TimelineEffectBinding hands it to the view-model.
class TimelineEffect final : public Component {
public:
    /// Plays from the start. Ends just before the timeline does, or when the player is stopped or destroyed.
    Task<> PlayRoutine();

    /// By default the one on the same node.
    Weak<TimelinePlayer> Director;
};

namespace TimelineEffectUtils {

/// Plays the effects together with the input locked, unlocks it when the last has ended, and then calls back. Empty
/// entries count as finished.
Task<> Play(std::vector<Ref<TimelineEffect>> effects, Callback<void()> onComplete = {});
Task<> Play(Ref<TimelineEffect> effect, Callback<void()> onComplete = {});

} // namespace TimelineEffectUtils
} // namespace TansyBrook
