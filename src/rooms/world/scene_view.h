#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class RoomData;
class RoomView;
class SceneBounds;
class SceneData;
class SlotView;

/// The root of a scene's template: the bounds the camera keeps to and a room view for each of the scene's rooms.
class SceneView final : public Component {
public:
    void Initialize(const Ref<TansyBrook::SceneData>& sceneData, std::vector<Ref<RoomView>> locations);
    void Dispose() override {}

    /// The first room view of the location.
    bool TryFindView(const std::string& locationId, Ref<RoomView>& view) const;
    /// The first view of the slot, in the order of the rooms and of their slots.
    Ref<SlotView> FindSlotView(const std::string& slotId) const;
    /// A room that could not be made has no view here.
    const std::vector<Ref<RoomView>>& GetViews() const { return Locations; }

    const Ref<TansyBrook::SceneData>& SceneData() const { return _sceneData; }

    Weak<SceneBounds> Bounds;
    std::vector<Ref<RoomView>> Locations;

private:
    Ref<TansyBrook::SceneData> _sceneData;
};

/// The first view of the location among the rooms; none and false when there is none.
bool TryFindRoomView(const std::vector<Ref<RoomView>>& rooms, const std::string& locationId, Ref<RoomView>& view);
/// The first view of the slot, in the order of the rooms and of their slots.
Ref<SlotView> FindSlotViewIn(const std::vector<Ref<RoomView>>& rooms, const std::string& slotId);

class IRoomFactory : public virtual Object {
public:
    /// None when the room cannot be made; the reason is logged.
    virtual Task<Ref<RoomView>> CreateRoom(Ref<RoomData> room, Ref<SceneObject> root) = 0;
    virtual void DestroyRoom(const Ref<RoomView>& roomView) = 0;
};

class ISceneFactory : public virtual Object {
public:
    /// None when the scene cannot be made; the reason is logged.
    virtual Task<Ref<SceneView>> CreateScene(Ref<TansyBrook::SceneData> scene, Ref<SceneObject> root) = 0;
    virtual void DestroyScene(const Ref<SceneView>& sceneView) = 0;
};

/// Makes a room from its template and binds its views, slots and decorations to the room's state.
class RoomViewFactory final : public IRoomFactory {
public:
    Task<Ref<RoomView>> CreateRoom(Ref<RoomData> room, Ref<SceneObject> root) override;
    void DestroyRoom(const Ref<RoomView>& roomView) override;

private:
    Task<Ref<RoomView>> Create(Ref<RoomData> room, Ref<SceneObject> root);

    Inject<Container> _container;
    LazyInject<class ElementManager> _elements;
};

/// Makes a scene from its template, then its rooms one after another.
class SceneViewFactory final : public ISceneFactory {
public:
    Task<Ref<SceneView>> CreateScene(Ref<TansyBrook::SceneData> scene, Ref<SceneObject> root) override;
    void DestroyScene(const Ref<SceneView>& sceneView) override;

private:
    Task<Ref<SceneView>> Create(Ref<TansyBrook::SceneData> scene, Ref<SceneObject> root);

    Inject<Container> _container;
    Inject<IRoomFactory> _roomFactory;
};

class SceneCreationException : public std::runtime_error {
public:
    explicit SceneCreationException(const TansyBrook::SceneData& scene);
};

/// The scene's template had to be downloaded, and the download failed.
class SceneFailedToDownloadException : public std::runtime_error {
public:
    SceneFailedToDownloadException(std::string_view result, std::string_view error);
};

} // namespace TansyBrook
