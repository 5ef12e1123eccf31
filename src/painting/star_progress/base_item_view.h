#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Text;
}

namespace TansyBrook {

/// The stars or the gold of one marker on the score bar, whose width is that of the node's parent.
class BaseItemView final : public Component {
public:
    void Init(float positionNormalized, int count);
    void ShowProgress(float visualProgress);

    // Shown once the marker is reached, and until then.
    Weak<SceneObject> ActiveRoot;
    Weak<SceneObject> PassiveRoot;
    Weak<Text> Count;

private:
    float _positionNormalized = 0;
};

} // namespace TansyBrook
