/*
 * Each late update, Step chooses the virtual camera to follow and places the real camera on the
 * way to it. When the choice changes, it records the current pose as the start of a blend, resets
 * the clock and raises LiveChanged; on later steps it adds the elapsed time. The target is read
 * anew on each step, so a blend ends at the virtual camera even if that moves meanwhile.
 */
#include "engine/cameras/camera_brain.h"

#include "engine/render/component_roster.h"
#include "engine/scene/scene_object.h"
#include "runtime/objects/console.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"

namespace Engine {

DESCRIBE(CameraBrain, Component) {
    FIELD(BlendTime);
    FIELD(BlendEase);
    PROPERTY(LiveCamera);
    PROPERTY(IsBlending);
}

void CameraBrain::Setup() {
    ComponentRoster<CameraBrain>::Add(this);
}

std::vector<Ref<CameraBrain>> CameraBrain::All() {
    return ComponentRoster<CameraBrain>::Running();
}

Ref<CameraBrain> CameraBrain::First() {
    const std::vector<Ref<CameraBrain>> all = All();
    return all.empty() ? nullptr : all.front();
}

Ref<Camera> CameraBrain::OutputCamera() const {
    return Node()->GetComponent<Camera>();
}

bool CameraBrain::Drives(const VirtualCamera& camera) const {
    const Ref<Camera> output = OutputCamera();
    // With no real camera on the object there is no layer mask to ask, so running virtual cameras
    // of every layer count.
    return camera.IsRunning() && (!output || output->SeesLayer(camera.Node()->Layer()));
}

float CameraBrain::BlendProgress() const {
    // Outside a blend the answer is 1 without dividing, as a cut has a duration of 0.
    return IsBlending() ? Clamp01(static_cast<float>(_elapsed / _duration)) : 1;
}

Ref<VirtualCamera> CameraBrain::Choose() const {
    Ref<VirtualCamera> chosen;
    for (const Ref<VirtualCamera>& camera : ComponentRoster<VirtualCamera>::Running()) {
        // Pairs compare by priority first and activation order second: (10, 3) beats (10, 2) but
        // loses to (11, 1).
        if (Drives(*camera) && (!chosen || std::pair(camera->Priority, camera->ActivationOrder()) >
                                               std::pair(chosen->Priority, chosen->ActivationOrder())))
            chosen = camera;
    }
    return chosen;
}

CameraBrain::Pose CameraBrain::Current() const {
    const Ref<Camera> output = OutputCamera();
    return {Node()->Position(), Node()->Rotation(), output ? output->FieldOfView : 60,
            output ? output->OrthographicSize : 5};
}

void CameraBrain::Place(const Pose& pose) {
    Node()->SetPosition(pose.Position);
    Node()->SetRotation(pose.Rotation);
    if (const Ref<Camera> output = OutputCamera()) {
        output->FieldOfView = pose.FieldOfView;
        output->OrthographicSize = pose.OrthographicSize;
    }
}

void CameraBrain::LateUpdate() {
    Step(Time::Delta());
}

void CameraBrain::Step(float seconds) {
    const Ref<VirtualCamera> chosen = Choose();
    if (chosen != _live) {
        const Ref<VirtualCamera> before = std::exchange(_live, chosen);
        // Taken from the real camera and not from the old virtual one, so a change halfway through
        // a blend goes on without a jump.
        _from = Current();
        _elapsed = 0;
        // _followedAny is still false for the first camera, which makes that a cut. It is updated
        // only below, and stays set when no camera is left, so a later one is blended to.
        _duration = _followedAny ? std::max(BlendTime, 0.0f) : 0;
        _arrived = false;
        _followedAny = _followedAny || chosen;
        Console::Guard([&] { LiveChanged.Raise(chosen, before); });
    } else if (_live) {
        _elapsed += seconds;
    }
    // A handler may have switched the camera off, or the brain.
    if (!_live || !IsRunning())
        return;
    const float progress = ApplyEase(BlendEase, BlendProgress());
    const Ref<SceneObject> target = _live->Node();
    Place({
        .Position = LerpUnclamped(_from.Position, target->Position(), progress),
        .Rotation = glm::slerp(_from.Rotation, target->Rotation(), progress),
        .FieldOfView = LerpUnclamped(_from.FieldOfView, _live->FieldOfView, progress),
        .OrthographicSize = LerpUnclamped(_from.OrthographicSize, _live->OrthographicSize, progress),
    });
    // Raised after Place, so a handler finds the camera already there, and once for each newly
    // live camera, as _arrived is reset only by a change.
    if (!_arrived && !IsBlending()) {
        _arrived = true;
        Console::Guard([&] { BlendFinished.Raise(_live); });
    }
}

} // namespace Engine
