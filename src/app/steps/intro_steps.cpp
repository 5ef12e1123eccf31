/*
 * Loads the intro's template and later plays it, both steps turning on the same viewed flag kept
 * by Intro. The template that the first step loads is the one the second instantiates, so the load
 * must be over before the playing begins.
 */
#include "app/steps/intro_steps.h"

#include "core/logging/log.h"
#include "engine/scene/template.h"
#include "launch/loading_screen.h"
#include "persistence/intro.h"
#include "runtime/types/container.h"
#include "ui/input/input_service.h"
#include "view/video/skippable_video_player.h"

namespace TansyBrook {

Task<> LoadIntroIfNeededTask::RunAsync(Any, ProgressCallback) {
    if (!Intro::IsViewed())
        co_await Intro::LoadTemplate();
}

Task<> PlayIntroTask::RunAsync(Any, ProgressCallback) {
    if (Intro::IsViewed())
        co_return;
    try {
        const Ref<SceneObject> video = Intro::LoadedTemplate()->Instantiate(nullptr, &*_container);
        _loadingScreen->SetStateSafeAsync(LoadingScreenState::Hidden);
        co_await video->GetComponent<SkippableVideoPlayer>()->PlayAsync();
        // Not awaited, so the clean-up below does not wait for the half second of the lock to
        // pass.
        LockInputBriefly();
        video->Destroy();
        Intro::UnloadTemplate();
        // Comes last, so that an exception from a line above leaves the intro unseen.
        Intro::SetViewed(true);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<> PlayIntroTask::LockInputBriefly() {
    _inputService->SetLocked(true);
    co_await Delay(0.5);
    _inputService->SetLocked(false);
}

} // namespace TansyBrook
