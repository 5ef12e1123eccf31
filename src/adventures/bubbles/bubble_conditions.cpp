/*
 * Two scene components decide when a bubble hangs over their object. The first obeys a visible
 * flag handed to it; the second works the condition out again in Evaluate whenever an objective
 * completes, the object's data changes, the object is activated, the fog becomes ready or the
 * component is enabled or disabled. Evaluate reads the present state and not the signal, so
 * signals may repeat or come in different orders. Links to other objects are weak, so they are
 * taken into a Ref and checked before use.
 */
#include "adventures/bubbles/bubble_conditions.h"

#include "adventures/fog/tile_fog_system.h"
#include "adventures/input/character_input_processor.h"
#include "adventures/input/custom_pivot.h"
#include "adventures/interactions/interaction_objects.h"
#include "adventures/quests/adventure_quests_processor.h"
#include "engine/scene/scene_object.h"
#include "model/adventures/adventures_data.h"
#include "rooms/world_ui/bubbles.h"
#include "runtime/types/describe.h"
#include "ui/hud/hud.h"

namespace TansyBrook {

DESCRIBE(ShowBubbleWhenFogHideVisible, Component) {
    FIELD(BubblePath);
    COMMAND(UpdateState);
}

void ShowBubbleWhenFogHideVisible::OnCreate() {
    if (const Ref<CustomPivot> pivot = Node()->GetComponent<CustomPivot>())
        _transform = pivot->Transform();
    else
        _transform = Node();
}

void ShowBubbleWhenFogHideVisible::UpdateState(bool visible) {
    if (visible) {
        // A second signal while the pointer is up keeps that one, rather than leaving it over the object for good.
        if (_bubble)
            return;
        // The pivot may have been destroyed since OnCreate; the object itself then carries the
        // bubble.
        const Ref<SceneObject> pivot = _transform;
        _bubble = HUD::Create<PointerBubble>(BubblePath, pivot ? pivot : Ref<SceneObject>(Node()));
        return;
    }
    // The field is emptied before Close, so a second false, such as the one OnDisable sends, finds
    // nothing to close.
    if (const Ref<PointerBubble> bubble = std::exchange(_bubble, nullptr))
        bubble->Close();
}

DESCRIBE(ShowBubbleWhenReadyToActivate, Component) {}

void ShowBubbleWhenReadyToActivate::Construct(Ref<AdventureQuestsProcessor> quests,
                                              Ref<InteractableTargetReadyBubble::Factory> bubbles,
                                              Ref<CharacterInputProcessor> input, Ref<TileFogSystem> fog) {
    _quests = quests;
    _bubbles = bubbles;
    _input = input;
    _fog = fog;
    quests->ObjectiveCompleted.Subscribe(this, &ShowBubbleWhenReadyToActivate::OnObjectiveCompleted);
    const Ref<ActivatableQuestObject> questObject = Node()->GetComponent<ActivatableQuestObject>();
    _questObject = questObject;
    if (const Ref<CustomPivot> pivot = Node()->GetComponent<CustomPivot>())
        _transform = pivot->Transform();
    else
        _transform = Node();
    // Evaluate does nothing until this is set, so an OnEnable that precedes Construct is harmless.
    // It is set only after the fields are filled, and before the steps below that lead to
    // Evaluate.
    _isSetUp = true;
    if (questObject) {
        // Not awaited: Construct goes on, and the task calls Evaluate once the object is
        // activated, which closes a bubble still shown.
        EvaluateWhenActivated();
        if (const Ref<QuestObjectData> data = questObject->Data())
            data->IsCompletedProperty->OnChange.Subscribe(this, &ShowBubbleWhenReadyToActivate::Evaluate);
    }
    if (fog->IsInitialized())
        Evaluate();
    else
        EvaluateWhenFogInitialized();
}

Task<> ShowBubbleWhenReadyToActivate::EvaluateWhenActivated() {
    co_await _questObject->IfActivated();
    Evaluate();
}

Task<> ShowBubbleWhenReadyToActivate::EvaluateWhenFogInitialized() {
    co_await _fog->InitializedPromise();
    Evaluate();
}

// The objective's data is ignored: whichever objective completed, this object's own state is
// looked at afresh.
void ShowBubbleWhenReadyToActivate::OnObjectiveCompleted(CompletedObjectiveData) {
    Evaluate();
}

void ShowBubbleWhenReadyToActivate::Evaluate() {
    const Ref<TileFogSystem> fog = _fog;
    const Ref<ActivatableQuestObject> questObject = _questObject;
    if (!_isSetUp || !fog || !fog->IsInitialized() || !Node() || !questObject)
        return;
    const Ref<InteractableTargetReadyBubble> bubble = _bubble;
    // Opening asks for completed data, closing does not: a shown bubble goes only on activation or
    // loss of interactability.
    if (!bubble && questObject->IsInteractable() && questObject->Data() && questObject->Data()->IsCompleted() &&
        !questObject->IsActivated()) {
        const Ref<SceneObject> transform = _transform;
        // The fog is tested at the pivot, where the bubble hangs. In fog nothing is created, and
        // the next Evaluate tests again.
        if (transform && !fog->IsPositionInFog(transform->Position())) {
            if (const Ref<InteractableTargetReadyBubble::Factory> bubbles = _bubbles)
                _bubble = bubbles->Create(transform, [this] { OnClick(); });
        }
        return;
    }
    if (bubble && (questObject->IsActivated() || !questObject->IsInteractable())) {
        bubble->Close();
        _bubble = nullptr;
    }
}

void ShowBubbleWhenReadyToActivate::OnClick() {
    const Ref<CharacterInputProcessor> input = _input;
    const Ref<ActivatableQuestObject> questObject = _questObject;
    // The walk is aimed at the object's own position, not the pivot's, and the quest object is the
    // one candidate offered.
    if (input && questObject)
        input->TryInteractWith(Node()->Position(), {Ref<IInteractable>(questObject)});
}

void ShowBubbleWhenReadyToActivate::OnDestroy() {
    if (const Ref<AdventureQuestsProcessor> quests = _quests)
        quests->ObjectiveCompleted.UnsubscribeAll(this);
    if (const Ref<ActivatableQuestObject> questObject = _questObject) {
        if (const Ref<QuestObjectData> data = questObject->Data())
            data->IsCompletedProperty->OnChange.UnsubscribeAll(this);
    }
    // The bubble's callback holds a plain this, and Close drops that callback, so the bubble must
    // not outlive the component.
    if (const Ref<InteractableTargetReadyBubble> bubble = std::exchange(_bubble, nullptr))
        bubble->Close();
}

} // namespace TansyBrook
