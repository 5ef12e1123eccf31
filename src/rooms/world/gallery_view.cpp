/*
 * Builds a room view for each room through the factory, keeps them in `RoomViews`, and answers
 * lookups from that list. Bind fills it and Unbind hands every view back to the factory.
 */
#include "rooms/world/gallery_view.h"

#include "camera/navigation/bounds_behaviours.h"
#include "camera/world_camera.h"
#include "model/scenes/locations_data.h"
#include "rooms/camera/gallery_camera.h"
#include "rooms/camera/gallery_raycaster.h"
#include "rooms/world/scene_view.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(GalleryView, Component) {
    FIELD(InnerCamera);
    FIELD(RoomBounds);
    FIELD(GalleryBounds);
    FIELD(RoomParent);
    FIELD(HeroParent);
    FIELD(Raycaster);
    FIELD(WorldCamera);
}

// Each room is awaited before the next, so views keep the order of the rooms and lookups find only
// those made so far. Bind appends, so binding again without Unbind keeps the earlier views.
Task<> GalleryView::Bind(Ref<LocationsData> locations) {
    for (const Ref<RoomData>& room : locations->Rooms())
        if (const Ref<RoomView> view = co_await _roomFactory->CreateRoom(room, Ref<SceneObject>(RoomParent)))
            RoomViews.push_back(view);
}

void GalleryView::Unbind() {
    // The list is emptied first, so a lookup made during the destruction finds no view.
    for (const Ref<RoomView>& view : std::exchange(RoomViews, {}))
        _roomFactory->DestroyRoom(view);
}

void GalleryView::SetActive(bool active) {
    if (WorldCamera)
        WorldCamera->SetActive(active);
    Node()->SetActive(active);
}

bool GalleryView::TryFindView(const std::string& locationId, Ref<RoomView>& view) const {
    return TryFindRoomView(RoomViews, locationId, view);
}

Ref<SlotView> GalleryView::FindSlotView(const std::string& slotId) const {
    return FindSlotViewIn(RoomViews, slotId);
}

} // namespace TansyBrook
