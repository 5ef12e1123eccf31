/*
 * Turns playable callbacks and skip requests into hooks for a clip's first, every and last frame,
 * its finish and its skip. ProcessFrame sets _isInitialized on the first processed frame; leaving
 * the clip clears it, so a later entry runs the first-frame hook again. InitializeTimelineClip has
 * to come before play, because OnBehaviourPlay throws without a clip. If the director is not
 * playing when the clip ends, the finish waits for its Played event.
 */
#include "rooms/timeline/skipable_behaviour.h"

#include "core/service_locator.h"
#include "rooms/timeline/skip_control.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(SkipableBehaviour, PlayableBehaviour) {
    ABSTRACT();
}

void SkipableBehaviour::InitializeTimelineClip(const Engine::TimelineClip* clip) {
    _clip = clip;
    if (!IsRuntime())
        return;
    const auto dispatcher = ServiceLocatorHack::TryResolve<SkipTrackDispatcher>();
    _skipDispatcher = dispatcher;
    if (dispatcher)
        dispatcher->Register(*this, Ref<Object>(this));
}

bool SkipableBehaviour::TrySkipForward(double toTime) {
    const Ref<PlayableDirector> director = Director;
    if (!director || !_clip)
        return false;
    // The margin is one unscaled frame. With an end of 5 and a delta of 0.02, a play head at 5.01
    // still goes on to the checks below and, for a skip to 8, to OnFinish; at 5.03 the clip counts
    // as done and no hook runs.
    if (director->Time() > _clip->End() + Engine::Time::UnscaledDelta())
        return true;
    if (_clip->End() > toTime)
        return false;
    if (director->Time() <= _clip->Start)
        OnSkip();
    else
        OnFinish();
    return true;
}

void SkipableBehaviour::OnFinish() {
    const Ref<PlayableDirector> director = Director;
    if (director && std::exchange(_isWaitingForResume, false))
        director->Played.UnsubscribeAll(this);
}

void SkipableBehaviour::OnDispose() {
    // Runs while Director is still set, since the base OnFinish needs it to unsubscribe. Overrides
    // must bear repeated calls, and calls for a clip that never played.
    OnFinish();
    _isInitialized = false;
    // Its clip goes with the graph: a later skip drops it.
    Director = nullptr;
}

void SkipableBehaviour::OnPlayableCreate(Playable& playable) {
    Director = Ref<PlayableDirector>(&playable.Graph().Director());
}

void SkipableBehaviour::OnBehaviourPlay(Playable&, const FrameData&) {
    if (!_clip)
        throw std::logic_error("Timeline clip not initialized.");
}

void SkipableBehaviour::ProcessFrame(Playable& playable, const FrameData& frame, Object* output) {
    if (!std::exchange(_isInitialized, true))
        ProcessFirstFrame(playable, frame, output);
    ProcessEveryFrame(playable, frame, output);
}

void SkipableBehaviour::OnBehaviourPause(Playable& playable, const FrameData& frame) {
    const Ref<PlayableDirector> director = Director;
    if (!director) {
        OnFinish();
        _isInitialized = false;
        return;
    }
    if (!_clip)
        return;
    const double time = director->Time();
    if (time < _clip->End()) {
        // Moved back before the clip it finishes; paused inside it, it waits.
        if (time < _clip->Start) {
            OnFinish();
            _isInitialized = false;
        }
        return;
    }
    if (_isInitialized)
        ProcessLastFrame(playable, frame);
    if (director->State() == Engine::PlayState::Playing) {
        OnFinish();
        _isInitialized = false;
    } else if (!_isWaitingForResume) {
        // The flag keeps repeated pauses from subscribing twice.
        _isWaitingForResume = true;
        director->Played.Subscribe(this, &SkipableBehaviour::FinishOnDirectorResume);
    }
}

void SkipableBehaviour::FinishOnDirectorResume() {
    const Ref<PlayableDirector> director = Director;
    if (director && std::exchange(_isWaitingForResume, false))
        director->Played.UnsubscribeAll(this);
    OnFinish();
    _isInitialized = false;
}

} // namespace TansyBrook
