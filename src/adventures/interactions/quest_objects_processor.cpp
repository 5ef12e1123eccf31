#include "adventures/interactions/quest_objects_processor.h"

#include <fmt/format.h>

#include "adventures/character/adventure_character_animator.h"
#include "adventures/character/adventure_character_controller.h"
#include "adventures/controller/adventure_level.h"
#include "adventures/drops/drop_system.h"
#include "adventures/input/custom_pivot.h"
#include "adventures/interactions/interaction_objects.h"
#include "adventures/items/chest_window.h"
#include "adventures/screen/activation_object_bubble.h"
#include "adventures/screen/quest_windows.h"
#include "core/logging/log.h"
#include "core/operation_info.h"
#include "defs/adventures/adventures_def.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene_object.h"
#include "model/adventures/adventures_data.h"
#include "model/adventures/item_restrictions.h"
#include "model/adventures/items_controller.h"
#include "model/resources/resource_change_reason.h"
#include "model/rewards/rewards_controller.h"
#include "ui/hud/hud.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

namespace {

/// The operation info of what a quest object gives or takes.
AdditionalOperationInfo OperationInfo(const std::string& context, const std::string& objectName) {
    return AdditionalOperationInfo(ResourceChangeReasons::Adventure, context,
                                   {{"source", "QuestObject " + objectName}});
}

} // namespace

void QuestObjectsProcessor::Cancel() {
    CloseBubble();
    _walks.Restart();
}

void QuestObjectsProcessor::CloseBubble() {
    if (const Ref<ActivationObjectBubble> bubble = std::exchange(_bubble, nullptr))
        bubble->Close();
}

bool QuestObjectsProcessor::TryRevoke() {
    if (!Ref<ActivationObjectBubble>(_bubble))
        return false;
    CloseBubble();
    return true;
}

void QuestObjectsProcessor::Dispose() {
    Cancel();
}

void QuestObjectsProcessor::Process(const Ref<ActivatableQuestObject>& questObject) {
    CloseBubble();
    // A chest that has paid counts as used while its window is still open.
    if (questObject->IsUsed())
        return;
    const Ref<QuestObjectData>& data = questObject->Data();
    if (data && data->Def && data->Def->Objectives) {
        const Weak<QuestObjectsProcessor> self(this);
        const Weak<ActivatableQuestObject> target(questObject);
        _windows
            ->GetScreen<QuestObjectWindow>(questObject,
                                           [self, target] {
                                               if (const Ref<QuestObjectsProcessor> processor = self)
                                                   if (const Ref<ActivatableQuestObject> object = target)
                                                       processor->ProcessAsync(object);
                                           })
            ->Activate();
    } else if (!questObject->IsSkippingHUD()) {
        const Ref<ActivationObjectBubble> bubble = HUD::Create<ActivationObjectBubble>(BubblePath, Pivot(questObject));
        _bubble = bubble;
        const Weak<ActivationObjectBubble> shown(bubble);
        const Weak<ActivatableQuestObject> target(questObject);
        bubble->Initialize([this, shown, target] {
            if (const Ref<ActivatableQuestObject> object = target)
                ProcessImmediate(object);
            if (const Ref<ActivationObjectBubble> open = shown)
                open->Close();
        });
    } else {
        ProcessImmediate(questObject);
    }
    if (questObject->IsInteractable())
        questObject->Clicked.Raise();
}

Task<> QuestObjectsProcessor::ProcessAsync(Ref<ActivatableQuestObject> questObject) {
    const Ref<AdventureCharacterController> character = _character.Get();
    const Finally stopAction([character] {
        if (const Ref<AdventureCharacterAnimator> animator =
                character->Node()->GetComponent<AdventureCharacterAnimator>())
            animator->StopAction();
    });
    const Vector3 point = questObject->InteractionPoint();
    const CancellationToken cancelled = _walks.Token();
    std::string failure;
    try {
        co_await character->TryMoveTo(point, true);
    } catch (const CharacterMoveException& error) {
        // No way leads there any more (the ground under it changed since the tap): nothing is used or taken.
        failure = error.what();
    }
    // A walk ends a frame after it is stopped, and a fade to a far object ends whatever comes meanwhile: after the
    // cancel, as the player leaves the level and it saves, the object is no longer used, even by a character there.
    if (failure.empty() && cancelled.IsCancelled())
        failure = "the level's interactions were cancelled";
    if (failure.empty() && !HasArrived(*character, point))
        failure = "the walk was replaced or stopped";
    if (!failure.empty()) {
        Log::Trace(fmt::format("The character did not reach {}, which stays as it was: {}", questObject->Node()->Name(),
                               failure));
        co_return;
    }
    co_await ProcessImmediate(std::move(questObject));
}

bool QuestObjectsProcessor::HasArrived(const AdventureCharacterController& character, Vector3 point) {
    // A walk ends at most the reach of an interaction from the point, and the agent halts short of the end by its
    // stopping distance; a walk that was replaced or stopped halts anywhere on the way.
    constexpr float Tolerance = 0.1f;
    const Ref<NavMeshAgent> agent = character.NavAgent;
    const float reach =
        AdventureCharacterController::MaxInteractionDistance + (agent ? agent->StoppingDistance : 0) + Tolerance;
    const Vector3 position = character.Node()->Position();
    return glm::distance(Vector2(position.x, position.z), Vector2(point.x, point.z)) <= reach;
}

Task<> QuestObjectsProcessor::ProcessImmediate(Ref<ActivatableQuestObject> questObject) {
    // Two ways to the same object may both arrive: only the first uses it.
    if (questObject->IsUsed())
        co_return;
    if (questObject.Is<ChestObject>())
        co_await ProcessChest(std::move(questObject));
    else
        ProcessDrops(questObject);
}

void QuestObjectsProcessor::ProcessDrops(const Ref<ActivatableQuestObject>& questObject) {
    if (questObject->IsInteractable()) {
        questObject->InteractAction();
        questObject->Interacted.Raise();
    }
    const Ref<QuestObjectData>& data = questObject->Data();
    if (!data || !data->Def)
        return;
    const AdditionalOperationInfo info =
        OperationInfo(_levelUtility->GetAreaContext(questObject->InteractionPoint()), questObject->Node()->Name());
    _dropSystem->Drop(data->Def->Reward, questObject->Node()->Position(), info);
    SpendObjectivesItems(data->Def->Objectives.value_or(std::vector<Ref<ObjectiveDef>>()), info);
}

void QuestObjectsProcessor::SpendObjectivesItems(const std::vector<Ref<ObjectiveDef>>& objectives,
                                                 const AdditionalOperationInfo& info) {
    for (const Ref<ObjectiveDef>& objective : objectives) {
        if (!objective)
            continue;
        for (const Ref<RestrictionDef>& restriction : objective->Condition) {
            if (const Ref<ItemsRestrictionDef> items = restriction.As<ItemsRestrictionDef>())
                _items->TrySpend(items->Type, items->Amount, info);
        }
    }
}

Task<> QuestObjectsProcessor::ProcessChest(Ref<ActivatableQuestObject> questObject) {
    const Ref<QuestObjectData>& data = questObject->Data();
    if (data && data->Def && data->Def->Reward) {
        const std::string context = _levelUtility->GetAreaContext(questObject->InteractionPoint());
        const auto tracker = New<RewardsTracker>();
        _rewards->AddTracker(tracker);
        {
            const Finally detach([this, tracker] { _rewards->RemoveTracker(tracker); });
            _rewards->Apply(data->Def->Reward, AdditionalOperationInfo(ResourceChangeReasons::Adventure, context));
        }
        // From here a save counts the chest as used: the player has what it held, even if the run ends before the
        // window closes.
        if (const Ref<ChestObject> chest = questObject.As<ChestObject>())
            chest->SetRewardApplied();
        const Ref<ChestWindow> window = _windows->GetScreen<ChestWindow>(tracker->Unpack());
        window->Activate();
        co_await window->UntilDestroyed();
    }
    questObject->Interact();
}

Ref<SceneObject> QuestObjectsProcessor::Pivot(const Ref<ActivatableQuestObject>& questObject) {
    if (const Ref<CustomPivot> pivot = questObject->Node()->GetComponent<CustomPivot>())
        return pivot->Transform();
    return questObject->Node();
}

} // namespace TansyBrook
