#include "adventures/hints/restriction_hints.h"

#include "adventures/areas/tilemap_utils.h"
#include "adventures/areas/unlockable_area.h"
#include "adventures/character/adventure_character_controller.h"
#include "adventures/controller/adventure_level.h"
#include "adventures/controller/level_components.h"
#include "adventures/controller/level_restrictions.h"
#include "adventures/fog/tile_fog_system.h"
#include "adventures/hints/objective_hint_system.h"
#include "adventures/input/custom_pivot.h"
#include "adventures/interactions/interactable.h"
#include "adventures/interactions/interaction_objects.h"
#include "defs/adventures/adventures_def.h"
#include "engine/scene/scene_object.h"
#include "engine/tilemaps/tilemap.h"
#include "model/adventures/adventure_restrictions.h"
#include "model/adventures/adventures_data.h"
#include "model/adventures/item_restrictions.h"
#include "model/adventures/item_reward.h"
#include "model/quests/quest_restrictions.h"

namespace TansyBrook {

namespace {

/// The first of the level's interactable objects that the predicate accepts.
template <class Predicate>
Ref<IInteractable> FindInteractable(const AdventureLevel& level, Predicate&& accepts) {
    for (const Ref<IInteractable>& object : level.InteractableObjects()) {
        if (accepts(object))
            return object;
    }
    return nullptr;
}

std::optional<HintData> HintAt(const Ref<SceneObject>& object) {
    if (!object)
        return std::nullopt;
    return HintData(BaseRestrictionHint::GetObjectHintPoint(object));
}

} // namespace

std::optional<HintData> BaseRestrictionHint::FindHintTarget(const Ref<RestrictionDef>&) {
    return std::nullopt;
}

Ref<SceneObject> BaseRestrictionHint::GetObjectHintPoint(const Ref<SceneObject>& object) {
    if (!object)
        return nullptr;
    const Ref<CustomPivot> pivot = object->GetComponent<CustomPivot>();
    return pivot ? pivot->Transform() : object;
}

std::optional<HintData> InteractHint::FindHintTarget(const Ref<RestrictionDef>& restriction) {
    const auto interact = restriction.As<InteractRestrictionDef>();
    if (!interact)
        return std::nullopt;
    const Ref<IInteractable> found = FindInteractable(*_level, [&](const Ref<IInteractable>& object) {
        const Ref<IActivatable> activatable = object.As<IActivatable>();
        return activatable && activatable->Id() == interact->Id;
    });
    if (!found)
        return std::nullopt;
    if (IsReadyQuestObject(found)) {
        // TODO(adventures/input): CharacterInputProcessor::ProcessInteractableObject(found), as if the player had
        // tapped it.
    }
    return HintAt(found->SceneObject());
}

bool InteractHint::IsReadyQuestObject(const Ref<IInteractable>& object) const {
    const Ref<ActivatableQuestObject> questObject = object.As<ActivatableQuestObject>();
    if (!questObject || questObject->IsSkippingHUD())
        return false;
    const Ref<QuestObjectData>& data = questObject->Data();
    if (data && data->HasObjectives() && !data->IsCompleted())
        return false;
    const Vector3 position = questObject->Node()->Position();
    // The fog answers only once it is laid; until then the object counts as unseen.
    if (const Ref<TileFogSystem> fog = _fog.Get(); fog && (!fog->IsInitialized() || fog->IsPositionInFog(position)))
        return false;
    const Ref<AdventureCharacterController> character = _character.Get();
    return character && character->CanMoveTo(position);
}

std::optional<HintData> AdventureItemsHint::FindHintTarget(const Ref<RestrictionDef>& restriction) {
    const auto items = restriction.As<ItemsRestrictionDef>();
    if (!items)
        return std::nullopt;
    // TODO(adventures/obstacles): candidates are the destructible obstacles not destroyed (DestructableObstacle)
    // and, with TODO(adventures/interactions), the ActivatableQuestObjects not activated; the reward is the
    // object's RewardDataBehaviour's, else its quest-object definition's Reward, and it must be an ItemRewardDef
    // of the condition's Type. The first qualifying one is the fallback; among the interactable ones the nearest
    // to the character wins, or one out of the fog over one in it (TODO(adventures/fog)); the chosen one is tapped
    // for the player when the character can walk to it (TODO(adventures/character)).
    return std::nullopt;
}

std::optional<HintData> UnlockAreaHint::FindHintTarget(const Ref<RestrictionDef>& restriction) {
    const auto unlock = restriction.As<AdventureUnlockAreaRestrictionDef>();
    if (!unlock)
        return std::nullopt;
    const Ref<UnlockableArea> area = _areas->GetById(unlock->Id);
    if (!area)
        return std::nullopt;
    Ref<SceneObject> target;
    const Ref<Tilemap> tilemap = area->GetTilemap();
    const Ref<AdventureCharacterController> character = _character.Get();
    Vector3Int cell;
    if (tilemap && character && TilemapUtils::TryGetNearestCell(*tilemap, character->Node()->Position(), cell))
        target = tilemap->GetInstantiatedObject(cell);
    return HintAt(target ? target : area->Node().Get());
}

std::optional<HintData> UnlockObjectHint::FindHintTarget(const Ref<RestrictionDef>& restriction) {
    const auto unlock = restriction.As<AdventureUnlockObjectRestrictionDef>();
    if (!unlock)
        return std::nullopt;
    const Ref<IInteractable> found = FindInteractable(*_level, [&](const Ref<IInteractable>& object) {
        const Ref<SceneObject> node = object->SceneObject();
        return node && node->Name() == unlock->Id;
    });
    return found ? HintAt(found->SceneObject()) : std::nullopt;
}

std::optional<HintData> QuestHint::FindHintTarget(const Ref<RestrictionDef>& restriction) {
    std::string questId;
    if (const auto completed = restriction.As<QuestCompletedRestrictionDef>())
        questId = completed->QuestId;
    else if (const auto adventureCompleted = restriction.As<AdventureQuestCompletedRestrictionDef>())
        questId = adventureCompleted->QuestId;
    else
        return std::nullopt;
    const Ref<AdventureQuestData> quest = _adventure->FindQuest(questId);
    if (!quest)
        return std::nullopt;
    for (const Ref<ObjectiveData>& objective : *quest->Objectives) {
        for (const Ref<RestrictionDef>& condition : objective->Def->Condition) {
            if (std::optional<HintData> hint = _hintSystem->FindRestrictionHint(condition))
                return hint;
        }
    }
    return std::nullopt;
}

Ref<BaseRestrictionHint> RestrictionHintersFactory::Create(HinterType type) {
    switch (type) {
    case HinterType::InteractHint: return _container->Create<InteractHint>();
    case HinterType::AdventureItemsHint: return _container->Create<AdventureItemsHint>();
    case HinterType::UnlockAreaHint: return _container->Create<UnlockAreaHint>();
    case HinterType::UnlockObjectHint: return _container->Create<UnlockObjectHint>();
    case HinterType::QuestHint: return _container->Create<QuestHint>();
    }
    return _container->Create<BaseRestrictionHint>();
}

} // namespace TansyBrook
