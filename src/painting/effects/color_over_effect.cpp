/*
 * Starts the node's Animation on enabling, so Play() only has to time the removal; a node without
 * an Animation simply shows.
 */
#include "painting/effects/color_over_effect.h"

#include "engine/animation/animation.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(ColorOverEffect, Effect) {
    FIELD(Duration);
}

void ColorOverEffect::OnEnable() {
    if (const Ref<Animation> animation = Node()->GetComponent<Animation>())
        animation->Play();
}

} // namespace TansyBrook
