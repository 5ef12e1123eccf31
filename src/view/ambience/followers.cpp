/*
 * Places, turns or scales a node from another node or from fixed angles, anew in each frame. The
 * components with a Target hold it weakly and leave their node as it is while there is none. Those
 * that copy or trail a position do so in LateUpdate, after the targets have had their Update.
 */
#include "view/ambience/followers.h"

#include "engine/scene/scene_object.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

/// Keeps its node at these angles in the world, however its parents turn.
struct Billboard final : Component {
    void LateUpdate() override { Node()->SetRotation(RotationFromEuler(Rotation)); }

    Vector3 Rotation{0};
};
DESCRIBE(Billboard, Component) {
    FIELD(Rotation);
}

} // namespace

DESCRIBE(ScaledCameraBillboard, Component) {
    FIELD(DistanceRange);
    FIELD(ScaleRange);
    FIELD(Target);
}

void ScaledCameraBillboard::Initialize(const Ref<SceneObject>& target) {
    Target = target;
}

void ScaledCameraBillboard::Update() {
    if (!Target)
        return;
    const Vector3 way = Target->Position() - Node()->Position();
    // With distances 10 to 20 and scales 1 to 3, a target 15 away gives a share of 0.5 and a scale
    // of 2.
    Node()->SetLocalScale(
        Vector3(ScaleRange.Lerp(InverseLerp(DistanceRange.Min, DistanceRange.Max, glm::length(way)))));
    // Pitch, then yaw, with no roll: a target along +z gives 0 and 0, one along +x a yaw of 90
    // degrees.
    const Vector3 angles(std::atan2(-way.y, std::hypot(way.x, way.z)), std::atan2(way.x, way.z), 0);
    Node()->SetRotation(RotationFromEuler(glm::degrees(angles)));
}

DESCRIBE(FollowTargetPositionBehaviour, Component) {
    FIELD(Target);
}

void FollowTargetPositionBehaviour::LateUpdate() {
    if (Target)
        Node()->SetPosition(Target->Position());
}

DESCRIBE(CameraFollow, Component) {
    FIELD(Target);
    FIELD(Smooth);
}

void CameraFollow::OnStart() {
    // Taken once. A target that is set after the start leaves the offset at zero, and the node
    // then closes in on the target itself.
    if (Target)
        _offset = Node()->Position() - Target->Position();
}

void CameraFollow::LateUpdate() {
    if (Target)
        Node()->SetPosition(Lerp(Node()->Position(), Target->Position() + _offset, Smooth * Time::Delta()));
}

DESCRIBE(Line, Component) {
    FIELD(P1);
    FIELD(P2);
}

Vector3 Line::GetPoint(float share) const {
    return Lerp(P1->Position(), P2->Position(), share);
}

} // namespace TansyBrook
