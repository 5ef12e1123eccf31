/*
 * Translates the state of single level objects to and from JSON texts, with one saver class for
 * each kind of object. AdventureStateSaver stores the text from SerializeState under the saver's
 * id and later hands it back to DeserializeState. Each saver works on its own node and passes a
 * small record through Write and Read, so both directions must use the same record type. Errors
 * while reading are not caught here; they reach AdventureStateSaver, which logs them and skips
 * that object.
 */
#include "adventures/state/object_state_savers.h"

#include <fmt/format.h>

#include "adventures/interactions/interactable.h"
#include "adventures/obstacles/destructable_obstacle.h"
#include "core/logging/log.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/persistent_id.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"
#include "runtime/types/serializer.h"

namespace TansyBrook {

DESCRIBE(InteractableObjectStateData) {
    FIELD(IsActivated);
}
DESCRIBE(DestructableObstacleStateData) {
    FIELD(Burned);
}
DESCRIBE(TransformStateData) {
    FIELD(x);
    FIELD(y);
    FIELD(z);
    FIELD(ax);
    FIELD(ay);
    FIELD(az);
}
// Holds no angles, unlike the transform record, so a restored camera keeps the rotation it has.
DESCRIBE(CameraStateData) {
    FIELD(x);
    FIELD(y);
    FIELD(z);
}
DESCRIBE(ObjectStateSaver, Component) {
    ABSTRACT();
}
DESCRIBE(ActivatableObjectStateSaver, ObjectStateSaver) {}
DESCRIBE(DestructableObstacleStateSaver, ObjectStateSaver) {}
DESCRIBE(TransformStateSaver, ObjectStateSaver) {}
DESCRIBE(VirtualCameraStateSaver, ObjectStateSaver) {}

namespace {

template <class Record>
std::string Write(const Record& record) {
    return ToJson(record).Dump();
}

template <class Record>
Record Read(const std::string& state) {
    return FromJson<Record>(Json::Parse(state));
}

} // namespace

// An empty id makes AdventureStateSaver log an error and leave the object out, so nothing of it is
// saved or restored.
std::string ObjectStateSaver::Guid() const {
    const Ref<PersistentId> id = Node()->GetComponent<PersistentId>();
    return id ? id->Guid : std::string();
}

// Looks the component up on first use and again whenever the kept reference yields nothing; the
// result is null when the node has no such component.
Ref<IActivatable> ActivatableObjectStateSaver::Activatable() {
    if (!Ref<IActivatable>(_activatable))
        _activatable = Node()->GetComponent<IActivatable>();
    return _activatable;
}

std::optional<std::string> ActivatableObjectStateSaver::SerializeState() {
    const Ref<IActivatable> activatable = Activatable();
    if (!activatable) {
        Log::Error(fmt::format("[ActivatableObjectStateSaver: {}]: activatable obj is null. Do prefab has any "
                               "IActivatable component?",
                               Node()->Name()));
        return std::nullopt;
    }
    // A chest already paid counts as activated, so that a run cut short before its window closes cannot pay again.
    return Write(InteractableObjectStateData{.IsActivated = activatable->IsUsed()});
}

void ActivatableObjectStateSaver::DeserializeState(const std::string& state) {
    const auto record = Read<InteractableObjectStateData>(state);
    // Restoring can only activate: a false record leaves the object as it stands and does not
    // reset it.
    if (!record.IsActivated)
        return;
    if (const Ref<IActivatable> activatable = Activatable())
        activatable->SetActivated();
}

Ref<DestructableObstacle> DestructableObstacleStateSaver::Obstacle() {
    if (!Ref<DestructableObstacle>(_obstacle))
        _obstacle = Node()->GetComponent<DestructableObstacle>();
    return _obstacle;
}

// One number holds both cases: 3 units of energy burned are written as 3 and come back through
// SetEnergyBurned(3), while a destroyed obstacle is written as -1 and comes back through
// Destroy(true). This needs EnergyBurned to stay at zero or above.
std::optional<std::string> DestructableObstacleStateSaver::SerializeState() {
    const Ref<DestructableObstacle> obstacle = Obstacle();
    if (!obstacle)
        return std::nullopt;
    // Destroyed from the moment that is decided, though a destroy clip may still be playing.
    return Write(DestructableObstacleStateData{.Burned = obstacle->IsDestroyed() ? -1 : obstacle->EnergyBurned()});
}

void DestructableObstacleStateSaver::DeserializeState(const std::string& state) {
    // Read before the component is looked up, so an error in the text surfaces even when the
    // obstacle is missing.
    const auto record = Read<DestructableObstacleStateData>(state);
    const Ref<DestructableObstacle> obstacle = Obstacle();
    if (!obstacle)
        return;
    if (record.Burned < 0)
        obstacle->Destroy(true);
    else
        obstacle->SetEnergyBurned(record.Burned);
}

// Writes an entry even for an object that never moved, so after a restore the saved place wins
// over the one set in the level. Scale is not kept.
std::optional<std::string> TransformStateSaver::SerializeState() {
    const Vector3 position = Node()->Position();
    const Vector3 angles = EulerFromRotation(Node()->Rotation());
    return Write(TransformStateData{
        .x = position.x, .y = position.y, .z = position.z, .ax = angles.x, .ay = angles.y, .az = angles.z});
}

void TransformStateSaver::DeserializeState(const std::string& state) {
    const auto record = Read<TransformStateData>(state);
    const Ref<NavMeshAgent> agent = Node()->GetComponent<NavMeshAgent>();
    // An agent that is on would pull the object back onto its path; it stands on the mesh anew when switched back on.
    const bool wasEnabled = agent && agent->Enabled();
    if (agent)
        agent->SetEnabled(false);
    Node()->SetPosition({record.x, record.y, record.z});
    Node()->SetRotation(RotationFromEuler({record.ax, record.ay, record.az}));
    // Comes after both position and rotation are set; an agent that was off before stays off.
    if (agent)
        agent->SetEnabled(wasEnabled);
}

Ref<Engine::VirtualCamera> VirtualCameraStateSaver::Camera() {
    if (!Ref<Engine::VirtualCamera>(_camera))
        _camera = Node()->GetComponent<Engine::VirtualCamera>();
    return _camera;
}

std::optional<std::string> VirtualCameraStateSaver::SerializeState() {
    const Ref<Engine::VirtualCamera> camera = Camera();
    if (!camera)
        return std::nullopt;
    const Vector3 position = camera->Node()->Position();
    return Write(CameraStateData{.x = position.x, .y = position.y, .z = position.z});
}

// Without a virtual camera the record is read and then dropped, just as SerializeState writes no
// entry in that case.
void VirtualCameraStateSaver::DeserializeState(const std::string& state) {
    const auto record = Read<CameraStateData>(state);
    // A virtual camera of ours always starts from its own place when it goes live, so the restored position holds.
    if (const Ref<Engine::VirtualCamera> camera = Camera())
        camera->Node()->SetPosition({record.x, record.y, record.z});
}

} // namespace TansyBrook
