/*
 * Prepares a track's clips by linking each asset to its clip and copying the asset's name, if any,
 * to the clip.
 */
#include "rooms/timeline/timeline_clip_asset.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(TimelineTrackAsset, TrackAsset) {
    ABSTRACT();
}

void TimelineTrackAsset::ProcessClips() {
    // Iterates by reference because the clip's address is handed out below and must outlive the
    // loop.
    for (Engine::TimelineClip& clip : Clips) {
        if (const auto referencing = dynamic_cast<IHasTimelineClipReference*>(clip.Asset.Get()))
            referencing->SetTimelineClip(&clip);
        if (const auto named = dynamic_cast<INamedTimelineClipAsset*>(clip.Asset.Get()))
            if (std::optional<std::string> name = named->Name())
                clip.DisplayName = std::move(*name);
    }
}

} // namespace TansyBrook
