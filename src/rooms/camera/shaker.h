#pragma once

#include "engine/animation/tweener.h"
#include "engine/scene/scene_object.h"

namespace TansyBrook {

/// Lifts its object by `Distnce` straight up and lets it settle back over `Duration` seconds.
class Shaker final : public Component {
public:
    /// A shake under way is finished first, so that the object always comes back to where it stood.
    void Shake();

    float Duration = 1;
    float Distnce = 1;

private:
    void OnDestroy() override { _tweener.Kill(); }

    Tweener _tweener;
    Vector3 _rest{0};
};

} // namespace TansyBrook
