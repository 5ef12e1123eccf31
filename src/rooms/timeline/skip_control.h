// The spans of a cutscene that the player may skip: a skip track's clips mark them, and the dispatcher shows the skip
// button inside one and, when it is pressed, brings the skippable clips of the span to their end and jumps to its end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "binding/property.h"
#include "rooms/timeline/skipable_behaviour.h"
#include "rooms/timeline/timeline_clip_asset.h"
#include "runtime/types/container.h"

namespace TansyBrook {

class IAnalyticsService;
class SkipTrackBehaviour;

/// A clip asset or a marker that changes the game and has no end state a skip could bring it to: it must lie outside
/// the skip spans, since a skip would jump over it or cut it short.
class IOutsideSkipSpans {
public:
    /// What it does, for the fault of one that lies inside a span: "sets a variable".
    virtual std::string_view Change() const = 0;

protected:
    ~IOutsideSkipSpans() = default;
};

class SkipControlTrack final : public TimelineTrackAsset {
public:
    void CheckClip(const Engine::TimelineClip& clip) const override;
    /// Throws for a clip or a marker that must lie outside the spans and lies within one.
    void CheckTimeline(const Engine::TimelineAsset& timeline) const override;
};

class SkipTrackAsset final : public TimelineClipAsset<SkipTrackBehaviour> {
protected:
    void Initialize(SkipTrackBehaviour& behaviour) override;
};

/// One skippable span.
class SkipTrackBehaviour final : public PlayableBehaviour {
public:
    struct SkipClipData {
        std::string CutsceneId;
        int ClipIdx = 0;
        int ClipsCount = 0;
    };

    bool IsValid() const { return Ref<PlayableDirector>(_director) != nullptr; }
    /// Under the play head, or paused within a frame past the span's end.
    bool IsActive() const;
    double End() const { return Clip ? Clip->End() : 0; }
    /// Jumps to the end of the span, evaluating the director on both sides, and plays on a paused director.
    void Skip();
    void InitializeTimelineClip(const Engine::TimelineClip* clip) { Clip = clip; }

    const Engine::TimelineClip* Clip = nullptr;
    /// Of the asset that made it, for the span's place among the skip track's clips.
    const PlayableAsset* Asset = nullptr;

private:
    void OnPlayableCreate(Playable& playable) override;
    void OnBehaviourPlay(Playable&, const FrameData&) override;
    void ProcessFrame(Playable&, const FrameData& frame, Object*) override { _lastDeltaTime = frame.DeltaTime; }
    void OnBehaviourPause(Playable&, const FrameData& frame) override;
    void SendSkipEvent() const;
    std::optional<SkipClipData> FindClipData() const;

    Weak<PlayableDirector> _director;
    Weak<SkipTrackDispatcher> _dispatcher;
    double _lastDeltaTime = 0;
};

/// Knows the current span and every skippable clip; the quest screen binds its skip button to it.
class SkipTrackDispatcher final : public ITickable {
public:
    /// Kept in the order of their clips' ends; `owner` keeps the clip's behaviour alive while it is listed.
    void Register(ISkipable& skipable, const Ref<Object>& owner);
    void RegisterSkipTrack(SkipTrackBehaviour* track);
    void UnregisterSkipTrack(const SkipTrackBehaviour* track);
    const SkipTrackBehaviour* CurrentSkipTrack() const { return _current.Get(); }

    void Skip();
    void ProcessSkipables(double toTime);
    void Tick() override;

    bool CanSkip() const { return CanSkipProperty->GetValue(); }
    void SetCanSkip(bool canSkip) { CanSkipProperty->SetValue(canSkip); }

    const Ref<Property<bool>> CanSkipProperty = New<Property<bool>>(false);

private:
    struct Entry {
        ISkipable* Skipable = nullptr;
        Ref<Object> Owner;
    };

    std::vector<Entry> _skipables;
    std::vector<Entry> _processedSkipables;
    Ref<SkipTrackBehaviour> _current;
};

} // namespace TansyBrook
