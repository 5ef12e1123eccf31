/*
 * Conditions in a room are turned into starts and ends of actions. Variable, camera and combined
 * triggers work out a boolean and pass it to ChangeState, which drops repeats, tells listeners and
 * then drives the action. Combined triggers listen to that same event, so a change travels up
 * through them. ColliderTrigger keeps no state and forwards each matching enter and exit straight
 * to its action.
 */
#include "rooms/triggers/triggers.h"

#include "camera/navigation/scene_bounds.h"
#include "camera/world_camera.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scene_tag.h"
#include "model/variables/variables_controller.h"
#include "runtime/types/describe.h"
#include "view/effects/fade_effect.h"

namespace TansyBrook {

DESCRIBE(TrigerredAction, Component) {
    COMMAND(OnTriggerStart);
    COMMAND(OnTriggerEnd);
}

DESCRIBE(BaseTrigger, Component) {
    FIELD(Action);
}

DESCRIBE(BoolVariableTrigger, BaseTrigger) {
    FIELD(VariableName);
    FIELD(Invert);
}

DESCRIBE(CameraLookTrigger, BaseTrigger) {}

DESCRIBE(ComplexTrigger::TriggerDesc) {
    FIELD(Trigger);
    FIELD(Invert);
}

DESCRIBE(ComplexTrigger, BaseTrigger) {
    FIELD(Triggers);
}

DESCRIBE(ColliderTrigger, Component) {
    FIELD(Tag);
    FIELD(Action);
}

DESCRIBE(StateAnimationAction, TrigerredAction) {
    FIELD(ClipName);
}

DESCRIBE(StateAnimatorAction, TrigerredAction) {
    FIELD(Parameter);
    FIELD(Inverse);
}

DESCRIBE(VisibilityAction, TrigerredAction) {
    FIELD(Inverse);
    FIELD(FadeEffects);
}

// Only a real change gets through, so callers may report the same state as often as they like. The
// new state is stored before the event is raised, because ComplexTrigger reads Triggered() from
// inside its handler.
void BaseTrigger::ChangeState(bool triggered) {
    if (triggered == _triggered)
        return;
    _triggered = triggered;
    OnTriggerChanged.Raise();
    // A handler may have changed the state again; the action follows where it ended.
    if (Action) {
        if (_triggered)
            Action->OnTriggerStart();
        else
            Action->OnTriggerEnd();
    }
}

void BoolVariableTrigger::OnEnable() {
    _variables->OnVariableChanged.Subscribe(this, &BoolVariableTrigger::OnVariableChanged);
    // The variable may have changed while the trigger was disabled and not listening, so the state
    // is worked out afresh here.
    Evaluate();
}

void BoolVariableTrigger::OnDisable() {
    _variables->OnVariableChanged.Unsubscribe(this, &BoolVariableTrigger::OnVariableChanged);
}

void BoolVariableTrigger::OnVariableChanged(const std::string& name) {
    if (name == VariableName)
        Evaluate();
}

void BoolVariableTrigger::Evaluate() {
    // The inequality flips the value when Invert is set: a true variable gives on without Invert
    // and off with it.
    ChangeState(_variables->GetBoolVariable(VariableName) != Invert);
}

void CameraLookTrigger::OnCreate() {
    _bounds = Node()->GetComponent<SceneBounds>();
    _cameraTransform = _worldCamera->TargetCamera()->Node();
}

void CameraLookTrigger::Update() {
    if (!_cameraTransform || !_bounds)
        return;
    const Vector3 position = _cameraTransform->Position();
    // Squared lengths are compared, so 1e-10 stands for a move of 0.00001 units. The first update
    // has no earlier position and goes on to the test.
    if (_previousCameraPosition &&
        glm::dot(position - *_previousCameraPosition, position - *_previousCameraPosition) < 1e-10f)
        return;
    // The ray starts at the camera and runs along its own forward axis, local +Z turned by its
    // rotation.
    const bool inside = _bounds->IsRayIntersects({position, _cameraTransform->Rotation() * Vector3(0, 0, 1)});
    if (inside != _isLookingInsideBounds) {
        ChangeState(inside);
        _isLookingInsideBounds = inside;
    }
    // This is the position of the last test, not of the last frame, so tiny steps add up: with
    // steps of 0.000004 one way, the third makes 0.000012 and passes the threshold.
    _previousCameraPosition = position;
}

void ComplexTrigger::OnEnable() {
    for (const TriggerDesc& desc : Triggers)
        if (desc.Trigger)
            desc.Trigger->OnTriggerChanged.Subscribe(this, &ComplexTrigger::Evaluate);
    // Listed triggers may have changed before this one subscribed, and their events are not
    // repeated.
    Evaluate();
}

void ComplexTrigger::OnDisable() {
    for (const TriggerDesc& desc : Triggers)
        if (desc.Trigger)
            desc.Trigger->OnTriggerChanged.Unsubscribe(this, &ComplexTrigger::Evaluate);
}

void ComplexTrigger::Evaluate() {
    bool all = true;
    // An entry whose trigger is unset or gone turns the whole result off, even if it is inverted.
    // With A on and B off, the result is on when only B's entry has Invert.
    for (const TriggerDesc& desc : Triggers)
        all = all && desc.Trigger && (desc.Trigger->Triggered() != desc.Invert);
    ChangeState(all);
}

// The check for Action lives here too, so both handlers can call it without a test of their own.
// An empty Tag lets every object through.
bool ColliderTrigger::Concerns(const SceneObject& other) const {
    return Action && (Tag.empty() || SceneTag::IsOn(other, Tag));
}

void ColliderTrigger::OnTriggerEnter(const Ref<SceneObject>& other) {
    if (Concerns(*other))
        Action->OnTriggerStart();
}

void ColliderTrigger::OnTriggerExit(const Ref<SceneObject>& other) {
    if (Concerns(*other))
        Action->OnTriggerEnd();
}

void StateAnimationAction::OnCreate() {
    _animation = Node()->GetComponent<Animation>();
}

void StateAnimationAction::OnTriggerStart() {
    // Only the step from 0 to 1 plays the clip. With two overlapping starts the count goes 1, 2;
    // the first end brings it to 1 and plays nothing, and the second brings it to 0 and plays
    // backwards.
    if (_counter++ == 0)
        Play(true);
}

void StateAnimationAction::OnTriggerEnd() {
    if (_counter-- == 1)
        Play(false);
}

// A clip under way only turns round, so an opening cut short closes from where it stands.
void StateAnimationAction::Play(bool forwards) {
    const Ref<ClipState> clip = _animation->State(ClipName);
    if (!clip)
        return;
    clip->Speed = forwards ? 1 : -1;
    // A clip at rest has to be put at the end it will leave from: 0 to run forwards, 1 to run
    // backwards.
    if (!_animation->IsPlaying(ClipName)) {
        clip->SetNormalizedTime(forwards ? 0 : 1);
        _animation->Play(ClipName);
    }
}

void StateAnimatorAction::OnCreate() {
    _animator = Node()->GetComponent<Animator>();
}

void StateAnimatorAction::SetValue(bool value) {
    // Inverse flips the value: a start sets the parameter to false when Inverse is true.
    _animator->SetBool(Parameter, value != Inverse);
}

void VisibilityAction::SetVisible(bool visible) {
    // The references are weak, so effects that are already gone are passed over.
    for (const Weak<FadeEffect>& fade : FadeEffects)
        if (fade)
            fade->SetVisible(visible);
}

} // namespace TansyBrook
