/*
 * Recognizes a tap on a collider from the pointer's press and release. Process runs in the game's
 * input phase, remembers the collider and position of a press, and compares them at the release. A
 * tap goes to the handler found from the collider's object.
 */
#include "engine/physics/collider_taps.h"

#include "engine/game.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/events/dispatch.h"
#include "engine/ui/events/event_system.h"
#include "runtime/types/container.h"

namespace Engine {

Ref<Collider> ColliderTaps::ColliderAt(Vector2 screenPoint) {
    const std::vector<Ref<Camera>> cameras = Camera::All();
    // Walks the cameras from last to first; one that hits nothing lets the next try.
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        if ((*camera)->Target)
            continue;
        const Rect screen = Rect::Between({0, 0}, Vector2((*camera)->PixelSize()));
        if (!screen.Contains(screenPoint))
            continue;
        const auto hit =
            Physics::Raycast((*camera)->ScreenPointToRay(screenPoint), {static_cast<uint32_t>((*camera)->CullingMask)},
                             (*camera)->FarClipPlane - (*camera)->NearClipPlane);
        if (hit)
            return hit->Collider;
    }
    return nullptr;
}

void ColliderTaps::Setup() {
    Game::Current().InputPhase.Subscribe(this, &ColliderTaps::Process);
}

void ColliderTaps::Process() {
    const Vector2 position = Input::PointerPosition();
    if (Input::IsPointerPressed()) {
        _pressed = ColliderAt(position);
        _pressPosition = position;
    }
    if (!Input::IsPointerReleased())
        return;
    // Taken out at once, so a release that fails the test below leaves no press behind.
    const Ref<Collider> pressed = std::exchange(_pressed, nullptr);
    const Ref<EventSystem> events = RootContainer().TryResolve<EventSystem>();
    const float threshold = events ? static_cast<float>(events->DragThreshold()) : 10.f;
    // Pressed at (100, 100) and released at (106, 108), the distance is 10, which at a threshold
    // of 10 is no longer a tap.
    if (!pressed || glm::distance(_pressPosition, position) >= threshold || ColliderAt(position) != pressed)
        return;
    Dispatch::Send(Dispatch::FindHandler<IColliderTapHandler>(pressed->Node()), &IColliderTapHandler::OnColliderTap);
}

} // namespace Engine
