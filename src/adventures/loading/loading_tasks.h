// The steps that take the game into an adventure's level and out of it, and those of the level's first moments.
#pragma once

#include "core/queues/async_initialization_task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class AdventureCharacterController;
class ContainerAddressableSceneLoader;
class GalleryCamera;
class WindowManager;
struct SceneInstance;

/// Loads a level scene beside the others, its container a child of the loader's, and ends once the level's services
/// are up. A level whose services fail to come up is unloaded again before the failure goes on to the queue.
class LoadSceneTask final : public AsyncInitializationTask, public IProgressionTask {
public:
    explicit LoadSceneTask(std::string sceneKey) : _sceneKey(std::move(sceneKey)) {}

    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;
    float Weight() const override { return 1; }
    float Progress() const override { return _progress; }

    /// The scene it loaded; none until it has.
    const Ref<SceneInstance>& Result() const { return _result; }

private:
    Task<> Load(ProgressCallback onProgressChanged);
    void Report(float progress, const ProgressCallback& onProgressChanged);

    std::string _sceneKey;
    Inject<ContainerAddressableSceneLoader> _sceneLoader;
    Ref<SceneInstance> _result;
    float _progress = 0;
};

/// Unloads a scene that is still loaded; one already gone, or none, is left alone.
class UnloadSceneTask final : public AsyncInitializationTask, public IProgressionTask {
public:
    explicit UnloadSceneTask(Ref<SceneInstance> scene) : _scene(std::move(scene)) {}

    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;
    float Weight() const override { return 1; }
    float Progress() const override { return _progress; }

private:
    void Report(float progress, const ProgressCallback& onProgressChanged);

    Ref<SceneInstance> _scene;
    Inject<ContainerAddressableSceneLoader> _sceneLoader;
    float _progress = 0;
};

/// Holds its queue while an adventure's loading screen is open, that is until the player has dismissed it.
class WaitLoadingScreenTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<WindowManager> _windowManager;
};

/// Points the level's camera at the character, at once.
class FocusCameraOnCharacterTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    OptionalInject<GalleryCamera> _camera;
    OptionalInject<AdventureCharacterController> _character;
};

} // namespace TansyBrook
