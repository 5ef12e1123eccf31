#include "rooms/world/world_view.h"

#include "camera/navigation/scene_bounds.h"
#include "camera/world_camera.h"
#include "core/events/global_event_type.h"
#include "core/events/global_events.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "model/scenes/scenes_data.h"
#include "rooms/camera/gallery_camera.h"
#include "rooms/camera/world_camera_installer.h"
#include "rooms/world/scene_view.h"
#include "runtime/tasks/time.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(WorldView, Component) {
    FIELD(InnerCamera);
    FIELD(RoomParent);
    FIELD(HeroParent);
    FIELD(WorldCamera);
}

Task<> WorldView::Bind(Ref<SceneData> scene) {
    // A scene put away in this same frame still stands until the frame ends, so binding another replaces it: the cheats
    // unbind and bind at once, and those who follow the scene must hear of the change.
    const bool wasBound = _sceneView || _unboundInFrame == Time::Frame();
    Unbind();
    _sceneView = co_await _sceneFactory->CreateScene(scene, Ref<SceneObject>(RoomParent));
    if (!_sceneView)
        throw SceneCreationException(*scene);
    _globalEvents->RaiseEvent(GlobalEventType::SceneLoaded, New<StringGlobalEventData>(scene->Def->Id));
    _scenesData->SetCurrentScene(scene);
    if (InnerCamera)
        InnerCamera->SetSceneBounds(Ref<SceneBounds>(_sceneView->Bounds));
    // The renderer draws the rooms' cut-outs as they stand; there is nothing to merge ahead.
    if (wasBound)
        SceneViewChanged.Raise();
}

Task<> WorldView::BindLastScene() {
    co_await Bind(_scenesData->CurrentScene());
}

void WorldView::Unbind() {
    if (!_sceneView)
        return;
    const Ref<TansyBrook::SceneView> bound = std::exchange(_sceneView, nullptr);
    _unboundInFrame = Time::Frame();
    _sceneFactory->DestroyScene(bound);
}

void WorldView::SetActive(bool active) {
    // The camera stays in the world while the rooms are put away, for an adventure's level shows through it; the view
    // it had over the rooms comes back with them.
    if (WorldCamera && active != _isActive) {
        const Ref<SceneObject> rig = WorldCamera->Node();
        const Ref<Engine::Camera> camera = WorldCamera->TargetCamera();
        if (!active) {
            _roomsView = RoomsView{rig->LocalPosition(), rig->LocalRotation(), camera ? camera->FieldOfView : 0};
        } else if (_roomsView) {
            rig->SetLocalPosition(_roomsView->Position);
            rig->SetLocalRotation(_roomsView->Rotation);
            if (camera)
                camera->FieldOfView = _roomsView->FieldOfView;
        }
        // Nor do the rooms' pan and zoom move the camera meanwhile.
        if (InnerCamera)
            InnerCamera->SetEnabled(active);
    }
    _isActive = active;
    if (WorldCamera)
        WorldCamera->SetActive(active);
    Refresh();
}

void WorldView::SetCovered(bool covered) {
    _isCovered = covered;
    if (WorldCamera)
        WorldCamera->SetCovered(covered);
    Refresh();
}

void WorldView::Refresh() {
    const bool shown = _isActive && !_isCovered;
    if (RoomParent)
        RoomParent->SetActive(shown);
}

std::vector<Ref<RoomView>> WorldView::GetViews() const {
    return _sceneView ? _sceneView->GetViews() : std::vector<Ref<RoomView>>{};
}

bool WorldView::TryFindView(const std::string& locationId, Ref<RoomView>& view) const {
    view = nullptr;
    return _sceneView && _sceneView->TryFindView(locationId, view);
}

Ref<SlotView> WorldView::FindSlotView(const std::string& slotId) const {
    return _sceneView ? _sceneView->FindSlotView(slotId) : nullptr;
}

void InstallWorldView(Container& container) {
    container.Bind<RoomViewFactory>().As<IRoomFactory>();
    container.Bind<SceneViewFactory>().As<ISceneFactory>();
    const Ref<SceneObject> world = Template::Load("Rooms/World")->Instantiate(nullptr, Ref(&container));
    const Ref<WorldView> view = world->GetComponent<WorldView>();
    view->SetActive(false);
    container.BindInstance(view).As<IRoomsController>();
    container.BindInstance(Ref<GalleryCamera>(view->InnerCamera));
    InstallWorldCamera(container, view->WorldCamera->Node());
}

} // namespace TansyBrook
