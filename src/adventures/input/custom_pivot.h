// A point of a level object, set in its own space, that bubbles, hints and pointers hang from.
#pragma once

#include "engine/scene/component.h"
#include "runtime/values/math.h"

namespace TansyBrook {

class CustomPivot final : public Component {
public:
    /// LocalPosition in world space.
    Vector3 Position() const;
    /// An anchor child at the pivot, hidden and never saved, made on first use and again once destroyed.
    Ref<SceneObject> Transform();
    /// Moves the object, its local rotation reset, so that its pivot lands on the other's in x and y; z stays.
    void MoveTo(const CustomPivot& other);
    void MoveTo(Vector3 worldPosition);
    /// The same, the object's up direction set first.
    void MoveTo(Vector3 worldPosition, Vector3 up);

    Vector3 LocalPosition{0};

private:
    Weak<SceneObject> _cachedTransform;
};

} // namespace TansyBrook
