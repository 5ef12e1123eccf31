/*
 * Jumps an object up in its parent's space, then tweens it back.
 */
#include "rooms/camera/shaker.h"

#include "engine/animation/tweens.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(Shaker, Component) {
    FIELD(Duration);
    FIELD(Distnce);
    COMMAND(Shake);
}

void Shaker::Shake() {
    if (_tweener.IsActive()) {
        _tweener.Kill();
        // Without this, a shake restarted 0.4 up would take that height as its rest.
        Node()->SetLocalPosition(_rest);
    }
    _rest = Node()->LocalPosition();
    Node()->SetLocalPosition(_rest + Vector3(0, Distnce, 0));
    _tweener = Tweens::MoveLocal(Node(), _rest, Duration);
}

} // namespace TansyBrook
