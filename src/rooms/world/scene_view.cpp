/*
 * Makes and takes down the visible scene and its rooms, and finds rooms and slots in what was
 * made. The scene factory loads the scene's template, then has the room factory make each room in
 * turn, and hands the resulting list to the scene view, which owns it from then on. In both
 * factories a public method wraps a private coroutine that throws: the wrapper logs the failure
 * and gives none instead. Taking down goes through the same factories, rooms before the scene,
 * since rooms need steps of their own beyond destroying their objects.
 */
#include "rooms/world/scene_view.h"

#include <fmt/format.h>

#include "camera/navigation/scene_bounds.h"
#include "catalogue/assets/addressables_utils.h"
#include "core/logging/log.h"
#include "engine/assets/bundle_catalogue.h"
#include "model/rooms/room_data.h"
#include "model/rooms/slots_data.h"
#include "model/scenes/scenes_data.h"
#include "rooms/scene/location_state_visualizer.h"
#include "rooms/views/room_view.h"
#include "rooms/views/slot_view.h"
#include "rooms/views/slot_view_controller.h"
#include "runtime/types/describe.h"
#include "ui/elements/element_manager.h"

namespace TansyBrook {

DESCRIBE(SceneView, Component) {
    FIELD(Bounds);
}

namespace {

/// Starts loading a template of the content, logging when it has to be downloaded first.
AssetHandle<Template> StartLoading(const std::string& key) {
    return AddressablesUtils::CheckCacheMiss(Assets::Current().LoadAsync<Template>(key), key);
}

/// The template once it is there. A download that failed says how.
Task<Ref<Template>> LoadTemplate(std::string key) {
    // The handle is a local of the coroutine, so it is held across the wait and let go when the
    // coroutine ends.
    const AssetHandle<Template> handle = StartLoading(key);
    try {
        co_return co_await handle.GetTask();
    } catch (const DownloadError& error) {
        // Only a failed download is turned into this exception, for a room's template as well as a
        // scene's; other failures pass through unchanged.
        throw SceneFailedToDownloadException(ToString(error.Result), error.what());
    }
}

} // namespace

void SceneView::Initialize(const Ref<TansyBrook::SceneData>& sceneData, std::vector<Ref<RoomView>> locations) {
    _sceneData = sceneData;
    Locations = std::move(locations);
}

bool TryFindRoomView(const std::vector<Ref<RoomView>>& rooms, const std::string& locationId, Ref<RoomView>& view) {
    for (const Ref<RoomView>& room : rooms)
        if (room->RoomData()->Def->Id == locationId) {
            view = room;
            return true;
        }
    // Cleared on a miss, so a caller that ignores the result does not go on with the view it
    // passed in.
    view = nullptr;
    return false;
}

Ref<SlotView> FindSlotViewIn(const std::vector<Ref<RoomView>>& rooms, const std::string& slotId) {
    // Slot views without data are passed over, so one that is not bound cannot break the search.
    for (const Ref<RoomView>& room : rooms)
        for (const Ref<SlotView>& slot : room->SlotViews())
            if (slot->SlotData() && slot->SlotData()->Id() == slotId)
                return slot;
    return nullptr;
}

bool SceneView::TryFindView(const std::string& locationId, Ref<RoomView>& view) const {
    return TryFindRoomView(Locations, locationId, view);
}

Ref<SlotView> SceneView::FindSlotView(const std::string& slotId) const {
    return FindSlotViewIn(Locations, slotId);
}

Task<Ref<RoomView>> RoomViewFactory::CreateRoom(Ref<RoomData> room, Ref<SceneObject> root) {
    try {
        // Awaited inside the try on purpose: handing the task on without awaiting it would let its
        // failure surface in the caller, past this catch.
        co_return co_await Create(room, root);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    co_return nullptr;
}

Task<Ref<RoomView>> RoomViewFactory::Create(Ref<RoomData> room, Ref<SceneObject> root) {
    const Ref<Template> prefab = co_await LoadTemplate(room->Def->Prefab);
    const Ref<SceneObject> instance = prefab->Instantiate(root, _container.Get());
    instance->SetName(room->Def->Id);
    // From here on the instance stands in the world, so any failure has to take it down again
    // before it is passed on.
    try {
        const Ref<RoomView> view = instance->GetComponent<RoomView>();
        if (!view)
            throw std::runtime_error("The template '" + room->Def->Prefab + "' has no RoomView.");
        view->Initialize(room);
        if (const Ref<DecorViewController> decors = instance->GetComponent<DecorViewController>())
            decors->Initialize(room);
        // Added here rather than looked up, and awaited, so the visualizer below starts only once
        // the slots are initialized.
        const Ref<SlotViewController> slots = instance->AddComponent<SlotViewController>();
        co_await slots->InitializeAsync(instance);
        if (const Ref<LocationStateVisualizer> visualizer = instance->GetComponent<LocationStateVisualizer>())
            visualizer->Initialize();
        co_return view;
    } catch (...) {
        // Without this a room that failed halfway would stay under the root with no view in the
        // list to destroy it by.
        instance->Destroy();
        throw;
    }
}

void RoomViewFactory::DestroyRoom(const Ref<RoomView>& roomView) {
    if (!roomView)
        throw std::invalid_argument("Argument 'roomView' is null.");
    // Taken before the view is disposed, because the remaining steps reach the room's other
    // components through it.
    const Ref<SceneObject> instance = roomView->Node();
    roomView->Dispose();
    if (const Ref<DecorViewController> decors = instance->GetComponent<DecorViewController>())
        decors->Dispose();
    // Unregistered while the controller still exists, so that the element manager is not left with
    // an element of a destroyed room.
    if (const Ref<SlotViewController> slots = instance->GetComponent<SlotViewController>())
        _elements->UnregisterElement(Ref<IElement>(slots));
    instance->Destroy();
}

Task<Ref<SceneView>> SceneViewFactory::CreateScene(Ref<TansyBrook::SceneData> scene, Ref<SceneObject> root) {
    try {
        co_return co_await Create(scene, root);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    // WorldView::Bind turns this none into a SceneCreationException, whose message points to the
    // log entry written above.
    co_return nullptr;
}

Task<Ref<SceneView>> SceneViewFactory::Create(Ref<TansyBrook::SceneData> scene, Ref<SceneObject> root) {
    const Ref<Template> prefab = co_await LoadTemplate(scene->Def->Prefab);
    const Ref<SceneObject> instance = prefab->Instantiate(root, _container.Get());
    const Ref<SceneView> view = instance->GetComponent<SceneView>();
    if (!view) {
        instance->Destroy();
        throw std::runtime_error("The template '" + scene->Def->Prefab + "' has no SceneView.");
    }
    std::vector<Ref<RoomView>> rooms;
    // One after another: a room binds its slots as it is made, and the next may read what that changed. A room that
    // cannot be made has been logged, and leaves a gap.
    for (const Ref<RoomData>& room : scene->Locations)
        if (const Ref<RoomView> made = co_await _roomFactory->CreateRoom(room, root))
            rooms.push_back(made);
    // The list keeps the order of the scene's rooms but not their indices: if the second of three
    // fails, the third stands at index 1. Look rooms up by id.
    view->Initialize(scene, std::move(rooms));
    co_return view;
}

void SceneViewFactory::DestroyScene(const Ref<SceneView>& sceneView) {
    if (!sceneView)
        throw std::invalid_argument("Argument 'sceneView' is null.");
    // Rooms are made under the same root as the scene, not under the scene's own node, so
    // destroying that node alone would leave them behind.
    for (const Ref<RoomView>& room : sceneView->Locations)
        _roomFactory->DestroyRoom(room);
    // Whoever still holds the scene view then finds an empty list instead of destroyed rooms.
    sceneView->Locations.clear();
    sceneView->Node()->Destroy();
}

SceneCreationException::SceneCreationException(const TansyBrook::SceneData& scene)
    : std::runtime_error("Failed to create scene '" + scene.Def->Id + "'. See log for more info.") {}

SceneFailedToDownloadException::SceneFailedToDownloadException(std::string_view result, std::string_view error)
    : std::runtime_error(
          fmt::format("Scene loading attempt was ended with result '{}' and error '{}'.", result, error)) {}

} // namespace TansyBrook
