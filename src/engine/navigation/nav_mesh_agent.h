#pragma once

#include "engine/navigation/navigation.h"
#include "engine/scene/component.h"

namespace Engine {

/// Walks its object over the navigation meshes to a destination: it finds the way in the frame after it is asked,
/// speeds up and brakes, turns to face where it goes, and crosses the meshes' links in a straight line. It stands on a
/// mesh once it is enabled within reach of one, or warped onto one; off the meshes it does nothing.
class NavMeshAgent final : public Component {
public:
    /// Units a second.
    float Speed = 1;
    /// Degrees a second.
    float AngularSpeed = 360;
    /// Units a second, each second.
    float Acceleration = 8;
    /// How near its destination the agent counts as there; the one who asked decides what to do then.
    float StoppingDistance = 0;
    /// Slows down so as to stop at the destination instead of running past it.
    bool AutoBraking = true;
    /// Turns the object about the vertical to face the way it walks.
    bool UpdateRotation = true;
    int AreaMask = NavAreas::AllAreas;
    /// How far from a mesh the agent may be enabled or warped and still be placed on it.
    float PlaceDistance = 0.5f;

    /// False, and nothing changes, off the meshes or for a destination off them.
    bool SetDestination(Vector3 destination);
    Vector3 Destination() const { return _destination; }
    /// Takes a path found already; false off the meshes or for a path with no corners.
    bool SetPath(const NavMeshPath& path);
    void ResetPath();
    /// Places the agent on the mesh at a point, forgetting its path; false when no mesh is within reach.
    bool Warp(Vector3 position);

    /// Holds still on its path, or walks it again.
    bool IsStopped() const { return _stopped; }
    void SetIsStopped(bool stopped);

    bool IsOnNavMesh() const;
    bool IsOnOffMeshLink() const { return _onLink; }
    /// Asked for a way that it has not found yet.
    bool PathPending() const { return _pending; }
    bool HasPath() const { return !_path.Corners.empty(); }
    const NavMeshPath& Path() const { return _path; }
    /// Along the rest of the path; 0 without one.
    float RemainingDistance() const;
    Vector3 Velocity() const { return _velocity; }
    /// The corner it walks to.
    Vector3 SteeringTarget() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Place(Vector3 position);
    /// A mesh rebuilt under the agent replaces the one it stood on: it goes on from where it stands, on the new one,
    /// with its path, also when the new one comes some frames after the old one went. False while it is on no mesh.
    bool FollowRebuiltMesh();
    void Walk(float seconds);
    void Turn(float seconds);

    NavMeshInstance _mesh;
    NavMeshPath _path;
    /// The corner walked to.
    size_t _next = 0;
    Vector3 _destination{0};
    Vector3 _velocity{0};
    bool _pending = false;
    bool _stopped = false;
    bool _onLink = false;
};

} // namespace Engine
