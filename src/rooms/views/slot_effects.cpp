/*
 * Effects for slot items are played as tweens on the item's own object. Each takes its rest pose
 * in OnCreate, and every play starts again from known values, so repeated calls do not add up.
 */
#include "rooms/views/slot_effects.h"

#include "engine/animation/tweens.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(BuildingEffect, Component) {}
DESCRIBE(DefaultBuildingEffect, BuildingEffect) {
    FIELD(Duration);
}
DESCRIBE(UserInteractionEffect, Component) {}
DESCRIBE(BounceUserInteractionEffect, UserInteractionEffect) {
    FIELD(Duration);
    FIELD(Offset);
}
DESCRIBE(DestroyEffect, Component) {}

Task<> DefaultBuildingEffect::PlayAsync() {
    // The old tween must stop before the scale is reset, or both would write to it. The target is
    // the stored rest scale, since the current one may be half grown.
    _growth.Kill();
    Node()->SetLocalScale(Vector3(0));
    _growth = Tweens::Scale(Node(), _restScale, Duration).SetEase(Ease::OutBack);
    co_await _growth;
}

void BounceUserInteractionEffect::OnCreate() {
    _restPosition = Node()->LocalPosition();
    _restScale = Node()->LocalScale();
}

void BounceUserInteractionEffect::Play() {
    // A hop cut short leaves the object raised, so it is put back before the next one.
    _hop.Kill();
    Node()->SetLocalScale(_restScale);
    Node()->SetLocalPosition(_restPosition);
    // Each leg takes half the time: with 0.2 and 0.1 the object rises 0.1 units in 0.1 seconds and
    // returns in another 0.1.
    _hop = Sequence(this)
               .Append(Tweens::MoveLocal(Node(), _restPosition + Vector3(0, Offset, 0), Duration / 2))
               .Append(Tweens::MoveLocal(Node(), _restPosition, Duration / 2));
}

} // namespace TansyBrook
