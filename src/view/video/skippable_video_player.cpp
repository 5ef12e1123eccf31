/*
 * Runs a video from preparation to its end as one task that checks once a frame for cancellation.
 * Destruction, Stop, a newer call and the caller's token all feed the same linked source, so each
 * ends either wait in the same way.
 */
#include "view/video/skippable_video_player.h"

#include "core/logging/log.h"
#include "engine/animation/timeline_player.h"
#include "engine/scene/scene_object.h"
#include "engine/video/video_player.h"
#include "runtime/types/describe.h"
#include "services/sound/sound_engine.h"
#include "services/sound/sound_ids.h"
#include "ui/visibility/elements_controller.h"

namespace TansyBrook {

DESCRIBE(SkippableVideoPlayer, Component) {
    FIELD(Player);
    FIELD(SubtitlesPlayer);
    FIELD(Canvas);
    FIELD(OnPlayEvent);
    COMMAND(Stop);
}

void SkippableVideoPlayer::OnCreate() {
    Canvas->SetActive(false);
}

Task<> SkippableVideoPlayer::PlayAsync(CancellationToken token) {
    try {
        const Ref<ElementsController> elements = _mainScreenElements->OpenMainScreenElements();
        // Held until the task ends, so the elements stay hidden through preparation and playback,
        // and come back after an error too.
        const auto hidden = elements ? elements->VisibilityScope(false) : ChangeVisibilityScope();
        const auto skipped = CancellationSource::Linked({DestroyToken(), _operation.Restart(), token});
        Player->Prepare();
        while (!skipped.IsCancelled() && !Player->IsPrepared())
            co_await NextFrame();
        if (!skipped.IsCancelled())
            Begin();
        while (!skipped.IsCancelled() && Player->IsPlaying())
            co_await NextFrame();
        // Reached after a cancelled preparation as well, so the skip sound can play for a video
        // that never began.
        if (skipped.IsCancelled())
            SoundEngine::PostEvent(SoundIds::EVENTS::VIDEO_SKIP, Node());
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void SkippableVideoPlayer::Begin() const {
    Canvas->SetActive(true);
    Player->Play();
    if (OnPlayEvent.IsValid())
        SoundEngine::PostEvent(OnPlayEvent, Player->Node());
    if (SubtitlesPlayer) {
        // Rewinds and applies time zero before playing, so a replay doesn't start on old
        // subtitles.
        SubtitlesPlayer->SetTime(0);
        SubtitlesPlayer->Evaluate();
        SubtitlesPlayer->Play();
    }
}

} // namespace TansyBrook
