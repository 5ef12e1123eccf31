// The savers placed on level objects beside what they keep: a quest object's activation, an object's place, a virtual
// camera's position.
#pragma once

#include <cstdint>

#include "adventures/state/savable.h"
#include "engine/scene/component.h"
#include "runtime/values/math.h"

namespace Engine {
class VirtualCamera;
}

namespace TansyBrook {

class DestructableObstacle;
class IActivatable;

struct InteractableObjectStateData {
    bool IsActivated = false;
};

struct DestructableObstacleStateData {
    /// -1 for an obstacle destroyed, otherwise the energy burned into it so far.
    int32_t Burned = 0;
};

struct TransformStateData {
    float x = 0;
    float y = 0;
    float z = 0;
    /// Euler angles, in degrees.
    float ax = 0;
    float ay = 0;
    float az = 0;
};

struct CameraStateData {
    float x = 0;
    float y = 0;
    float z = 0;
};

/// The id that the object's PersistentId carries; each saver reads it there.
class ObjectStateSaver : public Component, public ISavable {
public:
    std::string Guid() const override;
};

/// Whether the object's activatable component is activated. A restore activates, and never de-activates.
class ActivatableObjectStateSaver final : public ObjectStateSaver {
public:
    std::optional<std::string> SerializeState() override;
    void DeserializeState(const std::string& state) override;

private:
    Ref<IActivatable> Activatable();

    Weak<IActivatable> _activatable;
};

/// How much energy was burned into the obstacle, or that it is destroyed; a destroyed one comes back gone at once,
/// without its destruction played.
class DestructableObstacleStateSaver final : public ObjectStateSaver {
public:
    std::optional<std::string> SerializeState() override;
    void DeserializeState(const std::string& state) override;

private:
    Ref<DestructableObstacle> Obstacle();

    Weak<DestructableObstacle> _obstacle;
};

/// The object's world position and rotation. A walking agent on it is switched off while it is moved.
class TransformStateSaver final : public ObjectStateSaver {
public:
    std::optional<std::string> SerializeState() override;
    void DeserializeState(const std::string& state) override;
};

/// The world position of the object's virtual camera.
class VirtualCameraStateSaver final : public ObjectStateSaver {
public:
    std::optional<std::string> SerializeState() override;
    void DeserializeState(const std::string& state) override;

private:
    Ref<Engine::VirtualCamera> Camera();

    Weak<Engine::VirtualCamera> _camera;
};

} // namespace TansyBrook
