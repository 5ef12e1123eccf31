#pragma once

#include "engine/timeline/playable_director.h"

namespace TansyBrook {

class SkipTrackDispatcher;

/// A clip that a skip must bring to its end state.
class ISkipable {
public:
    virtual const Engine::TimelineClip* Clip() const = 0;
    /// A director is playing it and it knows its clip.
    virtual bool IsValid() const = 0;
    /// For a skip to `toTime`: true when the clip is dealt with (behind the play head, jumped over or finished), false
    /// when it reaches beyond the skipped span and stays.
    virtual bool TrySkipForward(double toTime) = 0;

protected:
    ~ISkipable() = default;
};

/// The base of every clip behaviour that changes the game, so that it ends in a consistent state however the play
/// head leaves it: played to its end, paused at its end (it finishes when the director plays on), moved back before
/// it, or skipped.
class SkipableBehaviour : public PlayableBehaviour, public ISkipable {
public:
    /// The game has no authoring preview: clips always act.
    static bool IsRuntime() { return true; }

    const Engine::TimelineClip* Clip() const override { return _clip; }
    bool IsValid() const override { return Ref<PlayableDirector>(Director) && _clip; }
    bool TrySkipForward(double toTime) override;

    /// Called by the clip asset's Initialize: the clip, and the registration with the skip dispatcher.
    void InitializeTimelineClip(const Engine::TimelineClip* clip);

    /// The director playing the timeline; none once its graph is gone.
    Weak<PlayableDirector> Director;

protected:
    /// The clip ran and ends, or is left behind; every override calls this first.
    virtual void OnFinish();
    /// The clip is jumped over by a skip before it started.
    virtual void OnSkip() {}
    virtual void ProcessFirstFrame(Playable&, const FrameData&, Object* /*output*/) {}
    virtual void ProcessEveryFrame(Playable&, const FrameData&, Object* /*output*/) {}
    virtual void ProcessLastFrame(Playable&, const FrameData&) {}
    void OnDispose();

    void OnPlayableCreate(Playable& playable) override;
    void OnPlayableDestroy(Playable&) override { OnDispose(); }
    void OnBehaviourPlay(Playable&, const FrameData&) override;
    void ProcessFrame(Playable& playable, const FrameData& frame, Object* output) override;
    void OnBehaviourPause(Playable& playable, const FrameData& frame) override;

    bool IsInitialized() const { return _isInitialized; }

private:
    void FinishOnDirectorResume();

    Weak<SkipTrackDispatcher> _skipDispatcher;
    bool _isInitialized = false;
    bool _isWaitingForResume = false;
    const Engine::TimelineClip* _clip = nullptr;
};

} // namespace TansyBrook
