#pragma once

#include <functional>

#include "runtime/tasks/task.h"
#include "runtime/types/container.h"
#include "runtime/types/inject.h"
#include "runtime/values/math.h"

namespace Engine {
class SceneObject;
}

namespace TansyBrook {

/// Whether a scene replaces those that are loaded, or joins them.
enum class LoadSceneMode { Single, Additive };

/// Where a new scene's container stands to that of the scene which loads it. All descend from the root container.
enum class LoadSceneRelationship { None, Child, Sibling };

using ExtraBindings = std::function<void(Container&)>;

/// A template at the root of the tree, with a container of its own.
struct SceneInstance : virtual Object {
    /// False once it is unloaded.
    bool IsValid() const { return static_cast<bool>(Root); }

    Weak<SceneObject> Root;
    Weak<Container> Services;
    Weak<Container> ParentServices;
};

/// A load or an unload under way. Await it, or ask it every frame; its result is the scene, or rethrows the failure.
class SceneHandle : public Task<Ref<SceneInstance>> {
public:
    explicit SceneHandle(const Task& task) : Task(task) {}

    bool IsDone() const { return IsCompleted(); }
    /// A scene is built within one frame, so there is nothing between 0 and 1.
    float PercentComplete() const { return IsDone() ? 1 : 0; }
};

/// The scenes that are loaded. It lives in the root container, so a load outlasts the scene that asked for it.
class LoadedScenes : public virtual Object {
public:
    Task<Ref<SceneInstance>> Load(std::string key, Ref<Container> parent, std::vector<ExtraBindings> bindings);
    Task<Ref<SceneInstance>> Unload(Ref<SceneInstance> scene);
    void UnloadAll();

private:
    std::vector<Ref<SceneInstance>> _scenes;
};

/// Loads scenes whose components are wired to the running game. Each scene's container has a loader of its own.
class ContainerAddressableSceneLoader : public virtual Object {
public:
    /// `context` is the scene that the loader belongs to; none for that of the root container.
    explicit ContainerAddressableSceneLoader(Ref<SceneInstance> context = nullptr) : _context(std::move(context)) {}

    /// Throws at once for a single scene with a relationship, and for a sibling of the root.
    SceneHandle LoadSceneAsync(std::string key, LoadSceneMode mode, ExtraBindings extraBindings = {},
                               LoadSceneRelationship relationship = LoadSceneRelationship::None,
                               ExtraBindings lateExtraBindings = {});
    SceneHandle UnloadSceneAsync(Ref<SceneInstance> scene) { return SceneHandle(_scenes->Unload(std::move(scene))); }

private:
    Ref<Container> ParentFor(LoadSceneRelationship relationship) const;

    Ref<SceneInstance> _context;
    Inject<LoadedScenes> _scenes;
};

} // namespace TansyBrook
