// Small components, used only from templates, through which clips drive the scene.
#include "engine/animation/animation.h"
#include "engine/animation/animator/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

/// Applies an animator's pose before the first frame is drawn.
class UpdateAnimatorOnStart final : public Component {
public:
    Weak<Animator> Target;

private:
    void OnStart() override { Target->Advance(0); }
};

DESCRIBE(UpdateAnimatorOnStart, Component) {
    FIELD(Target);
}

/// Applies the pose of its object's Animation as soon as the object is active, and removes itself.
class SampleAnimationOnAwake final : public Component {
    void OnCreate() override {
        if (const Ref<Animation> animation = Node()->GetComponent<Animation>()) {
            // It may come after this component, and so not have started yet.
            if (animation->Enabled() && animation->PlayAutomatically && !animation->IsPlaying())
                animation->Play();
            animation->Sample();
        }
        Destroy();
    }
};

DESCRIBE(SampleAnimationOnAwake, Component) {}

class EnableComponentAnimationHelper final : public Component {
public:
    bool IsEnabled = false;
    Weak<Component> TargetComponent;

private:
    void Update() override { TargetComponent->SetEnabled(IsEnabled); }
};

DESCRIBE(EnableComponentAnimationHelper, Component) {
    FIELD(IsEnabled);
    FIELD(TargetComponent);
}

/// Moves something part of the way towards its own setting in every frame.
class SmoothingAnimationHelper : public Component {
public:
    float LerpFactor = 10;

private:
    virtual void MoveBy(float share) = 0;
    void Update() final { MoveBy(Clamp01(LerpFactor * Time::Delta())); }
};

DESCRIBE(SmoothingAnimationHelper, Component) {
    FIELD(LerpFactor);
}

class OrthoSizeAnimationHelper final : public SmoothingAnimationHelper {
public:
    Weak<Engine::Camera> Camera;
    float OrthoSize = 0;

private:
    void MoveBy(float share) override { Camera->OrthographicSize = Lerp(Camera->OrthographicSize, OrthoSize, share); }
};

DESCRIBE(OrthoSizeAnimationHelper, SmoothingAnimationHelper) {
    FIELD(Camera);
    FIELD(OrthoSize);
}

class PositionAnimationHelper final : public SmoothingAnimationHelper {
public:
    Vector3 Position{0};

private:
    void MoveBy(float share) override { Node()->SetLocalPosition(Lerp(Node()->LocalPosition(), Position, share)); }
};

DESCRIBE(PositionAnimationHelper, SmoothingAnimationHelper) {
    FIELD(Position);
}

class RotationAnimationHelper final : public SmoothingAnimationHelper {
public:
    /// Euler angles in degrees.
    Vector3 Rotation{0};

private:
    void MoveBy(float share) override {
        const Quaternion from = Node()->LocalRotation(), to = RotationFromEuler(Rotation);
        Node()->SetLocalRotation(glm::normalize(Lerp(from, glm::dot(from, to) < 0 ? -to : to, share)));
    }
};

DESCRIBE(RotationAnimationHelper, SmoothingAnimationHelper) {
    FIELD(Rotation);
}

class ScaleAnimationHelper final : public SmoothingAnimationHelper {
public:
    Vector3 Scale{1};

private:
    void MoveBy(float share) override { Node()->SetLocalScale(Lerp(Node()->LocalScale(), Scale, share)); }
};

DESCRIBE(ScaleAnimationHelper, SmoothingAnimationHelper) {
    FIELD(Scale);
}

} // namespace
} // namespace TansyBrook
