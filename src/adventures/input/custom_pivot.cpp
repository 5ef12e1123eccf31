/*
 * Gives a level object an attachment point in its own space, and moves the object so that this
 * point lands on a given place. Each move sets the rotation before measuring the offset, because
 * turning the object also moves its pivot.
 */
#include "adventures/input/custom_pivot.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"
#include "runtime/types/registry.h"

namespace TansyBrook {

DESCRIBE(CustomPivot, Component) {
    FIELD(LocalPosition);
}

namespace {

constexpr std::string_view AnchorName = "CustomPivot";

/// The shortest turn that takes the world's up to `up`.
Quaternion TurnUpTo(Vector3 up) {
    const Vector3 from(0, 1, 0), to = glm::normalize(up);
    // Rounding can push the dot product just past 1, where acos has no value.
    const float cosine = std::clamp(glm::dot(from, to), -1.f, 1.f);
    const Vector3 axis = glm::cross(from, to);
    // Parallel directions give no axis: the same way needs no turn, the opposite way takes a half
    // turn about z.
    if (glm::length(axis) < 1e-6f)
        return cosine > 0 ? Quaternion(1, 0, 0, 0) : glm::angleAxis(glm::pi<float>(), Vector3(0, 0, 1));
    // For up (1, 0, 0) the axis is (0, 0, -1) and the cosine 0, which gives a quarter turn.
    return glm::angleAxis(std::acos(cosine), glm::normalize(axis));
}

} // namespace

Vector3 CustomPivot::Position() const {
    return Node()->TransformPoint(LocalPosition);
}

Ref<SceneObject> CustomPivot::Transform() {
    if (Ref<SceneObject> anchor = _cachedTransform)
        return anchor;
    const Ref<SceneObject> anchor = SceneObject::Create(std::string(AnchorName), Node());
    // Set only on creation; an anchor already made does not follow later changes of LocalPosition.
    anchor->SetLocalPosition(LocalPosition);
    _cachedTransform = anchor;
    return anchor;
}

void CustomPivot::MoveTo(const CustomPivot& other) {
    MoveTo(other.Position());
}

void CustomPivot::MoveTo(Vector3 worldPosition) {
    const Ref<SceneObject> node = Node();
    node->SetLocalRotation(Quaternion(1, 0, 0, 0));
    const Vector3 offset = worldPosition - Position();
    // With the pivot at (4, 1, 0) and the goal at (5, 3, 2), the object moves by (1, 2, 0).
    node->SetPosition(node->Position() + Vector3(offset.x, offset.y, 0));
}

void CustomPivot::MoveTo(Vector3 worldPosition, Vector3 up) {
    const Ref<SceneObject> node = Node();
    node->SetLocalRotation(Quaternion(1, 0, 0, 0));
    // A zero direction cannot be normalized, so it leaves the rotation reset.
    if (glm::length(up) > 0)
        node->SetRotation(TurnUpTo(up) * node->Rotation());
    const Vector3 offset = worldPosition - Position();
    node->SetPosition(node->Position() + Vector3(offset.x, offset.y, 0));
}

} // namespace TansyBrook
