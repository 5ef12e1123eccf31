#pragma once

#include "engine/scene/scene_object.h"
#include "rooms/views/rooms_controller.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class CameraRectBounds;
class GalleryCamera;
class GalleryRaycaster;
class IRoomFactory;
class LocationsData;
class WorldCamera;

/// A simpler holder of rooms than the world view: no scene, just a room view for each room of the locations, made one
/// after another under `RoomParent`. A scene may carry one in place of the world view.
class GalleryView final : public Component, public IRoomsController {
public:
    /// Rooms that cannot be made are logged and left out.
    Task<> Bind(Ref<LocationsData> locations);
    void Unbind();
    /// The camera, its brain and the gallery's object together.
    void SetActive(bool active);

    std::vector<Ref<RoomView>> GetViews() const override { return RoomViews; }
    bool TryFindView(const std::string& locationId, Ref<RoomView>& view) const override;
    Ref<SlotView> FindSlotView(const std::string& slotId) const override;

    Ref<GalleryCamera> Camera() const { return InnerCamera; }

    Weak<GalleryCamera> InnerCamera;
    Weak<CameraRectBounds> RoomBounds;
    Weak<CameraRectBounds> GalleryBounds;
    Weak<SceneObject> RoomParent;
    Weak<SceneObject> HeroParent;
    Weak<GalleryRaycaster> Raycaster;
    Weak<TansyBrook::WorldCamera> WorldCamera;
    std::vector<Ref<RoomView>> RoomViews;

private:
    Inject<IRoomFactory> _roomFactory;
};

} // namespace TansyBrook
