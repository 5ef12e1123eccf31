/*
 * Turns a tap into either an interaction with the pressed object or a walk to the pressed ground.
 * Usable objects are split by whether the character must reach them, then offered to the object
 * processors, the first taker becoming the active one. A ground tap first withdraws whatever the
 * processors offer, and walks only if there was nothing to withdraw. Filter narrows which objects
 * may be used, and LockCancel turns off both cancelling and revoking.
 */
#include "adventures/input/character_input_processor.h"

#include "adventures/character/adventure_character_controller.h"
#include "adventures/interactions/interactable.h"
#include "camera/effects/effect.h"
#include "camera/effects/effects_service.h"
#include "core/logging/log.h"
#include "engine/scene/scene_object.h"
#include "heroes/speech/speaker.h"
#include "services/localization/localization_service.h"

namespace TansyBrook {

Ref<SceneObject> PressedInteractableObject(const PointerEventData& event) {
    const Ref<SceneObject> hit = event.PressRaycast.Node;
    // Climbs from the hit collider towards the root, so a press on a child part finds the object
    // that owns it. When the press hit nothing the loop never runs and the result is null.
    for (Ref<SceneObject> node = hit; node; node = node->Parent()) {
        if (node->GetComponent<IInteractable>())
            return node;
    }
    return hit;
}

void CharacterInputProcessor::Construct(std::vector<Ref<IInteractableObjectsProcessor>> processors) {
    // Kept as weak references: the caller has to hold the processors for as long as they should
    // take objects.
    _processors.assign(processors.begin(), processors.end());
}

void CharacterInputProcessor::OnPointerClick(const Ref<PointerEventData>& event) {
    const Ref<SceneObject> pressed = PressedInteractableObject(*event);
    if (!pressed)
        return;
    const std::vector<Ref<IInteractable>> interactables = pressed->GetComponents<IInteractable>();
    // One usable component is enough to make this an interaction; an object whose components are
    // all unusable counts as ground.
    if (std::ranges::any_of(interactables, [](const Ref<IInteractable>& each) { return each->IsInteractable(); })) {
        TryInteractWith(pressed->Position(), interactables);
        return;
    }
    const Vector3 position = event->PressRaycast.WorldPosition;
    // Guarded separately, so that a touch effect that fails does not keep the character from
    // walking.
    Log::Guard([&] { _effectsService->Get<AutoDestroyEffect>(std::string(TouchEffectName))->Play(position); });
    MoveToGround(position);
}

Task<> CharacterInputProcessor::MoveToGround(Vector3 position) {
    // With a bubble open, the first tap on the ground only closes it and the next one walks. While
    // LockCancel is set nothing is revoked, so the walk goes ahead at once.
    if (TryRevoke())
        co_return;
    const Ref<AdventureCharacterController> character = _character.Get();
    if (!character)
        co_return;
    try {
        // Only an exception thrown by the move makes the character speak.
        co_await character->TryMoveTo(position, false);
    } catch (const std::exception&) {
        SayNotReachable();
    }
}

void CharacterInputProcessor::TryInteractWith(Vector3 position, const std::vector<Ref<IInteractable>>& interactables) {
    std::vector<Ref<IInteractable>> distant, proximal;
    for (const Ref<IInteractable>& interactable : interactables) {
        if (!interactable || !interactable->IsInteractable())
            continue;
        (interactable->RequiresProximity() ? proximal : distant).push_back(interactable);
    }
    // These run before any path is sought, so they work even when there is no character in the
    // level.
    for (const Ref<IInteractable>& interactable : distant)
        ProcessInteractableObject(interactable);
    if (proximal.empty())
        return;

    const Ref<AdventureCharacterController> character = _character.Get();
    // One path to the object's position decides for all its components that need approach; without
    // a character there is no path, which counts as unreachable.
    const std::optional<NavMeshPath> path = character ? character->GetShortestPathTo(position, false) : std::nullopt;
    if (path && AdventureCharacterController::CanAccessPointFromPath(path, position)) {
        for (const Ref<IInteractable>& interactable : proximal)
            ProcessInteractableObject(interactable);
        return;
    }
    // The order of the tests matters: when a distant component was handled, TryRevoke is not
    // called, so a bubble it has just opened stays. The character complains only if nothing was
    // handled and nothing was withdrawn.
    if (distant.empty() && !TryRevoke())
        SayNotReachable();
}

void CharacterInputProcessor::ProcessInteractableObject(const Ref<IInteractable>& interactable) {
    if (Filter) {
        const Ref<SceneObject> node = interactable->SceneObject();
        // While a filter is set, an object without a node has no name to match and is refused.
        if (!node || !Filter->IsMatch(node->Name()))
            return;
    }
    for (const Weak<IInteractableObjectsProcessor>& each : _processors) {
        const Ref<IInteractableObjectsProcessor> processor = each;
        if (!processor || !processor->TryProcess(interactable))
            continue;
        // The earlier processor is cancelled only after another has taken the object; one that
        // takes two objects in a row is not cancelled between them.
        if (const Ref<IInteractableObjectsProcessor> active = _activeProcessor; active && active != processor)
            active->Cancel();
        _activeProcessor = processor;
        break;
    }
    if (!_activeProcessor)
        interactable->Interact();
}

void CharacterInputProcessor::Cancel() {
    if (LockCancel)
        return;
    if (const Ref<AdventureCharacterController> character = _character.Get())
        character->Stop();
    for (const Weak<IInteractableObjectsProcessor>& each : _processors)
        if (const Ref<IInteractableObjectsProcessor> processor = each)
            processor->Cancel();
}

bool CharacterInputProcessor::TryRevoke() {
    if (LockCancel)
        return false;
    bool revoked = false;
    for (const Weak<IInteractableObjectsProcessor>& each : _processors)
        if (const Ref<IInteractableObjectsProcessor> processor = each)
            revoked = processor->TryRevoke() || revoked;
    return revoked;
}

void CharacterInputProcessor::SayNotReachable() {
    const Ref<AdventureCharacterController> character = _character.Get();
    const Ref<Speaker> speaker = character ? character->Node()->GetComponentInChildren<Speaker>(true) : nullptr;
    // A missing character ends here too, as the speaker is then null.
    if (!speaker) {
        Log::Error("The adventure character has no Speaker to say it cannot get there");
        return;
    }
    speaker->Speak(_localization->Localize(NotReachablPointSpeechKey), SpeechDuration, true);
}

} // namespace TansyBrook
