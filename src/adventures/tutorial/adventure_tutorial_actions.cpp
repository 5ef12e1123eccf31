/*
 * Drives the lesson steps played in an adventure level: entering a state looks up the services or
 * objects it needs, and an action that defines an exit undoes there what its entry set up. The
 * waiting actions subscribe to an event or a property on entry and call Meet once their condition
 * holds; those watching a property also check its present value, since an earlier change raises no
 * new notification. What is kept between entry and exit is held weakly, so an exit finds null and
 * skips its work when the thing has gone. A missing service or object mostly leaves an action
 * without effect; WorldParticleAction throws instead.
 */
#include "adventures/tutorial/adventure_tutorial_actions.h"

#include <stdexcept>

#include "adventures/controller/adventure_controller.h"
#include "adventures/controller/adventure_level.h"
#include "adventures/controller/level_view.h"
#include "adventures/dynamite/dynamite_tool.h"
#include "adventures/hints/objective_hint_system.h"
#include "adventures/input/character_input_processor.h"
#include "adventures/interactions/interactable.h"
#include "adventures/interactions/interaction_objects.h"
#include "adventures/items/item_converter_appraiser.h"
#include "adventures/obstacles/destructable_obstacle.h"
#include "adventures/quests/adventure_scenario_player.h"
#include "adventures/screen/quest_windows.h"
#include "adventures/windows/adventure_commands.h"
#include "camera/effects/effects_service.h"
#include "core/commands/command_executor.h"
#include "core/service_locator.h"
#include "defs/adventures/adventures_def.h"
#include "engine/scene/scene_object.h"
#include "model/adventures/adventures_data.h"
#include "rooms/camera/gallery_camera.h"
#include "rooms/world_ui/bubbles.h"
#include "runtime/types/describe.h"
#include "ui/flow/tween_target.h"
#include "ui/hud/hud.h"
#include "ui/windows/window_manager.h"
#include "view/effects/material_effectors.h"

namespace TansyBrook {

DESCRIBE(CheckAdventureObjectExistsAction, FsmStateAction) {
    FIELD(ObjectName);
    FIELD(OnExists);
    FIELD(OnNotExists);
}

// ObjectEvent is still pure here, so no instance of this type can exist. The click and interaction
// actions below add no field because ObjectName is listed here.
DESCRIBE(WaitAdventureObjectEventAction, WaitForEventAction) {
    ABSTRACT();
    FIELD(ObjectName);
}

DESCRIBE(WaitAdventureObjectClickAction, WaitAdventureObjectEventAction) {}

DESCRIBE(WaitAdventureObjectInterractionAction, WaitAdventureObjectEventAction) {}

DESCRIBE(WaitQuestObjectObjectivesCompletion, WaitForEventAction) {
    FIELD(ObjectId);
}

DESCRIBE(WaitQuestCompletionAction, WaitForEventAction) {
    FIELD(QuestId);
}

DESCRIBE(WaitAdventureCutsceneAction, WaitForEventAction) {}

DESCRIBE(WaitDynamiteCorrectPlacementAction, WaitForEventAction) {}

DESCRIBE(WaitForConverterAnimated, WaitForEventAction) {}

DESCRIBE(SetDynamiteTargetAction, FsmStateAction) {
    FIELD(DestructableObjectName);
}

DESCRIBE(SetCharacterInteractionFilterAction, FsmStateAction) {
    FIELD(Regexp);
    FIELD(LockCancel);
}

DESCRIBE(HintInteractionObjectAction, FsmStateAction) {
    FIELD(ObjectName);
    FIELD(Focus);
    FIELD(ShowPointer);
    FIELD(LockCancel);
}

DESCRIBE(FocusAdventureObjectAction, FsmStateAction) {
    FIELD(ObjectName);
}

DESCRIBE(AdventureHintQuestAction, FsmStateAction) {}

DESCRIBE(HighlightAdventureObjectAction, FsmStateAction) {
    FIELD(ObjectName);
}

DESCRIBE(WorldParticleAction, FsmStateAction) {
    FIELD(TweenTargetId);
    FIELD(ParticlesName);
    FIELD(Offset);
}

DESCRIBE(ShowAdventureQuestAction, FsmStateAction) {
    FIELD(QuestId);
}

DESCRIBE(WorldPointerAction, FsmStateAction) {
    FIELD(TweenTargetId);
    FIELD(Offset);
}

namespace {

// Callers test the result for null, because an action may run while the service is not there to
// resolve. The lookup is repeated on each call, so nothing is carried over from an earlier level.
template <class T>
Ref<T> Find() {
    return ServiceLocatorHack::TryResolve<T>();
}

Ref<AdventureData> CurrentAdventure() {
    const Ref<AdventureController> adventures = Find<AdventureController>();
    return adventures ? adventures->CurrentAdventure() : nullptr;
}

} // namespace

Ref<IInteractable> FindAdventureObject(const std::string& name) {
    const Ref<AdventureController> adventures = Find<AdventureController>();
    const Ref<AdventureLevel> level = adventures ? adventures->CurrentLevel() : nullptr;
    if (!level)
        return nullptr;
    for (const Ref<IInteractable>& object : level->InteractableObjects()) {
        // An interactable without a scene object has no name to compare and is passed over.
        const Ref<SceneObject> node = object->SceneObject();
        if (node && node->Name() == name)
            return object;
    }
    return nullptr;
}

void CheckAdventureObjectExistsAction::OnEnter() {
    const Ref<IInteractable> object = FindAdventureObject(ObjectName);
    const auto questObject = object.As<ActivatableQuestObject>();
    // An activated quest object counts as absent even while it is interactable: true && !(true &&
    // true) gives false and sends OnNotExists. For an interactable of another kind the cast gives
    // null, so IsInteractable alone decides.
    const bool exists = object && object->IsInteractable() && !(questObject && questObject->IsActivated());
    // Finish comes before the event, because the event may take the machine out of this state.
    Finish();
    SendEvent(exists ? OnExists : OnNotExists);
}

void WaitAdventureObjectEventAction::OnEnter() {
    WaitForEventAction::OnEnter();
    // The object is looked up once, on entry; one that appears later in the same state is not
    // noticed. The derived classes differ just in the event that ObjectEvent picks.
    if (const Ref<IInteractable> object = FindAdventureObject(ObjectName)) {
        _object = object;
        ObjectEvent(*object).Subscribe(this, [this] { Meet(); });
    }
}

void WaitAdventureObjectEventAction::OnExit() {
    // The handler is a lambda and cannot be named again, so it is removed by its owner, this
    // action. ObjectEvent must therefore return the same event here as it did on entry. Taking the
    // reference out with exchange makes a repeated exit harmless to the subscription.
    if (const Ref<IInteractable> object = std::exchange(_object, nullptr))
        ObjectEvent(*object).UnsubscribeAll(this);
    WaitForEventAction::OnExit();
}

Event<>& WaitAdventureObjectClickAction::ObjectEvent(IInteractable& object) const {
    return object.Clicked;
}

Event<>& WaitAdventureObjectInterractionAction::ObjectEvent(IInteractable& object) const {
    return object.Interacted;
}

void WaitQuestObjectObjectivesCompletion::OnEnter() {
    WaitForEventAction::OnEnter();
    const Ref<AdventureController> adventures = Find<AdventureController>();
    const Ref<AdventureLevel> level = adventures ? adventures->CurrentLevel() : nullptr;
    if (!level)
        return;
    // The match is on the definition id of the quest data, not on the scene object's name as
    // elsewhere. A quest object that has no data yet cannot match, and the first match ends the
    // search.
    for (const Ref<IInteractable>& object : level->InteractableObjects()) {
        const auto questObject = object.As<ActivatableQuestObject>();
        if (!questObject || !questObject->Data() || questObject->Data()->Def->Id != ObjectId)
            continue;
        const Ref<Property<bool>> completion = questObject->Data()->IsCompletedProperty;
        _completion = completion;
        completion->OnChange.Subscribe(this, &WaitQuestObjectObjectivesCompletion::Check);
        // An objective set completed before entry raises no further change, so without this call
        // the wait would go on. It comes after the subscription and after _completion is stored,
        // so that if Meet ends the state at once, OnExit already has what it must undo.
        Check();
        return;
    }
}

void WaitQuestObjectObjectivesCompletion::OnExit() {
    if (const Ref<Property<bool>> completion = std::exchange(_completion, nullptr))
        completion->OnChange.Unsubscribe(this, &WaitQuestObjectObjectivesCompletion::Check);
    WaitForEventAction::OnExit();
}

// Serves both the entry and the change notification, reading the property afresh each time; a
// change to false leaves the wait running.
void WaitQuestObjectObjectivesCompletion::Check() {
    const Ref<Property<bool>> completion = _completion;
    if (completion && completion->GetValue())
        Meet();
}

void WaitQuestCompletionAction::OnEnter() {
    WaitForEventAction::OnEnter();
    const Ref<AdventureData> adventure = CurrentAdventure();
    const Ref<AdventureQuestData> quest = adventure ? adventure->FindQuest(QuestId) : nullptr;
    // With no adventure or no quest of that id nothing is subscribed, and this action does not
    // call Meet during the visit.
    if (!quest)
        return;
    _quest = quest;
    quest->StateProperty->OnChange.Subscribe(this, &WaitQuestCompletionAction::Check);
    Check();
}

void WaitQuestCompletionAction::OnExit() {
    if (const Ref<AdventureQuestData> quest = std::exchange(_quest, nullptr))
        quest->StateProperty->OnChange.Unsubscribe(this, &WaitQuestCompletionAction::Check);
    WaitForEventAction::OnExit();
}

// The state may change several times while this waits; a change to anything but Completed is
// ignored.
void WaitQuestCompletionAction::Check() {
    const Ref<AdventureQuestData> quest = _quest;
    if (quest && quest->State() == AdventureQuestState::Completed)
        Meet();
}

void WaitAdventureCutsceneAction::OnEnter() {
    WaitForEventAction::OnEnter();
    if (const Ref<AdventureScenarioPlayer> scenarios = Find<AdventureScenarioPlayer>())
        WaitAsync(scenarios, Visit());
}

// Both parameters are taken by value, so they live in the coroutine's frame across the co_await,
// after OnEnter has returned. The token was taken on entry and ties the finish to the visit that
// began the wait, which is why this action needs no OnExit of its own.
Task<> WaitAdventureCutsceneAction::WaitAsync(Ref<AdventureScenarioPlayer> scenarios, CancellationToken visit) {
    co_await scenarios->WhilePlaying();
    FinishVisit(visit, FinishEvent);
}

void WaitDynamiteCorrectPlacementAction::OnEnter() {
    WaitForEventAction::OnEnter();
    const Ref<DynamiteTool> tool = Find<DynamiteTool>();
    if (!tool)
        return;
    _tool = tool;
    tool->IsPlacedCorrectlyProperty->OnChange.Subscribe(this, &WaitDynamiteCorrectPlacementAction::Check);
    // A placement already marked correct ends the wait at once. SetDynamiteTargetAction clears
    // that mark on entry, so entering it first keeps an earlier placement from counting.
    Check();
}

void WaitDynamiteCorrectPlacementAction::OnExit() {
    if (const Ref<DynamiteTool> tool = std::exchange(_tool, nullptr))
        tool->IsPlacedCorrectlyProperty->OnChange.Unsubscribe(this, &WaitDynamiteCorrectPlacementAction::Check);
    WaitForEventAction::OnExit();
}

void WaitDynamiteCorrectPlacementAction::Check() {
    const Ref<DynamiteTool> tool = _tool;
    if (tool && tool->IsPlacedCorrectly())
        Meet();
}

void WaitForConverterAnimated::OnEnter() {
    WaitForEventAction::OnEnter();
    const Ref<ItemConverterAppraiser> appraiser = Find<ItemConverterAppraiser>();
    if (!appraiser)
        return;
    _appraiser = appraiser;
    appraiser->IsAnimatingProperty->OnChange.Subscribe(this, &WaitForConverterAnimated::Check);
    Check();
}

void WaitForConverterAnimated::OnExit() {
    if (const Ref<ItemConverterAppraiser> appraiser = std::exchange(_appraiser, nullptr))
        appraiser->IsAnimatingProperty->OnChange.Unsubscribe(this, &WaitForConverterAnimated::Check);
    WaitForEventAction::OnExit();
}

// Here the condition is a false property. A wait entered before the converter has begun to animate
// therefore ends at once; it must be entered once the animation runs to wait for its end.
void WaitForConverterAnimated::Check() {
    const Ref<ItemConverterAppraiser> appraiser = _appraiser;
    if (appraiser && !appraiser->IsAnimating())
        Meet();
}

void SetDynamiteTargetAction::OnEnter() {
    const Ref<DynamiteTool> tool = Find<DynamiteTool>();
    const Ref<AdventureController> adventures = Find<AdventureController>();
    const Ref<AdventureLevel> level = adventures ? adventures->CurrentLevel() : nullptr;
    if (!tool || !level)
        return;
    _tool = tool;
    // The old target and the old mark are cleared before the search, so a name that matches no
    // obstacle leaves the tool without a target instead of with the previous one.
    tool->SetTutorialTarget(nullptr);
    tool->SetIsPlacedCorrectly(false);
    for (const Ref<DestructableObstacle>& obstacle : level->DestructableObstacles()) {
        if (obstacle->Node()->Name() == DestructableObjectName) {
            tool->SetTutorialTarget(obstacle);
            return;
        }
    }
}

void SetDynamiteTargetAction::OnExit() {
    if (const Ref<DynamiteTool> tool = std::exchange(_tool, nullptr))
        tool->SetTutorialTarget(nullptr);
}

// The two services are handled separately: when one is missing, the other still gets its setting.
void SetCharacterInteractionFilterAction::OnEnter() {
    if (const Ref<CharacterInputProcessor> input = Find<CharacterInputProcessor>()) {
        _input = input;
        input->Filter = Pattern(Regexp);
        input->LockCancel = LockCancel;
    }
    const Ref<ObjectiveHintSystem> hints = Find<ObjectiveHintSystem>();
    _hintSystem = hints;
    if (hints)
        hints->LockCancel = LockCancel;
}

// Exit writes the defaults and does not restore the values found on entry.
// HintInteractionObjectAction writes the same lock on the hint system, so the last write decides.
void SetCharacterInteractionFilterAction::OnExit() {
    if (const Ref<CharacterInputProcessor> input = std::exchange(_input, nullptr)) {
        input->Filter.reset();
        input->LockCancel = false;
    }
    if (const Ref<ObjectiveHintSystem> hints = std::exchange(_hintSystem, nullptr))
        hints->LockCancel = false;
}

void HintInteractionObjectAction::OnEnter() {
    const Ref<ObjectiveHintSystem> hints = Find<ObjectiveHintSystem>();
    _hintSystem = hints;
    if (!hints)
        return;
    if (!ObjectName.empty()) {
        if (const Ref<IInteractable> object = FindAdventureObject(ObjectName))
            hints->Hint(
                AdventureHintData(BaseRestrictionHint::GetObjectHintPoint(object->SceneObject()), Focus, ShowPointer));
    }
    // The lock is applied even when ObjectName is empty or finds nothing, so this action can also
    // lock a hint shown by something else.
    hints->LockCancel = LockCancel;
}

void HintInteractionObjectAction::OnExit() {
    const Ref<ObjectiveHintSystem> hints = std::exchange(_hintSystem, nullptr);
    if (!hints)
        return;
    // The lock is lifted before Cancel, so that the cancel does not meet a lock set by this
    // action. Cancel runs even if entry showed no hint of its own.
    hints->LockCancel = false;
    hints->Cancel();
}

void FocusAdventureObjectAction::OnEnter() {
    // Finishing first lets the lesson go on whether or not the camera and the object are found.
    Finish();
    const Ref<GalleryCamera> camera = Find<GalleryCamera>();
    const Ref<IInteractable> object = FindAdventureObject(ObjectName);
    if (camera && object)
        camera->FocusTo(FocusForCharacter(*camera, object->SceneObject()->Position()));
}

void ShowAdventureQuestAction::OnEnter() {
    Finish();
    const Ref<WindowManager> windows = Find<WindowManager>();
    if (!windows)
        return;
    // The loop does not stop at the first match: each open quests window is told to show the
    // quest.
    for (const Ref<Window>& window : windows->GetOpenedWindows())
        if (const auto quests = window.As<QuestsWindow>())
            quests->ShowQuest(QuestId);
}

void AdventureHintQuestAction::OnEnter() {
    const Ref<AdventureData> adventure = CurrentAdventure();
    const Ref<CommandExecutor> commands = Find<CommandExecutor>();
    // The hint system is not used here, but HintObjectiveCommand calls it without a null test, so
    // its presence is checked before the command is made.
    if (!adventure || !commands || !Find<ObjectiveHintSystem>())
        return;
    // Stays null when there are no quests or the first has no objectives; the command runs all the
    // same and passes the null on to Hint.
    Ref<ObjectiveData> objective;
    if (adventure->Quests->Count() > 0) {
        const Ref<AdventureQuestData> quest = adventure->Quests->At(0);
        if (quest->Objectives->Count() > 0)
            objective = quest->Objectives->At(0);
    }
    commands->Execute<HintObjectiveCommand>(objective);
}

void HighlightAdventureObjectAction::OnEnter() {
    _highlighted.clear();
    const Ref<IInteractable> object = FindAdventureObject(ObjectName);
    if (!object)
        return;
    for (const Ref<MaterialBrightnessChanger>& changer :
         object->SceneObject()->GetComponentsInChildren<MaterialBrightnessChanger>(true)) {
        changer->StartHighlighting();
        // Recording the changers started here lets OnExit end exactly these, even if the object's
        // children have changed since.
        _highlighted.push_back(changer);
    }
}

void HighlightAdventureObjectAction::OnExit() {
    // The exchange empties the member before the loop, and the range-for keeps the returned list
    // alive until it ends. Changers destroyed meanwhile are skipped.
    for (const Weak<MaterialBrightnessChanger>& held : std::exchange(_highlighted, {})) {
        const Ref<MaterialBrightnessChanger> changer = held;
        if (changer)
            changer->EndHighlighting();
    }
}

void WorldParticleAction::OnEnter() {
    const Ref<SceneObject> anchor = TweenTarget::Get(TweenTargetId);
    if (!anchor)
        throw std::logic_error("No tween target '" + TweenTargetId + "' to play " + ParticlesName + " at");
    const Ref<Effect> effect = ServiceLocatorHack::Resolve<IEffectsService>()->Get(ParticlesName);
    // The anchor's position is read once, so the effect does not follow an anchor that moves
    // later. An anchor at (2, 0, 5) with Offset (0, 1, 0) puts it at (2, 1, 5).
    effect->Node()->SetPosition(anchor->Position() + Offset);
    _effect = effect;
}

void WorldParticleAction::OnExit() {
    if (const Ref<Effect> effect = std::exchange(_effect, nullptr))
        effect->Remove(FadeSeconds);
}

void WorldPointerAction::OnEnter() {
    Ref<SceneObject> anchor = TweenTarget::Get(TweenTargetId);
    if (!anchor)
        return;
    // The pointer is attached to the anchor's hint point, found the same way as in
    // HintInteractionObjectAction. Offset goes to the bubble itself, not into a world position as
    // in WorldParticleAction.
    anchor = BaseRestrictionHint::GetObjectHintPoint(anchor);
    const Ref<PointerBubble> pointer = HUD::Create<PointerBubble>(PointerBubble::ResourcePath, anchor);
    pointer->SetOffset(Offset);
    _pointer = pointer;
}

void WorldPointerAction::OnExit() {
    if (const Ref<PointerBubble> pointer = std::exchange(_pointer, nullptr))
        pointer->Close();
}

} // namespace TansyBrook
