/*
 * Hands every call on to a list of camera behaviours. Creation gives each its camera; from then on
 * moves, zooms, inertia calls and ticks share one loop, which does the checks for enabled and
 * destroyed behaviours.
 */
#include "camera/navigation/compound_camera.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(CameraBehaviour, Component) {}

DESCRIBE(CompoundCamera, Component) {
    FIELD(Behaviours);
}

void CameraBehaviour::Initialize(const Ref<ICamera>& camera) {
    _camera = camera;
    OnInitialize();
}

void CameraBehaviour::Tick() {
    if (Enabled())
        OnTick();
}

Vector3 CameraBehaviour::Forward() const {
    return Node()->Rotation() * Vector3(0, 0, 1);
}

void CompoundCamera::OnCreate() {
    _camera = Node()->GetComponent<ICamera>();
    for (const Weak<CameraBehaviour>& behaviour : Behaviours)
        behaviour->Initialize(_camera);
}

template <class Call>
void CompoundCamera::Forward(Call call) {
    if (!Enabled())
        return;
    for (const Weak<CameraBehaviour>& behaviour : Behaviours) {
        if (behaviour && behaviour->Enabled())
            call(*behaviour.Get());
    }
}

void CompoundCamera::Move(Vector2 screenPos, Vector2 screenDelta) {
    // One object serves the whole chain, which is how a WorldDelta written by one behaviour
    // reaches the next. It stays zero if none moves the camera.
    CameraMoveArgs args{screenPos, screenDelta, Vector3(0)};
    Forward([&args](CameraBehaviour& behaviour) { behaviour.OnMove(args); });
}

void CompoundCamera::Zoom(float screenDelta, Vector2 screenPos) {
    Forward([=](CameraBehaviour& behaviour) { behaviour.OnZoom(screenDelta, screenPos); });
}

void CompoundCamera::ApplyIntertion() {
    Forward([](CameraBehaviour& behaviour) { behaviour.ApplyInertia(); });
}

// Bounds call this from their own tick, inside a running loop over Behaviours, so no handler may
// add or remove entries.
void CompoundCamera::CancelInertion() {
    Forward([](CameraBehaviour& behaviour) { behaviour.CancelInertia(); });
}

void CompoundCamera::Tick() {
    Forward([](CameraBehaviour& behaviour) { behaviour.OnTick(); });
}

} // namespace TansyBrook
