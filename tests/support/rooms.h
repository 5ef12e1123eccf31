#pragma once

#include "engine/scene/template.h"
#include "model/rooms/room_data.h"
#include "model/scenes/locations_data.h"
#include "rooms/views/room_view.h"
#include "rooms/views/slot_view_controller.h"
#include "runtime/types/container.h"

namespace TansyBrook::TestRooms {

/// A room made from its template and bound as the world binds it, but standing at the origin, wherever the cottage
/// puts it. `awaitTask` is the test's own Await.
template <class AwaitTask>
Ref<SceneObject> Build(Container& container, const std::string& roomId, AwaitTask awaitTask) {
    const Ref<RoomData> data = container.Resolve<LocationsData>()->FindLocationDataById(roomId);
    const Ref<SceneObject> room = Template::Load(data->Def->Prefab)->Instantiate(nullptr, Ref(&container));
    room->SetLocalPosition(Vector3(0));
    room->GetComponent<RoomView>()->Initialize(data);
    room->GetComponent<DecorViewController>()->Initialize(data);
    awaitTask(room->AddComponent<SlotViewController>()->InitializeAsync(room));
    return room;
}

} // namespace TansyBrook::TestRooms
