// How birds and butterflies beat their wings: each picks its cut-out's picture from the values that its flier writes
// into the renderer, and keeps the paper turned to the camera, flipped the way it flies.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {
class CutOut;
class Sprite;
} // namespace Engine

namespace TansyBrook {

/// On the cut-out of a bird, whose pictures face right. Resting ("_NormalizedSpeed" below a half) it folds its wings;
/// flying it beats them through `Frames` with its "_AnimationOffset", faster the harder it climbs ("_TakeOff").
class BirdWings final : public Component {
public:
    /// Up, level and down; the level one is the resting pose.
    std::vector<Ref<Sprite>> Frames;
    float BeatsPerSecond = 5;

private:
    void LateUpdate() override;
};

/// On the cut-out of a butterfly: it opens and closes through `Frames`, starting at its "_Offcet", and shades from
/// "_Color_1" to "_Color_2" as it does.
class ButterflyWings final : public Component {
public:
    /// Open, half and closed.
    std::vector<Ref<Sprite>> Frames;
    float BeatsPerSecond = 3;

private:
    void LateUpdate() override;
};

} // namespace TansyBrook
