#pragma once

#include "engine/scene/component.h"
#include "runtime/tasks/task.h"
#include "runtime/values/math.h"

namespace TansyBrook {

class IReplayRecorder;

/// The commands that the clips of the placement on the same object may call as events.
class PlacementAnimatorEventHandler final : public Component {
public:
    void Initialize(const Ref<IReplayRecorder>& replayRecorder, Callback<void()> onAnimationFinished);

    void OnOpenAnimationStart() { SetLock(true); }
    void OnOpenAnimationEnd() { SetLock(false); }
    /// In the next frame, calls back and locks the placement.
    Task<> ShowFinalAnimation();
    /// Does nothing without a recorder.
    Task<> ReplayAsync();
    void PlayReplay() { ReplayAsync(); }

    /// In seconds.
    float ReplayDuration = 3;

private:
    void SetLock(bool locked);

    Weak<IReplayRecorder> _replayRecorder;
    Callback<void()> _onAnimationFinished;
};

} // namespace TansyBrook
