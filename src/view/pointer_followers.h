#pragma once

#include "engine/scene/component.h"
#include "runtime/values/math.h"

namespace Engine {
class Canvas;
}

namespace TansyBrook {

/// Puts its object under the pointer, on the plane of a canvas.
class PointerFollower : public Component {
public:
    /// By default the one the object is on.
    Weak<Engine::Canvas> Canvas;

protected:
    void MoveToPointer();
};

class SetToMousePositionOnEnable : public PointerFollower {
    void OnEnable() override { MoveToPointer(); }
};

/// Follows the first finger while there is one.
class SetToMousePositionOnUpdate : public PointerFollower {
    void Update() override;
};

} // namespace TansyBrook
