/*
 * Builds scenes from templates, gives each a child container, and takes both down together.
 * ContainerAddressableSceneLoader chooses the parent container and passes the work to
 * LoadedScenes, which lists a scene only once it is fully built.
 */
#include "catalogue/assets/scene_loader.h"

#include "engine/scene/template.h"

namespace TansyBrook {

Task<Ref<SceneInstance>> LoadedScenes::Load(std::string key, Ref<Container> parent,
                                            std::vector<ExtraBindings> bindings) {
    co_await NextFrame();
    const Ref<Template> source = Template::Load(key);
    const auto scene = New<SceneInstance>();
    const Ref<Container> services = parent->CreateChild();
    scene->Services = services;
    scene->ParentServices = parent;
    try {
        // The scene's own loader is bound first, then the caller's bindings in order. All must be
        // in place before the eager instances and the template's components are made from this
        // container.
        services->Bind<ContainerAddressableSceneLoader>(scene);
        for (const ExtraBindings& bind : bindings) {
            // Either binding may be left out by the caller, and calling an empty function would
            // throw.
            if (bind)
                bind(*services);
        }
        services->CreateEagerInstances();
        scene->Root = source->Instantiate(nullptr, services);
    } catch (...) {
        // The scene is not listed yet, so UnloadAll would not find this container; it has to be
        // disposed here.
        services->Dispose();
        throw;
    }
    _scenes.push_back(scene);
    co_return scene;
}

Task<Ref<SceneInstance>> LoadedScenes::Unload(Ref<SceneInstance> scene) {
    // A scene that was already unloaded is returned at once, so a second call does no harm.
    if (std::erase(_scenes, scene) == 0)
        co_return scene;
    // A scene cannot outlive the container that its own descends from.
    for (const Ref<SceneInstance>& other : std::vector(_scenes)) {
        if (other->ParentServices == scene->Services)
            Unload(other);
    }
    if (scene->Root)
        scene->Root->Destroy();
    if (scene->Services)
        scene->Services->Dispose();
    co_await WaitWhile([scene] { return scene->Root || scene->Services; });
    co_return scene;
}

void LoadedScenes::UnloadAll() {
    // The loop ends because Unload erases the scene before it first waits.
    while (!_scenes.empty())
        Unload(_scenes.back());
}

SceneHandle ContainerAddressableSceneLoader::LoadSceneAsync(std::string key, LoadSceneMode mode,
                                                            ExtraBindings extraBindings,
                                                            LoadSceneRelationship relationship,
                                                            ExtraBindings lateExtraBindings) {
    if (mode == LoadSceneMode::Single) {
        if (relationship != LoadSceneRelationship::None)
            throw std::logic_error("A scene that replaces all others cannot be related to one of them");
        _scenes->UnloadAll();
    }
    return SceneHandle(_scenes->Load(std::move(key), ParentFor(relationship),
                                     {std::move(extraBindings), std::move(lateExtraBindings)}));
}

Ref<Container> ContainerAddressableSceneLoader::ParentFor(LoadSceneRelationship relationship) const {
    if (relationship == LoadSceneRelationship::Sibling) {
        if (!_context)
            throw std::logic_error("A scene cannot be loaded as a sibling of the root container");
        return _context->ParentServices;
    }
    if (relationship == LoadSceneRelationship::Child && _context)
        return _context->Services;
    return &RootContainer();
}

} // namespace TansyBrook
