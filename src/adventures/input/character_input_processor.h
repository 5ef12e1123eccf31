// What a tap on the level does with the character: walk it to the ground tapped, or hand the objects tapped to the
// processor of their kind, with the character's word when it cannot get there.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "adventures/input/adventure_input_processor.h"
#include "runtime/tasks/task.h"
#include "runtime/text/pattern.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class AdventureCharacterController;
class IEffectsService;
class ILocalizationService;

/// One a level, last of the level's input processors; it never marks an event used.
class CharacterInputProcessor final : public IAdventureInputProcessor {
public:
    static constexpr std::string_view NotReachablPointSpeechKey = "adventures.navigation.notreachablepoint";
    static constexpr std::string_view TouchEffectName = "AdventureTouchPulsar";
    /// How long the character says it cannot get there.
    static constexpr float SpeechDuration = 1.0f;

    /// The object processors in the order they are offered an object: obstacles, quest objects, dynamite.
    void Construct(std::vector<Ref<IInteractableObjectsProcessor>> processors);

    void OnDrag(const Ref<PointerEventData>&) override {}
    void OnEndDrag(const Ref<PointerEventData>&) override {}
    void OnBeginDrag(const Ref<PointerEventData>&) override {}
    /// Objects that can be used are interacted with; otherwise the ground under the press is walked to.
    void OnPointerClick(const Ref<PointerEventData>& event) override;
    /// Stops the character and every object processor, unless LockCancel.
    void Cancel() override;

    /// Those that need no approach at once; those that do only when the character can reach the position.
    void TryInteractWith(Vector3 position, const std::vector<Ref<IInteractable>>& interactables);
    /// Offers the object to the processors in order; before any has ever taken one, the object is used directly.
    void ProcessInteractableObject(const Ref<IInteractable>& interactable);
    /// Every processor withdraws what it offers; whether any had something. Nothing while LockCancel.
    bool TryRevoke();

    /// Set by a tutorial step: only objects whose name the pattern matches, anywhere in it, can be interacted with.
    std::optional<Pattern> Filter;
    /// Set by a tutorial step: neither cancelling nor revoking happens.
    bool LockCancel = false;

private:
    Task<> MoveToGround(Vector3 position);
    void SayNotReachable();

    OptionalInject<AdventureCharacterController> _character;
    Inject<ILocalizationService> _localization;
    Inject<IEffectsService> _effectsService;
    std::vector<Weak<IInteractableObjectsProcessor>> _processors;
    Weak<IInteractableObjectsProcessor> _activeProcessor;
};

/// The object the press hit, or the nearest above it that carries something to interact with.
Ref<SceneObject> PressedInteractableObject(const PointerEventData& event);

} // namespace TansyBrook
