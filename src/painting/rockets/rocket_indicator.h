#pragma once

#include <vector>

#include "camera/effects/effect.h"
#include "engine/animation/tweener.h"

namespace Engine {
class Graphic;
class ParticleSystem;
class Template;
} // namespace Engine

namespace TansyBrook {

class AddressableImage;
struct TargetRocketConfigDef;

/// One stage's dot in the rocket indicator.
class TargetRocketStateIndicatorDotView final : public Component {
public:
    void SetActive(bool isActive);
    /// Takes that stage's colour, or the nearest that there is.
    void SetStage(int stage);

    Weak<SceneObject> InactiveDot;
    Weak<SceneObject> ActiveDot;
    std::vector<Weak<Graphic>> GraphicsToColorize;
    std::vector<Color> StageColors;
};

/// The bubble beside the finger that shows which rockets the stroke has earned. They take off from it.
class TargetRocketStateIndicatorPresenter final : public Effect {
public:
    static constexpr const char* EffectKey = "CoreEffects/RocketStageIndicator";
    static constexpr int NoStage = -1;

    /// Starts over, hidden, with a dot for each of the stages.
    void Initialize(const Ref<TargetRocketConfigDef>& config);
    void SetStage(int stage);
    Vector2 GetTakeoffScreenPosition() const;

    Ref<Template> RocketStageDotTemplate;
    Weak<SceneObject> RocketStageDotsRoot;
    /// Follows the finger.
    Weak<SceneObject> BubbleTransform;
    Weak<SceneObject> BubbleObject;
    Weak<SceneObject> BubbleBackground;
    Weak<SceneObject> BubbleContainer;
    Weak<SceneObject> TakeoffPositionTransform;
    Weak<AddressableImage> Icon;
    /// By stage; the last serves all later ones.
    std::vector<Weak<ParticleSystem>> Particles;
    Weak<ParticleSystem> ImageChangeParticles;
    Weak<ParticleSystem> RocketLaunchParticles;

private:
    void OnCreate() override;
    void LateUpdate() override { FollowFinger(); }
    void FollowFinger();
    void ShowBubble();
    void HideBubble();
    void ShowStage();

    Ref<TargetRocketConfigDef> _config;
    std::vector<Weak<TargetRocketStateIndicatorDotView>> _dots;
    /// Where the bubble rests to the right of the finger.
    Vector3 _restPosition{0};
    Tweener _spring;
    Tweener _iconFlash;
    int _stage = NoStage;
};

} // namespace TansyBrook
