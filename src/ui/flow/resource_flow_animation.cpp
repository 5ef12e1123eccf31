/*
 * Starts the named clip without waiting for it; once played, a component with PlayOnce ignores
 * further calls until it is enabled again.
 */
#include "ui/flow/resource_flow_animation.h"

#include "engine/animation/animation.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(ResourceFlowAnimation, Component) {
    FIELD(TargetAnimation);
    FIELD(AnimationName);
    FIELD(PlayOnce);
}

void ResourceFlowAnimation::Play(float) {
    if (!TargetAnimation || (PlayOnce && _isPlayed))
        return;
    TargetAnimation->PlayAsync(AnimationName);
    _isPlayed = true;
}

} // namespace TansyBrook
