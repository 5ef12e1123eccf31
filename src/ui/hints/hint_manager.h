#pragma once

#include "engine/scene/component.h"
#include "runtime/values/math.h"

namespace TansyBrook {

class HintData;

/// The edge of the bubble that its tail is on: Top puts the bubble below the point it speaks of.
enum class HintAlignment { Top, Bottom, Left, Right };

/// On the root of a hint's template.
class HintView final : public Component {
public:
    void SetAlignment(HintAlignment alignment);

    Weak<SceneObject> Body;
    /// A child of the body.
    Weak<SceneObject> Tail;
    /// How far outside the body's edge the tail stands.
    float TailOffset = 0;
};

/// Shows one hint at a time, until the next tap anywhere.
class HintManager final : public Component {
public:
    void ShowHint(const Ref<HintData>& hint, Vector3 worldPosition, HintAlignment alignment);
    void HideHint();

    /// A button over the whole screen, active while a hint is shown.
    Weak<SceneObject> BackgroundCollider;
    Weak<SceneObject> HintParent;

private:
    void OnCreate() override;

    Weak<SceneObject> _currentHint;
};

} // namespace TansyBrook
