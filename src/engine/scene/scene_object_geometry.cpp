// The transform and the rectangle of a scene object. Sizes are kept up to date at once, since components react to them;
// matrices are worked out when they are asked for.
#include "engine/scene/scene_object.h"

#include <cmath>

namespace Engine {

void SceneObject::SetLocalPosition(Vector3 position) {
    // _position holds x and y measured from the anchor point, so that point is taken off here and
    // LocalPosition adds it back; z has no anchor.
    const Vector3 anchored(Vector2(position) - AnchorPoint(), position.z);
    if (std::exchange(_position, anchored) != anchored)
        InvalidateMatrix();
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    if (std::exchange(_rotation, rotation) == rotation)
        return;
    // Keeps the angles in step with the quaternion; SetLocalEulerAngles does the reverse and
    // leaves the given angles untouched.
    _eulerAngles = EulerFromRotation(rotation);
    InvalidateMatrix();
}

void SceneObject::SetLocalEulerAngles(Vector3 degrees) {
    if (std::exchange(_eulerAngles, degrees) == degrees)
        return;
    _rotation = RotationFromEuler(degrees);
    InvalidateMatrix();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    if (std::exchange(_scale, scale) != scale)
        InvalidateMatrix();
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quaternion SceneObject::Rotation() const {
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

void SceneObject::SetRotation(Quaternion rotation) {
    // A world rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

Vector3 SceneObject::WorldScale() const {
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

const Matrix4& SceneObject::LocalToWorld() const {
    // The flag is cleared and the parent's matrix is refreshed on the way, so a fresh node has
    // only fresh ancestors. InvalidateMatrix relies on this when it stops early.
    if (std::exchange(_matrixIsStale, false)) {
        Matrix4 local = glm::mat4_cast(_rotation);
        for (int axis = 0; axis < 3; ++axis)
            local[axis] *= _scale[axis];
        local[3] = Vector4(LocalPosition(), 1);
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
        ++_transformVersion;
    }
    return _localToWorld;
}

Vector3 SceneObject::InverseTransformPoint(Vector3 world) const {
    const Vector3 local = glm::inverse(LocalToWorld()) * Vector4(world, 1);
    // An infinity or NaN in any coordinate carries into the sum, so one test covers all three.
    return std::isfinite(local.x + local.y + local.z) ? local : Vector3(0);
}

uint32_t SceneObject::TransformVersion() const {
    // The version rises only when the matrix is worked out, so that must be brought up to date
    // first.
    LocalToWorld();
    return _transformVersion;
}

void SceneObject::InvalidateMatrix() {
    // Below a stale node every node is stale already.
    if (std::exchange(_matrixIsStale, true))
        return;
    for (const Ref<SceneObject>& child : _children)
        child->InvalidateMatrix();
}

Vector2 SceneObject::AnchorSpan() const {
    return _parent ? _parent->_size * (_anchorMax - _anchorMin) : Vector2(0);
}

Vector2 SceneObject::AnchorPoint() const {
    // With a parent of 200 by 100, its pivot at 0.5 and both anchors at 1, this gives (100, 50).
    return _parent ? _parent->_size * (glm::mix(_anchorMin, _anchorMax, _pivot) - _parent->_pivot) : Vector2(0);
}

void SceneObject::SetAnchors(Vector2 min, Vector2 max) {
    if (_anchorMin == min && _anchorMax == max)
        return;
    _anchorMin = min;
    _anchorMax = max;
    RefreshRect();
}

void SceneObject::SetPivot(Vector2 pivot) {
    if (std::exchange(_pivot, pivot) != pivot)
        RefreshRect(true);
}

void SceneObject::SetAnchoredPosition(Vector2 position) {
    const Vector3 anchored(position, _position.z);
    if (std::exchange(_position, anchored) != anchored)
        InvalidateMatrix();
}

void SceneObject::SetSizeDelta(Vector2 sizeDelta) {
    if (std::exchange(_sizeDelta, sizeDelta) != sizeDelta)
        RefreshRect();
}

void SceneObject::SetOffsets(Vector2 min, Vector2 max) {
    // Offsets of 10 and 50 with a pivot of 0.5 give a position of 30 and a size delta of 40.
    SetAnchoredPosition(glm::mix(min, max, _pivot));
    SetSizeDelta(max - min);
}

void SceneObject::RefreshRect(bool pivotMoved) {
    // Comes before the size check, because new anchors can move the node without resizing it.
    InvalidateMatrix();
    const Vector2 size = AnchorSpan() + _sizeDelta;
    // Of this node, the children's rectangles use only the size and the pivot, so the walk ends
    // where neither has changed.
    if (std::exchange(_size, size) == size && !pivotMoved)
        return;
    // By index: a component's hook may add or remove children.
    for (size_t index = 0; index < _children.size(); ++index)
        _children[index]->RefreshRect();
    // Comes last, so that a hook finds the children already resized.
    Notify(&Component::OnRectChanged);
}

std::array<Vector3, 4> SceneObject::WorldCorners() const {
    const Vector2 min = LocalRect().Min();
    const Vector2 max = LocalRect().Max();
    return {TransformPoint({min.x, min.y, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max.x, max.y, 0}),
            TransformPoint({max.x, min.y, 0})};
}

} // namespace Engine
