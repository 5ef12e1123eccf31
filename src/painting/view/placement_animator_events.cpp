/*
 * Turns animation events into locks on the placement, a finish callback and a replay; Initialize
 * must supply the callback before ShowFinalAnimation runs.
 */
#include "painting/view/placement_animator_events.h"

#include "engine/scene/scene_object.h"
#include "painting/gameplay/replay_recorder.h"
#include "painting/view/image_placement.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(PlacementAnimatorEventHandler, Component) {
    FIELD(ReplayDuration);
    COMMAND(OnOpenAnimationStart);
    COMMAND(OnOpenAnimationEnd);
    COMMAND(ShowFinalAnimation);
    COMMAND(PlayReplay);
    COMMAND(ReplayAsync);
}

void PlacementAnimatorEventHandler::Initialize(const Ref<IReplayRecorder>& replayRecorder,
                                               Callback<void()> onAnimationFinished) {
    _replayRecorder = replayRecorder;
    _onAnimationFinished = std::move(onAnimationFinished);
}

Task<> PlacementAnimatorEventHandler::ShowFinalAnimation() {
    co_await NextFrame(DestroyToken());
    // The callback runs before the lock, so a lock state that it sets is overwritten with true.
    _onAnimationFinished();
    SetLock(true);
}

Task<> PlacementAnimatorEventHandler::ReplayAsync() {
    // The recorder is held weakly, so it may be gone by the time a clip asks for the replay.
    if (_replayRecorder)
        co_await _replayRecorder->PlayAsync(ReplayDuration, DestroyToken());
}

void PlacementAnimatorEventHandler::SetLock(bool locked) {
    // Without a node or a placement on it, the request is dropped.
    if (const Ref<IImagePlacement> placement = Node() ? Node()->GetComponent<IImagePlacement>() : nullptr)
        placement->SetLock(locked);
}

} // namespace TansyBrook
