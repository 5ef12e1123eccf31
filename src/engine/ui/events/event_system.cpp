/*
 * Finds what lies under a screen point and drives the input module in each input phase. RaycastAll
 * joins the hits on UI graphics with those of the raycasters, which are registered while enabled,
 * and sorts them together; Raycast takes the first. The selected object is kept here too, and its
 * handlers are told of each change.
 */
#include "engine/ui/events/event_system.h"

#include <limits>

#include "engine/game.h"
#include "engine/render/camera.h"
#include "engine/ui/events/dispatch.h"
#include "engine/ui/events/engine_input_module.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/canvas_layer.h"
#include "engine/ui/graphics/graphic.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"

namespace Engine {
namespace {

/// The graphics that take the pointer at a point, the topmost first.
std::vector<RaycastResult> RaycastGraphics(Vector2 point) {
    std::vector<RaycastResult> hits;
    for (const PlacedGraphic& graphic : GraphicsOnScreen(CanvasLayer::Purpose::Pointing, point)) {
        if (!graphic.Contains(point))
            continue;
        const Ref<SceneObject> node = graphic.Target->Node();
        const Ref<Camera> camera = graphic.Root->EventCamera();
        // Without a camera the depth is infinite, which puts overlay graphics before whatever is
        // seen through a camera of finite depth. If the point cannot be mapped onto the node, the
        // node's origin stands in for it.
        hits.push_back({
            .Node = node,
            .EventCamera = camera,
            .WorldPosition = node->TransformPoint({ScreenToLocalPoint(*node, point, camera).value_or(Vector2(0)), 0}),
            .WorldNormal = node->Rotation() * Vector3(0, 0, -1),
            .CameraDepth = camera ? camera->Depth : std::numeric_limits<float>::infinity(),
            .SortingOrder = node->GetComponentInParent<Canvas>()->EffectiveSortingOrder(),
            .Distance = camera ? camera->WorldToViewportPoint(graphic.Root->Node()->Position()).z : 0,
        });
    }
    // The stable sort in RaycastAll keeps this reversed order among hits that are equal in depth,
    // sorting order and distance.
    std::ranges::reverse(hits);
    return hits;
}

} // namespace

DESCRIBE(Raycaster, Component) {}

void Raycaster::OnEnable() {
    EventSystem::Current()._raycasters.emplace_back(this);
}

void Raycaster::OnDisable() {
    std::erase(EventSystem::Current()._raycasters, this);
}

EventSystem& EventSystem::Current() {
    return *RootContainer().Resolve<EventSystem>();
}

void EventSystem::Setup() {
    _module = New<EngineInputModule>();
    Game::Current().InputPhase.Subscribe(this, &EventSystem::Process);
}

void EventSystem::SetModule(Ref<EngineInputModule> module) {
    // The new module is in place before the handlers of the cancelled pointers run. Fingers still
    // down are unknown to it until they go down again.
    std::exchange(_module, std::move(module))->CancelPointers();
}

void EventSystem::SetSelected(const Ref<SceneObject>& node) {
    if (_selected == node)
        return;
    // The new selection is stored first, so Selected() already returns it during OnDeselect.
    Dispatch::Send(std::exchange(_selected, node), &ISelectHandler::OnDeselect);
    Dispatch::Send(_selected, &ISelectHandler::OnSelect);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<RaycastResult> hits = RaycastGraphics(screenPoint);
    for (const Weak<Raycaster>& raycaster : _raycasters)
        raycaster->Raycast(screenPoint, hits);
    for (RaycastResult& hit : hits)
        hit.ScreenPosition = screenPoint;
    // Sorts from greatest to least, with the distance negated so that the nearer hit wins: at
    // equal depth and order, distance 5 comes before 8 because -5 is greater than -8.
    std::ranges::stable_sort(hits, std::greater(), [](const RaycastResult& hit) {
        return std::tuple(hit.CameraDepth, hit.SortingOrder, -hit.Distance);
    });
    return hits;
}

RaycastResult EventSystem::Raycast(Vector2 screenPoint) const {
    const std::vector<RaycastResult> hits = RaycastAll(screenPoint);
    return hits.empty() ? RaycastResult{.ScreenPosition = screenPoint} : hits.front();
}

void EventSystem::Process() {
    if (_enabled)
        _module->Process();
    else
        _module->CancelPointers();
}

} // namespace Engine
