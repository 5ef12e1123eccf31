/*
 * Keeps a hero's facing in the sign of its puppet's local x scale, which is both written and read
 * back here.
 */
#include "heroes/ai/hero_facing.h"

#include <cmath>

#include "engine/scene/scene_object.h"

namespace TansyBrook::HeroFacing {

namespace {

constexpr float SidewaysEnough = 0.01f;

}

void FaceAlong(SceneObject& hero, Vector3 direction) {
    if (std::abs(direction.x) < SidewaysEnough)
        return;
    const Ref<SceneObject> puppet = hero.Find(PuppetName);
    if (!puppet)
        return;
    Vector3 scale = puppet->LocalScale();
    // Dropping the old sign first keeps the width and makes repeats harmless: -1.2 facing right
    // gives 1.2.
    scale.x = std::abs(scale.x) * (direction.x < 0 ? -1.f : 1.f);
    puppet->SetLocalScale(scale);
}

bool FacesLeft(const SceneObject& hero) {
    const Ref<SceneObject> puppet = const_cast<SceneObject&>(hero).Find(PuppetName);
    return puppet && puppet->LocalScale().x < 0;
}

} // namespace TansyBrook::HeroFacing
