#pragma once

#include <optional>

#include "engine/scene/scene_object.h"
#include "rooms/views/rooms_controller.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class GalleryCamera;
class IGlobalEventsService;
class IScenesData;
class ISceneFactory;
class SceneData;
class SceneView;
class WorldCamera;

/// The root of the story's world: the camera rig, the places for the rooms and the heroes, and at most one bound
/// scene. Its rooms are put away, scene and all, while a full-screen window covers it or an adventure's level takes
/// their place.
class WorldView final : public Component, public IRoomsController {
public:
    /// Destroys the scene bound before, then makes this one. Throws a SceneCreationException when it cannot be made,
    /// and then no scene is bound and the current one stays as it was.
    Task<> Bind(Ref<SceneData> scene);
    /// The current scene of the scenes' state.
    Task<> BindLastScene();
    void Unbind();
    /// The camera, its brain and the rooms together.
    void SetActive(bool active);
    /// While a full-screen window covers the world it stays off, whatever SetActive asks; the last ask stands after.
    void SetCovered(bool covered);

    std::vector<Ref<RoomView>> GetViews() const override;
    bool TryFindView(const std::string& locationId, Ref<RoomView>& view) const override;
    Ref<SlotView> FindSlotView(const std::string& slotId) const override;

    const Ref<TansyBrook::SceneView>& SceneView() const { return _sceneView; }
    Ref<GalleryCamera> Camera() const { return InnerCamera; }

    /// Raised when a bound scene has been replaced by another.
    Event<> SceneViewChanged;

    Weak<GalleryCamera> InnerCamera;
    Weak<SceneObject> RoomParent;
    Weak<SceneObject> HeroParent;
    Weak<TansyBrook::WorldCamera> WorldCamera;

private:
    Inject<ISceneFactory> _sceneFactory;
    Inject<IScenesData> _scenesData;
    Inject<IGlobalEventsService> _globalEvents;
    Ref<TansyBrook::SceneView> _sceneView;
    int64_t _unboundInFrame = -1;
    /// Whether the world is to be seen once no full-screen window covers it.
    bool _isActive = true;
    bool _isCovered = false;
    /// Where the camera looked at the rooms when they were put away.
    struct RoomsView {
        Vector3 Position;
        Quaternion Rotation;
        float FieldOfView;
    };
    std::optional<RoomsView> _roomsView;

    void Refresh();
};

/// Makes the world from its template, switched off until the start-up shows it, and binds it with its camera and the
/// factories of its scenes and rooms.
void InstallWorldView(Container& container);

} // namespace TansyBrook
