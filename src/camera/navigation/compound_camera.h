#pragma once

#include <vector>

#include "camera/camera_adapter.h"
#include "engine/scene/scene_object.h"

namespace TansyBrook {

class SceneBounds;

/// One move along the chain of behaviours. A mover writes the world step it made, and those after it read it.
struct CameraMoveArgs {
    Vector2 ScreenPos{0};
    /// Already multiplied by the caller's sensitivity.
    Vector2 ScreenDelta{0};
    Vector3 WorldDelta{0};
};

/// One job of a navigated camera: a pan, a zoom, a limit or a glide. Its compound camera hands it the input and ticks
/// it while it is enabled.
class CameraBehaviour : public Component {
public:
    /// Once, when the compound camera is made, enabled or not.
    void Initialize(const Ref<ICamera>& camera);
    void Tick();

    virtual void OnInitialize() {}
    virtual void OnTick() {}
    virtual void OnMove(CameraMoveArgs&) {}
    /// A positive delta backs the camera away.
    virtual void OnZoom(float /*delta*/, Vector2 /*screenPos*/) {}
    virtual void ApplyInertia() {}
    virtual void CancelInertia() {}

protected:
    ICamera& Camera() const { return *_camera; }
    /// The camera's object.
    SceneObject& Rig() const { return *Node(); }
    Vector3 Forward() const;

private:
    Weak<ICamera> _camera;
};

/// A behaviour that works inside the bounds of the room in view.
class ISceneBoundedCameraBehaviour : public virtual Object {
public:
    virtual void SetSceneBounds(const Ref<SceneBounds>& sceneBounds) = 0;
};

/// Sits on a navigated camera and passes each move, zoom and inertia call, and each frame's tick, to its enabled
/// behaviours in their order. While it is disabled nothing of it runs.
class CompoundCamera final : public Component {
public:
    Ref<ICamera> Camera() const { return _camera; }

    void Move(Vector2 screenPos, Vector2 screenDelta);
    void Zoom(float screenDelta, Vector2 screenPos);
    /// The last finger has lifted.
    void ApplyIntertion();
    /// A bounds behaviour is pulling the camera back.
    void CancelInertion();
    /// The tick of a frame, which input may ask for at once.
    void Tick();

    /// In the order of every call; a behaviour that writes WorldDelta stands before those that read it.
    std::vector<Weak<CameraBehaviour>> Behaviours;

private:
    void OnCreate() override;
    void Update() override { Tick(); }
    template <class Call>
    void Forward(Call call);

    Weak<ICamera> _camera;
};

} // namespace TansyBrook
