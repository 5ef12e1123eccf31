/*
 * Runs the skipping of cutscene spans. A span's behaviour registers with the dispatcher when it
 * starts to play, and the dispatcher keeps one current span beside a list of skippable clips. A
 * skip first brings those clips forward to the span's end, then has the span report the event and
 * move the director. Each tick refreshes whether skipping is possible. The track's checks reject,
 * by throwing, timelines in which a change that a skip would miss lies within a span.
 */
#include "rooms/timeline/skip_control.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "analytics/analytics_service.h"
#include "analytics/events/progress_events.h"
#include "core/logging/log.h"
#include "core/service_locator.h"
#include "engine/scene/scene_object.h"
#include "engine/timeline/timeline_asset.h"
#include "runtime/types/describe.h"
#include "view/scenarios/scenario.h"

namespace TansyBrook {

DESCRIBE(SkipControlTrack, TimelineTrackAsset) {}

DESCRIBE(SkipTrackAsset, PlayableAsset) {}

DESCRIBE(SkipTrackBehaviour, PlayableBehaviour) {}

void SkipControlTrack::CheckClip(const Engine::TimelineClip& clip) const {
    TrackAsset::CheckClip(clip);
    if (!clip.Asset.Is<SkipTrackAsset>())
        throw std::invalid_argument("The skip track '" + Name + "' takes only skip spans");
}

void SkipControlTrack::CheckTimeline(const Engine::TimelineAsset& timeline) const {
    for (const Engine::TimelineClip& span : Clips) {
        const auto fault = [&](std::string_view what, const IOutsideSkipSpans& change, std::string_view track) {
            throw std::invalid_argument(fmt::format(
                "{} {}{} and lies within the skip span from {} s to {} s of '{}'; it must lie outside skip spans", what,
                change.Change(), track.empty() ? "" : fmt::format(" (track '{}')", track), span.Start, span.End(),
                Name));
        };
        // A skip lands on the span's end and delivers no marker there.
        const auto checkMarkers = [&](const std::vector<Ref<Engine::Marker>>& markers, std::string_view track) {
            // Both ends count for a marker, but clips below may touch a span. With a span from 5 s
            // to 10 s, a marker at 10 is refused and a clip from 10 to 12 passes, while a clip
            // from 9 to 12 is refused.
            for (const Ref<Engine::Marker>& marker : markers)
                if (const auto change = dynamic_cast<const IOutsideSkipSpans*>(marker.Get());
                    change && marker->Time >= span.Start && marker->Time <= span.End())
                    fault(fmt::format("The marker at {} s", marker->Time), *change, track);
        };
        checkMarkers(timeline.Markers, {});
        for (const Ref<TrackAsset>& track : timeline.Tracks) {
            checkMarkers(track->Markers, track->Name);
            for (const Engine::TimelineClip& clip : track->Clips)
                if (const auto change = dynamic_cast<const IOutsideSkipSpans*>(clip.Asset.Get());
                    change && clip.Start < span.End() && clip.End() > span.Start)
                    fault(fmt::format("The clip from {} s to {} s", clip.Start, clip.End()), *change, track->Name);
        }
    }
}

void SkipTrackAsset::Initialize(SkipTrackBehaviour& behaviour) {
    behaviour.InitializeTimelineClip(TimelineClip());
    // Kept only to be compared by address in FindClipData, which finds this span among its track's
    // clips by it.
    behaviour.Asset = this;
}

bool SkipTrackBehaviour::IsActive() const {
    const Ref<PlayableDirector> director = _director;
    // The slack of one frame applies to the end only: a span from 4 s to 10 s with a last frame of
    // 0.02 s is active from 4 to 10.02.
    return director && Clip && Clip->Start <= director->Time() && director->Time() <= Clip->End() + _lastDeltaTime;
}

void SkipTrackBehaviour::Skip() {
    if (!IsActive())
        return;
    const Ref<PlayableDirector> director = _director;
    // Goes before the jump, since the event carries the director's time, which would otherwise be
    // the span's end and not the moment of the skip.
    SendSkipEvent();
    director->Evaluate();
    // A span that ends at 12 s in a director of 10 s lands on 10, and is then evaluated there. One
    // that ends at 8 is not evaluated again here.
    director->SetTime(std::min(Clip->End(), director->Duration()));
    if (Clip->End() >= director->Duration())
        director->Evaluate();
    if (!director->IsPlaying())
        director->Play();
}

void SkipTrackBehaviour::OnPlayableCreate(Playable& playable) {
    _director = Ref<PlayableDirector>(&playable.Graph().Director());
    // Outside the runtime the dispatcher stays empty, so playing and pausing register nothing.
    if (SkipableBehaviour::IsRuntime())
        _dispatcher = ServiceLocatorHack::TryResolve<SkipTrackDispatcher>();
}

void SkipTrackBehaviour::OnBehaviourPlay(Playable&, const FrameData&) {
    if (const Ref<SkipTrackDispatcher> dispatcher = _dispatcher)
        dispatcher->RegisterSkipTrack(this);
}

void SkipTrackBehaviour::OnBehaviourPause(Playable&, const FrameData& frame) {
    _lastDeltaTime = frame.DeltaTime;
    const Ref<PlayableDirector> director = _director;
    // A pause within the span, or up to a frame past it, keeps it registered, so a cutscene held
    // there can still be skipped.
    if (director && Clip && director->Time() <= Clip->End() + _lastDeltaTime)
        return;
    if (const Ref<SkipTrackDispatcher> dispatcher = _dispatcher)
        dispatcher->UnregisterSkipTrack(this);
}

std::optional<SkipTrackBehaviour::SkipClipData> SkipTrackBehaviour::FindClipData() const {
    const Ref<PlayableDirector> director = _director;
    const Ref<Scenario> scenario = director ? director->Node()->GetComponent<Scenario>() : nullptr;
    if (!scenario || scenario->Id.empty())
        return std::nullopt;
    for (const PlayableDirector::Output& output : director->Outputs()) {
        if (!dynamic_cast<const SkipControlTrack*>(output.Track))
            continue;
        std::vector<const Engine::TimelineClip*> clips;
        for (const Engine::TimelineClip& clip : output.Track->Clips)
            clips.push_back(&clip);
        // The index is the span's place in time, not in the track's list: of spans starting at 20,
        // 5 and 12 s, the last has index 1 of 3. The sort is stable, so equal starts keep the
        // track's order.
        std::ranges::stable_sort(clips, {}, &Engine::TimelineClip::Start);
        const auto own = std::ranges::find_if(clips, [&](const auto* clip) { return clip->Asset.Get() == Asset; });
        if (own != clips.end())
            return SkipClipData{scenario->Id, static_cast<int>(own - clips.begin()), static_cast<int>(clips.size())};
    }
    return std::nullopt;
}

void SkipTrackBehaviour::SendSkipEvent() const {
    Log::Guard([&] {
        const std::optional<SkipClipData> data = FindClipData();
        if (!data) {
            Log::Error("Failed to get skip track index data.");
            return;
        }
        const double time = Ref<PlayableDirector>(_director)->Time();
        // Drops the fraction before scaling, so 12.7 s is sent as 12000. A time that is not finite
        // is sent as 0, as it has no int value to convert to.
        const int milliseconds = std::isfinite(time) ? static_cast<int>(std::trunc(time)) * 1000 : 0;
        if (const auto analytics = ServiceLocatorHack::TryResolve<IAnalyticsService>())
            analytics->SendEvent<CutsceneSkipEvent>(data->CutsceneId, data->ClipIdx, data->ClipsCount, milliseconds);
    });
}

DESCRIBE(SkipTrackDispatcher) {
    PROPERTY(CanSkipProperty);
    COMMAND(Skip);
}

void SkipTrackDispatcher::Register(ISkipable& skipable, const Ref<Object>& owner) {
    // The clips of a graph that is gone are gone with it.
    std::erase_if(_skipables, [](const Entry& entry) { return !entry.Skipable->IsValid(); });
    const double end = skipable.Clip() ? skipable.Clip()->End() : 0;
    // Inserts before the first clip that ends later, so equal ends keep the order of registration:
    // with ends 3, 7 and 7, a new 5 goes second and a new 7 last.
    const auto later = std::ranges::find_if(
        _skipables, [&](const Entry& entry) { return entry.Skipable->Clip() && entry.Skipable->Clip()->End() > end; });
    _skipables.insert(later, Entry{&skipable, owner});
}

void SkipTrackDispatcher::RegisterSkipTrack(SkipTrackBehaviour* track) {
    if (!track)
        return;
    // Of overlapping spans the one that ends last wins: against a current end of 10, a span ending
    // at 8 or 10 is ignored and one ending at 12 takes over. A current span whose director is gone
    // gives way to any.
    if (_current && _current->IsValid() && track->End() <= _current->End())
        return;
    _current = Ref<SkipTrackBehaviour>(track);
}

void SkipTrackDispatcher::UnregisterSkipTrack(const SkipTrackBehaviour* track) {
    // A span that was passed over or replaced may still unregister, and must not clear the one
    // that is current.
    if (_current.Get() == track)
        _current = nullptr;
}

void SkipTrackDispatcher::Skip() {
    if (!_current)
        return;
    ProcessSkipables(_current->End());
    // Emptied before the jump, so a span that registers during it is kept. The local reference
    // holds the old span until its skip returns.
    const Ref<SkipTrackBehaviour> track = std::exchange(_current, nullptr);
    track->Skip();
}

void SkipTrackDispatcher::ProcessSkipables(double toTime) {
    std::erase_if(_skipables, [](const Entry& entry) { return !entry.Skipable || !entry.Skipable->IsValid(); });
    // Walks a copy, so the loop stays valid if a clip's skip changes the list. Clips that return
    // false stay listed for a later skip.
    for (const Entry& entry : std::vector(_skipables))
        if (entry.Skipable->TrySkipForward(toTime))
            _processedSkipables.push_back(entry);
    std::erase_if(_skipables, [&](const Entry& entry) {
        return std::ranges::any_of(_processedSkipables,
                                   [&](const Entry& processed) { return processed.Skipable == entry.Skipable; });
    });
    _processedSkipables.clear();
}

void SkipTrackDispatcher::Tick() {
    SetCanSkip(_current && _current->IsActive());
}

} // namespace TansyBrook
