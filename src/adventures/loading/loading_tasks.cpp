/*
 * Carries out four steps around an adventure level: loading its scene, unloading it, waiting for
 * the loading screen to close and turning the camera to the character. The two scene steps poll
 * their handle frame by frame, hand the percentage to the callback and keep it for Progress. A
 * load sets its result after LevelFailure has found nothing wrong, so a failed load leaves Result
 * empty.
 */
#include "adventures/loading/loading_tasks.h"

#include <fmt/format.h>

#include "adventures/character/adventure_character_controller.h"
#include "adventures/controller/level_view.h"
#include "adventures/loading/adventure_scene_installer.h"
#include "adventures/windows/adventure_loading_screen.h"
#include "catalogue/assets/scene_loader.h"
#include "core/logging/log.h"
#include "engine/scene/scene_object.h"
#include "rooms/camera/gallery_camera.h"
#include "runtime/types/describe.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {

DESCRIBE(LoadSceneTask) {}
DESCRIBE(UnloadSceneTask) {}
DESCRIBE(WaitLoadingScreenTask) {}
DESCRIBE(FocusCameraOnCharacterTask) {}

namespace {

/// Why the level of a loaded scene has no services; none when it has them.
std::exception_ptr LevelFailure(const SceneInstance& scene, const std::string& key) {
    const Ref<SceneObject> root = scene.Root;
    const Ref<AdventureSceneInstaller> installer = root ? root->GetComponent<AdventureSceneInstaller>() : nullptr;
    if (!installer) {
        return std::make_exception_ptr(
            std::runtime_error(fmt::format("The level scene '{}' has no AdventureSceneInstaller on its root", key)));
    }
    if (installer->Failure())
        return installer->Failure();
    // AdventureSceneInstaller::OnCreate sets either a failure or the installed flag, so having
    // neither means that OnCreate has not run.
    if (!installer->IsInstalled()) {
        return std::make_exception_ptr(
            std::runtime_error(fmt::format("The level scene '{}' was made inactive, so its level never came up", key)));
    }
    return nullptr;
}

} // namespace

Task<> LoadSceneTask::RunAsync(Any, ProgressCallback onProgressChanged) {
    try {
        co_await Load(onProgressChanged);
    } catch (const std::exception& error) {
        // Logged here and thrown on, so that whoever runs the step still sees it fail.
        Log::Exception(error);
        throw;
    }
}

Task<> LoadSceneTask::Load(ProgressCallback onProgressChanged) {
    const SceneHandle handle =
        _sceneLoader->LoadSceneAsync(_sceneKey, LoadSceneMode::Additive, {}, LoadSceneRelationship::Child);
    while (!handle.IsDone()) {
        co_await EndOfFrame();
        Report(handle.PercentComplete(), onProgressChanged);
    }
    // The handle is done by now; awaiting it yields the scene or throws the load's error.
    const Ref<SceneInstance> scene = co_await handle;
    co_await NextFrame();
    // A level that is there but cannot be played goes again at once, so that nothing of it stays behind.
    if (const std::exception_ptr failure = LevelFailure(*scene, _sceneKey)) {
        co_await _sceneLoader->UnloadSceneAsync(scene);
        std::rethrow_exception(failure);
    }
    _result = scene;
    // The last percentage read in the loop may lie below 1, so the end is reported on its own, and
    // not before the level has passed its check.
    Report(1, onProgressChanged);
}

void LoadSceneTask::Report(float progress, const ProgressCallback& onProgressChanged) {
    // Stored before the call, so that a callback which reads Progress finds the value it was
    // given.
    _progress = progress;
    onProgressChanged(progress);
}

Task<> UnloadSceneTask::RunAsync(Any, ProgressCallback onProgressChanged) {
    if (_scene && _scene->IsValid()) {
        try {
            const SceneHandle handle = _sceneLoader->UnloadSceneAsync(_scene);
            while (!handle.IsDone()) {
                co_await EndOfFrame();
                Report(handle.PercentComplete(), onProgressChanged);
            }
            co_await handle;
        } catch (const std::exception& error) {
            Log::Exception(error);
            throw;
        }
    }
    // Reached without a valid scene too, so a step with nothing to unload still reports itself
    // complete.
    Report(1, onProgressChanged);
}

void UnloadSceneTask::Report(float progress, const ProgressCallback& onProgressChanged) {
    _progress = progress;
    onProgressChanged(progress);
}

// The window is looked up when the step runs, not when it is made; with no loading screen there
// the step ends at once.
Task<> WaitLoadingScreenTask::RunAsync(Any, ProgressCallback) {
    if (const Ref<AdventureLoadingScreen> screen = _windowManager->GetWindow<AdventureLoadingScreen>())
        co_await screen->WhileActive();
}

Task<> FocusCameraOnCharacterTask::RunAsync(Any, ProgressCallback) {
    // A level without its camera or its character has nowhere to look.
    const Ref<GalleryCamera> camera = _camera.Get();
    const Ref<AdventureCharacterController> character = _character.Get();
    if (camera && character)
        camera->FocusTo(FocusForCharacter(*camera, character->Node()->Position()));
    return {};
}

} // namespace TansyBrook
