// Butterflies that flutter round ellipses about their swarm.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {
class Template;
}

namespace TansyBrook {

struct ButterflySettings {
    /// Degrees round the ellipse.
    float Angle = 0;
    float EllipseRadiusX = 1;
    float EllipseRadiusZ = 1;
    /// Of the rise and fall, and how fast it goes.
    float Amplitude = 0;
    float Frequency = 1;
    /// Degrees a second.
    float Speed = 30;
    Color Color1 = Color::White();
    Color Color2 = Color::White();
};

/// Makes one butterfly a setting when it starts, its two colours and wing beat given to its renderer's values
/// "_Color_1", "_Color_2" and "_Offcet", and flies them round.
class ButterflySwarm final : public Component {
public:
    /// On the ellipse about the swarm at that angle (degrees), rising and falling with the game's time.
    Vector3 CirclePosition(float angle, float radiusX, float radiusZ, float amplitude, float frequency) const;

    Ref<Template> ButterflyTemplate;
    std::vector<ButterflySettings> Settings;
    std::vector<Weak<SceneObject>> Butterflies;

private:
    void OnStart() override;
    void Update() override;
};

} // namespace TansyBrook
