/*
 * Carries out what happens when a level object is tapped or used. A tap reaches OnClick and a use
 * reaches Interact; both do nothing while the object is not interactable, and Interact runs the
 * class's own InteractAction before it raises Interacted. Quest objects keep their used state in
 * one task source, which answers IsActivated and also wakes whoever awaits IfActivated. The mended
 * object and the chest extend SetActivated to switch their looks, so a use and a restored save end
 * in the same state.
 */
#include "adventures/interactions/interaction_objects.h"

#include "core/logging/log.h"
#include "engine/scene/scene_object.h"
#include "model/adventures/adventures_data.h"
#include "rooms/views/slot_effects.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(CharacterInteractionObject, Component) {
    ABSTRACT();
    FIELD(UseCustomInteractionPoint);
    FIELD(CustomInteractionPointOffset);
}
DESCRIBE(SkipActivationHud, Component) {}
DESCRIBE(ActivatableQuestObject, CharacterInteractionObject) {}
DESCRIBE(BuildQuestObject, ActivatableQuestObject) {
    FIELD(broken);
    FIELD(built);
}
DESCRIBE(ChestObject, ActivatableQuestObject) {
    FIELD(closed);
    FIELD(opened);
}
DESCRIBE(LevelInteractableObject, Component) {
    ABSTRACT();
}
DESCRIBE(DebugInteractionObject, Component) {
    FIELD(Interactable);
}

Ref<SceneObject> CharacterInteractionObject::SceneObject() const {
    return Node();
}

// The action runs first, so listeners of Interacted find its result in place. Activation is not
// checked here: a quest object that is still interactable raises Interacted again on a second use,
// though its action then does nothing.
void CharacterInteractionObject::Interact() {
    if (!IsInteractable())
        return;
    InteractAction();
    Interacted.Raise();
}

void CharacterInteractionObject::OnClick() {
    if (IsInteractable())
        Clicked.Raise();
}

// The offset is added along the world axes, without the object's rotation: an object at (2, 0, 3)
// with offset (1, 0, 0) gives (3, 0, 3).
Vector3 CharacterInteractionObject::InteractionPoint() const {
    const Vector3 position = Node()->Position();
    return UseCustomInteractionPoint ? position + CustomInteractionPointOffset : position;
}

std::string ActivatableQuestObject::Id() const {
    return Node()->Name();
}

void ActivatableQuestObject::SetActivated() {
    _activation.SetResult();
}

// The match is by node name, so renaming the node in the level cuts it off from its data.
void ActivatableQuestObject::Construct(const Ref<AdventureData>& adventure) {
    _data = adventure && adventure->QuestObjects ? adventure->QuestObjects->Find(Id()) : nullptr;
}

bool ActivatableQuestObject::IsSkippingHUD() const {
    return Node()->GetComponent<SkipActivationHud>() != nullptr;
}

void ActivatableQuestObject::InteractAction() {
    if (!IsActivated())
        SetActivated();
}

void BuildQuestObject::SetBuilt(bool isBuilt) {
    if (const Ref<Engine::SceneObject> builtObject = built)
        builtObject->SetActive(isBuilt);
    if (const Ref<Engine::SceneObject> brokenObject = broken)
        brokenObject->SetActive(!isBuilt);
}

void BuildQuestObject::SetActivated() {
    ActivatableQuestObject::SetActivated();
    SetBuilt(true);
}

void BuildQuestObject::OnCreate() {
    // An object of an area that opens later is created then, after the save may have mended it already.
    if (!IsActivated())
        SetBuilt(false);
}

void BuildQuestObject::InteractAction() {
    if (IsActivated())
        return;
    // The built part is switched on before its effects are played, since they sit beneath it.
    SetBuilt(true);
    if (const Ref<Engine::SceneObject> builtObject = built) {
        for (const Ref<BuildingEffect>& effect : builtObject->GetComponentsInChildren<BuildingEffect>(true))
            effect->Play();
    }
    // Comes last, so that whoever awaits the activation finds the object mended. It shows the
    // built look a second time, which changes nothing.
    SetActivated();
}

void ChestObject::SetActivated() {
    ActivatableQuestObject::SetActivated();
    ShowOpened(true);
}

// A chest activated before its creation is left alone, as closing it here would undo the open
// look.
void ChestObject::OnCreate() {
    if (!IsActivated())
        ShowOpened(false);
}

void ChestObject::ShowOpened(bool isOpened) {
    if (const Ref<Engine::SceneObject> openedObject = opened)
        openedObject->SetActive(isOpened);
    if (const Ref<Engine::SceneObject> closedObject = closed)
        closedObject->SetActive(!isOpened);
}

Ref<SceneObject> LevelInteractableObject::SceneObject() const {
    return Node();
}

void LevelInteractableObject::Interact() {
    if (!IsInteractable())
        return;
    InteractAction();
    Interacted.Raise();
}

void LevelInteractableObject::OnClick() {
    if (IsInteractable())
        Clicked.Raise();
}

std::string LevelInteractableObject::Id() const {
    return Node()->Name();
}

// Interact does not call this itself; a derived InteractAction or an outside caller has to.
void LevelInteractableObject::SetActivated() {
    _activation.SetResult();
}

Ref<SceneObject> DebugInteractionObject::SceneObject() const {
    return Node();
}

void DebugInteractionObject::Interact() {
    if (!IsInteractable())
        return;
    Log::Trace("Interact " + Node()->Name());
    Interacted.Raise();
}

void DebugInteractionObject::OnClick() {
    if (!IsInteractable())
        return;
    Log::Trace("Click " + Node()->Name());
    Clicked.Raise();
}

} // namespace TansyBrook
