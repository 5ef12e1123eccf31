#include "rooms/timeline/bust_staging.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <tuple>

#include <fmt/format.h>

#include "engine/assets/content_check.h"
#include "engine/timeline/timeline_asset.h"
#include "rooms/timeline/bust_clips.h"
#include "rooms/timeline/dialog_clips.h"
#include "runtime/text/text.h"

namespace TansyBrook {
namespace {

std::string_view SideName(SpeakerPosition side) {
    return side == SpeakerPosition::Left ? "left" : side == SpeakerPosition::Right ? "right" : "either side";
}

/// A bust clip, at the frames at which the overlay sees it start and end.
struct Appearance {
    const Engine::TimelineClip* Clip = nullptr;
    const BustDataAsset* Set = nullptr;
    SpeakerPosition Side = SpeakerPosition::Left;
    int Start = 0;
    int End = 0;
};

/// A line of the dialog panel and who says it, by the name of its dialog track.
struct Line {
    const Engine::TimelineClip* Clip = nullptr;
    std::string Speaker;
    SpeakerPosition Side = SpeakerPosition::Left;
    int Start = 0;
    int End = 0;
};

/// Seconds as an author writes them, not as the sum of a start and a length comes out.
std::string Seconds(double seconds) {
    return fmt::format("{:g}", seconds);
}

int FrameOf(double seconds) {
    return BustBaseClipBehaviour::StartFrameOf(seconds);
}

std::string BustName(const BustDataAsset* set) {
    return fmt::format("the bust of {}", set->Name());
}

/// The busts in view once every start and end up to the frame has played, the ends of a frame before its starts, so
/// that a bust may leave its side as another comes to it. With `faults`, each bust sent away from its side while its
/// clip still runs is one.
std::vector<const Appearance*> InView(const std::vector<Appearance>& appearances, int frame,
                                      std::vector<std::string>* faults = nullptr) {
    struct Event {
        int Frame = 0;
        bool IsStart = false;
        size_t Order = 0;
    };
    std::vector<Event> events;
    for (size_t index = 0; index < appearances.size(); ++index) {
        if (appearances[index].Start <= frame)
            events.push_back({appearances[index].Start, true, index});
        if (appearances[index].End <= frame)
            events.push_back({appearances[index].End, false, index});
    }
    std::ranges::sort(events, {},
                      [](const Event& event) { return std::tuple(event.Frame, event.IsStart, event.Order); });
    std::vector<const Appearance*> shown;
    for (const Event& event : events) {
        const Appearance& appearance = appearances[event.Order];
        // One bust a set: a clip of its set brings it over from wherever it stood, and the end of one takes it away.
        std::erase_if(shown, [&](const Appearance* other) { return other->Set == appearance.Set; });
        if (!event.IsStart)
            continue;
        if (const auto there = std::ranges::find(shown, appearance.Side, &Appearance::Side); there != shown.end()) {
            if (faults)
                faults->push_back(fmt::format("{} comes to the {} at {} s while {} stands there until {} s",
                                              BustName(appearance.Set), SideName(appearance.Side),
                                              Seconds(appearance.Clip->Start), BustName((*there)->Set),
                                              Seconds((*there)->Clip->End())));
            shown.erase(there);
        }
        shown.push_back(&appearance);
    }
    return shown;
}

/// The frames within the span, its ends left out, at which what is in view changes.
std::vector<int> ChangesWithin(const std::vector<Appearance>& appearances, int from, int to) {
    std::vector<int> frames;
    for (const Appearance& appearance : appearances)
        for (const int frame : {appearance.Start, appearance.End})
            if (frame > from && frame < to)
                frames.push_back(frame);
    std::ranges::sort(frames);
    return frames;
}

/// What is wrong with the busts in view at the line, or nothing.
std::optional<std::string> LineFault(const std::vector<const Appearance*>& shown, const Line& line,
                                     const BustDataAsset* speaker) {
    const std::string says =
        fmt::format("{} says '{}' at {} s", line.Speaker, line.Clip->Asset.As<DialogAsset>()->Name().value_or(""),
                    Seconds(line.Clip->Start));
    if (!speaker)
        return says + ", and no bust of the cutscene is theirs";
    const auto inView = std::ranges::find_if(shown, [&](const Appearance* bust) {
        return line.Side == SpeakerPosition::None ? bust->Set == speaker : bust->Side == line.Side;
    });
    if (inView == shown.end() || (*inView)->Set != speaker)
        return fmt::format("{} on the {}, where {}", says, SideName(line.Side),
                           inView == shown.end() ? "no bust of theirs stands" : BustName((*inView)->Set) + " stands");
    // Of the busts in view, the one whose clip began last is lit; two that began at once leave it to chance.
    std::vector<const Appearance*> latest;
    for (const Appearance* bust : shown) {
        if (!latest.empty() && bust->Start > latest.front()->Start)
            latest.clear();
        if (latest.empty() || bust->Start == latest.front()->Start)
            latest.push_back(bust);
    }
    if (latest.size() > 1)
        return fmt::format("{} as {} and {} come at once, which leaves the lit one to chance", says,
                           BustName(latest[0]->Set), BustName(latest[1]->Set));
    if (latest.front()->Set != speaker)
        return fmt::format("{} with {} lit", says, BustName(latest.front()->Set));
    return std::nullopt;
}

} // namespace

std::vector<std::string> BustStagingFaults(const Engine::TimelineAsset& timeline) {
    std::vector<std::string> faults;
    std::vector<Appearance> appearances;
    std::vector<const BustDataAsset*> sets;
    std::vector<Line> lines;
    for (const Ref<Engine::TrackAsset>& track : timeline.Tracks) {
        const bool isBusts = dynamic_cast<const BustTrack*>(track.Get()) != nullptr;
        const bool isDialog = dynamic_cast<const DialogTrack*>(track.Get()) != nullptr;
        for (const Engine::TimelineClip& clip : track->Clips) {
            const int start = FrameOf(clip.Start);
            const int end = FrameOf(clip.End());
            if (const auto bust = clip.Asset.As<BustAsset>(); isBusts && bust) {
                // A clip of an entry its set lacks makes no bust and shows nothing; one whose panel or bubble is
                // missing shows the bust without it.
                const auto lacks = [&](const auto& selection) {
                    if (selection.DataAsset && !selection.GetSelectedAsset())
                        faults.push_back(fmt::format("the bust clip at {} s shows '{}', which '{}' lacks",
                                                     Seconds(clip.Start), selection.Selected, selection.Name()));
                    return !selection.GetSelectedAsset();
                };
                if (bust->Bust.DataAsset)
                    sets.push_back(bust->Bust.DataAsset.Get());
                if (!lacks(bust->Bust))
                    appearances.push_back({&clip, bust->Bust.DataAsset.Get(), bust->Position, start, end});
                lacks(bust->Background);
                lacks(bust->Bubble);
            } else if (const auto dialog = clip.Asset.As<DialogAsset>(); isDialog && dialog)
                lines.push_back({&clip, track->Name, dialog->Position, start, end});
        }
    }
    std::ranges::stable_sort(lines, {}, &Line::Start);

    InView(appearances, std::numeric_limits<int>::max(), &faults);
    for (const Line& line : lines) {
        const auto own = std::ranges::find_if(
            sets, [&](const BustDataAsset* set) { return std::ranges::count(set->Speakers, line.Speaker) > 0; });
        const BustDataAsset* speaker = own == sets.end() ? nullptr : *own;
        // As the line comes, and at each change until its end, where the next turn may begin.
        std::vector<int> frames = ChangesWithin(appearances, line.Start, line.End);
        frames.insert(frames.begin(), line.Start);
        for (const int frame : frames)
            if (const std::optional<std::string> fault = LineFault(InView(appearances, frame), line, speaker)) {
                faults.push_back(*fault);
                break;
            }
    }
    return faults;
}

void CheckBustStaging(const Engine::TimelineAsset& timeline, const Engine::TrackAsset& track) {
    if (!ContentCheck::IsRunning())
        return;
    const auto first = std::ranges::find_if(timeline.Tracks, [](const Ref<Engine::TrackAsset>& candidate) {
        return dynamic_cast<const BustTrack*>(candidate.Get()) || dynamic_cast<const DialogTrack*>(candidate.Get());
    });
    if (first == timeline.Tracks.end() || first->Get() != &track)
        return;
    if (const std::vector<std::string> faults = BustStagingFaults(timeline); !faults.empty())
        throw std::invalid_argument(Join(faults, "; "));
}

} // namespace TansyBrook
