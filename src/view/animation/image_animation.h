#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "runtime/values/math.h"

namespace Engine {
class Sprite;
}

namespace TansyBrook {

enum class AnimationPlayMode { Once = 0, Loop = 1, PingPong = 2 };

/// A flip-book on the Image of its object, from the first frame at each activation.
class ImageAnimation final : public Component {
public:
    std::vector<Ref<Sprite>> Sprites;
    int FramesPerSecond = 0;
    AnimationPlayMode Mode = AnimationPlayMode::Once;

private:
    void OnEnable() override;
    void Update() override;
    int64_t FrameAfter(int64_t steps) const;

    double _startTime = 0;
    /// The index of the sprite last shown; none when the flip-book could not start.
    std::optional<int64_t> _shown;
};

} // namespace TansyBrook
