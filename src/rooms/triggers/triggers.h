// Rooms react to the player without code of their own: a trigger watches one condition and drives the action that the
// template wires it to.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/scene/component.h"
#include "runtime/objects/event.h"
#include "runtime/types/inject.h"

namespace Engine {
class Animation;
class Animator;
} // namespace Engine

namespace TansyBrook {

class FadeEffect;
class SceneBounds;
class VariablesController;
class WorldCamera;

/// What a trigger drives: started when it comes on, ended when it goes off.
class TrigerredAction : public Component {
public:
    virtual void OnTriggerStart() = 0;
    virtual void OnTriggerEnd() = 0;
};

class BaseTrigger : public Component {
public:
    bool Triggered() const { return _triggered; }

    /// Raised on every change of state, before the action hears of it.
    Event<> OnTriggerChanged;
    Weak<TrigerredAction> Action;

protected:
    void ChangeState(bool triggered);

private:
    bool _triggered = false;
};

/// On while the player's variable is "1", or while it is not when inverted.
class BoolVariableTrigger final : public BaseTrigger {
public:
    std::string VariableName;
    bool Invert = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnVariableChanged(const std::string& name);
    void Evaluate();

    Inject<VariablesController> _variables;
};

/// On while the world camera looks into the SceneBounds on its object.
class CameraLookTrigger final : public BaseTrigger {
public:
    bool IsLookingInsideBounds() const { return _isLookingInsideBounds; }

private:
    void OnCreate() override;
    void Update() override;

    Inject<WorldCamera> _worldCamera;
    Weak<SceneBounds> _bounds;
    Weak<SceneObject> _cameraTransform;
    std::optional<Vector3> _previousCameraPosition;
    bool _isLookingInsideBounds = false;
};

/// On while every listed trigger is, each inverted where its entry says so; an empty list is always on.
class ComplexTrigger final : public BaseTrigger {
public:
    struct TriggerDesc {
        Weak<BaseTrigger> Trigger;
        bool Invert = false;
    };

    std::vector<TriggerDesc> Triggers;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Evaluate();
};

/// Starts its action as a collider comes into the trigger volume on its object, and ends it as one leaves; with a Tag,
/// only for colliders whose object carries it.
class ColliderTrigger final : public Component, public ITriggerHandler {
public:
    void OnTriggerEnter(const Ref<SceneObject>& other) override;
    void OnTriggerExit(const Ref<SceneObject>& other) override;

    std::string Tag;
    Weak<TrigerredAction> Action;

private:
    bool Concerns(const SceneObject& other) const;
};

/// Plays a clip of the Animation on its object forwards as it starts and backwards as it ends; overlapping starts are
/// counted, so it closes only after the last of them has ended.
class StateAnimationAction final : public TrigerredAction {
public:
    void OnTriggerStart() override;
    void OnTriggerEnd() override;

    std::string ClipName;

private:
    void OnCreate() override;
    void Play(bool forwards);

    Weak<Animation> _animation;
    int _counter = 0;
};

/// Sets a boolean parameter of the animator on its object: true on start, false on end, the other way when Inverse.
class StateAnimatorAction final : public TrigerredAction {
public:
    void OnTriggerStart() override { SetValue(true); }
    void OnTriggerEnd() override { SetValue(false); }
    void SetValue(bool value);

    std::string Parameter;
    bool Inverse = false;

private:
    void OnCreate() override;

    Weak<Animator> _animator;
};

/// Fades objects in on start and out on end, the other way when Inverse.
class VisibilityAction final : public TrigerredAction {
public:
    void OnTriggerStart() override { SetVisible(!Inverse); }
    void OnTriggerEnd() override { SetVisible(Inverse); }
    void SetVisible(bool visible);

    bool Inverse = false;
    std::vector<Weak<FadeEffect>> FadeEffects;
};

} // namespace TansyBrook
