/*
 * Moves an object along the corners of a path, one step a frame. SetDestination merely notes the
 * goal; the next Update searches for the way and hands it to SetPath. Walk then moves the object
 * and leaves behind the velocity from which Turn takes its heading, so Walk has to run first.
 * Taking a path and walking it both need a live mesh, which FollowRebuiltMesh looks after, and
 * ResetPath clears path and motion when the agent is placed anew, disabled or finds no way.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"

namespace Engine {
namespace {

/// How near a destination must be to a mesh to be walked to.
constexpr float DestinationReach = 1;
// Below this level speed, in units a second, Turn leaves the object facing as it does.
constexpr float Still = 1e-4f;

} // namespace

DESCRIBE(NavMeshAgent, Component) {
    FIELD(Speed);
    FIELD(AngularSpeed);
    FIELD(Acceleration);
    FIELD(StoppingDistance);
    FIELD(AutoBraking);
    FIELD(UpdateRotation);
    FIELD(AreaMask);
    FIELD(PlaceDistance);
}

bool NavMeshAgent::SetDestination(Vector3 destination) {
    if (!FollowRebuiltMesh() || !Navigation::SamplePosition(destination, DestinationReach, AreaMask))
        return false;
    // The old path is still walked until Update replaces it. Asking twice before that costs one
    // search, for the later point.
    _destination = destination;
    _pending = true;
    return true;
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    if (!FollowRebuiltMesh() || path.Corners.empty())
        return false;
    _path = path;
    // Corner 0 is where the path begins, so the agent heads for corner 1, or for corner 0 when
    // there is no other.
    _next = std::min<size_t>(1, path.Corners.size() - 1);
    // After a search this puts the path's real end in place of the point that was asked for.
    _destination = path.Corners.back();
    _pending = false;
    _onLink = false;
    return true;
}

void NavMeshAgent::ResetPath() {
    // The destination and the stopped state outlast this.
    _path = {};
    _next = 0;
    _pending = false;
    _onLink = false;
    _velocity = Vector3(0);
}

bool NavMeshAgent::Warp(Vector3 position) {
    const auto hit = Navigation::SamplePosition(position, PlaceDistance, AreaMask);
    if (!hit || !Enabled())
        return false;
    Place(hit->Position);
    return true;
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    _stopped = stopped;
    if (stopped)
        _velocity = Vector3(0);
}

bool NavMeshAgent::IsOnNavMesh() const {
    return Enabled() && Navigation::IsLive(_mesh);
}

float NavMeshAgent::RemainingDistance() const {
    if (_next >= _path.Corners.size() || !Node())
        return 0;
    // From the agent to the next corner, then from corner to corner: 2 to the next one and legs of
    // 3 and 4 after it make 9.
    float distance = glm::distance(Node()->Position(), _path.Corners[_next]);
    for (size_t i = _next + 1; i < _path.Corners.size(); ++i)
        distance += glm::distance(_path.Corners[i - 1], _path.Corners[i]);
    return distance;
}

Vector3 NavMeshAgent::SteeringTarget() const {
    if (_next < _path.Corners.size())
        return _path.Corners[_next];
    return Node() ? Node()->Position() : Vector3(0);
}

void NavMeshAgent::OnEnable() {
    _mesh = {};
    if (const auto hit = Navigation::SamplePosition(Node()->Position(), PlaceDistance, AreaMask))
        Place(hit->Position);
}

void NavMeshAgent::OnDisable() {
    _mesh = {};
    ResetPath();
}

void NavMeshAgent::Place(Vector3 position) {
    Node()->SetPosition(position);
    _mesh = Navigation::InstanceAt(position, AreaMask);
    ResetPath();
}

bool NavMeshAgent::FollowRebuiltMesh() {
    // The old mesh may go a frame before the new one comes: until then the agent keeps to the one it stood on, and
    // holds still.
    if (_mesh && Enabled() && Node() && !Navigation::IsLive(_mesh)) {
        if (const NavMeshInstance rebuilt = Navigation::InstanceAt(Node()->Position(), AreaMask))
            _mesh = rebuilt;
    }
    return IsOnNavMesh();
}

void NavMeshAgent::Update() {
    if (!FollowRebuiltMesh())
        return;
    if (_pending) {
        // Cleared here too, because SetPath turns back early for a path without corners, and the
        // search would then be repeated each frame.
        _pending = false;
        NavMeshPath path = Navigation::CalculatePath(Node()->Position(), _destination, AreaMask);
        if (path.Status == NavMeshPathStatus::Invalid)
            ResetPath();
        else
            SetPath(path);
    }
    const float seconds = Time::Delta();
    // Walk divides by the seconds, so a frame in which no time passes must end here.
    if (_stopped || _next >= _path.Corners.size() || seconds <= 0) {
        _velocity = Vector3(0);
        return;
    }
    Walk(seconds);
    Turn(seconds);
}

void NavMeshAgent::Walk(float seconds) {
    // On a link the agent keeps its full Speed, with no speeding up or braking.
    float speed = Speed;
    if (!_onLink) {
        float wanted = Speed;
        // The highest speed from which steady braking still ends at the destination: with
        // Acceleration 8 and 1 unit to go, the root of 16, which is 4.
        if (AutoBraking)
            wanted = std::min(wanted, std::sqrt(2 * Acceleration * RemainingDistance()));
        const float current = glm::length(_velocity);
        // Speed grows by at most Acceleration * seconds a frame but drops to the wanted value at
        // once.
        speed = wanted > current ? std::min(wanted, current + Acceleration * seconds) : wanted;
    }
    Vector3 position = Node()->Position();
    const Vector3 from = position;
    float step = speed * seconds;
    // One step may pass several corners: a step of 1 with a corner 0.4 away spends the other 0.6
    // beyond it.
    while (step > 0 && _next < _path.Corners.size()) {
        const Vector3 corner = _path.Corners[_next];
        const float distance = glm::distance(position, corner);
        if (distance > step) {
            position += (corner - position) * (step / distance);
            break;
        }
        position = corner;
        step -= distance;
        // If the agent was on a link, the corner just reached is the link's end.
        const bool linkEnds = _onLink;
        _onLink = !linkEnds && _path.StartsLink(_next) && _next + 1 < _path.Corners.size();
        ++_next;
        // A link is crossed from the frame after its start is reached, at its own pace.
        if (_onLink || linkEnds)
            break;
    }
    Node()->SetPosition(position);
    // Taken from the distance really covered, so it falls below the speed when the step is cut
    // short, and the next frame speeds up from there.
    _velocity = (position - from) / seconds;
}

void NavMeshAgent::Turn(float seconds) {
    const Vector3 heading{_velocity.x, 0, _velocity.z};
    if (!UpdateRotation || glm::length(heading) < Still)
        return;
    const Vector3 facing = Node()->Rotation() * Vector3(0, 0, 1);
    const float current = std::atan2(facing.x, facing.z), wanted = std::atan2(heading.x, heading.z);
    // Brings the difference into half a turn either way: from 170 to -170 degrees it is 20, not
    // -340.
    const float turn = std::remainder(wanted - current, 2 * glm::pi<float>());
    const float most = glm::radians(AngularSpeed) * seconds;
    const float yaw = current + std::clamp(turn, -most, most);
    // The rotation is made from the yaw alone, so a tilt the object had is not kept.
    Node()->SetRotation(glm::angleAxis(yaw, Vector3(0, 1, 0)));
}

} // namespace Engine
