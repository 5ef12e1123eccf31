/*
 * Turns a restriction into the scene object that the player should be led to. A hinter casts the
 * restriction to the kind it knows and answers none for another, which lets ObjectiveHintSystem
 * try them one after another. Interactions, items and unlockable objects are looked for among the
 * level's interactable objects, areas by id, and a quest through its objectives' conditions, which
 * go back into the hint system's search. The hinters for interactions and items may also hand the
 * object they chose to the character's input, so a search is not free of effects.
 */
#include "adventures/hints/restriction_hints.h"

#include <limits>

#include "adventures/areas/tilemap_utils.h"
#include "adventures/areas/unlockable_area.h"
#include "adventures/character/adventure_character_controller.h"
#include "adventures/controller/adventure_level.h"
#include "adventures/controller/level_components.h"
#include "adventures/controller/level_restrictions.h"
#include "adventures/fog/tile_fog_system.h"
#include "adventures/hints/objective_hint_system.h"
#include "adventures/input/character_input_processor.h"
#include "adventures/input/custom_pivot.h"
#include "adventures/interactions/interactable.h"
#include "adventures/interactions/interaction_objects.h"
#include "adventures/obstacles/destructable_obstacle.h"
#include "defs/adventures/adventures_def.h"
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

std::optional<AdventureHintData> HintAt(const Ref<SceneObject>& object) {
    if (!object)
        return std::nullopt;
    return AdventureHintData(BaseRestrictionHint::GetObjectHintPoint(object));
}

} // namespace

std::optional<AdventureHintData> BaseRestrictionHint::FindHintTarget(const Ref<RestrictionDef>&) {
    return std::nullopt;
}

// An object with a CustomPivot is pointed at there instead of at its own position.
Ref<SceneObject> BaseRestrictionHint::GetObjectHintPoint(const Ref<SceneObject>& object) {
    if (!object)
        return nullptr;
    const Ref<CustomPivot> pivot = object->GetComponent<CustomPivot>();
    return pivot ? pivot->Transform() : object;
}

bool BaseRestrictionHint::IsInFog(const Ref<TileFogSystem>& fog, Vector3 position) {
    // A level without fog hides nothing. Until the fog is laid everything counts as hidden, and
    // the order of the tests matters, since IsPositionInFog throws before then.
    return fog && (!fog->IsInitialized() || fog->IsPositionInFog(position));
}

std::optional<AdventureHintData> InteractHint::FindHintTarget(const Ref<RestrictionDef>& restriction) {
    const auto interact = restriction.As<InteractRestrictionDef>();
    if (!interact)
        return std::nullopt;
    const Ref<IInteractable> found = FindInteractable(*_level, [&](const Ref<IInteractable>& object) {
        const Ref<IActivatable> activatable = object.As<IActivatable>();
        return activatable && activatable->Id() == interact->Id;
    });
    if (!found)
        return std::nullopt;
    // Only the hand-over to the input depends on readiness; the hint is returned either way, so an
    // object in fog can still be pointed at.
    if (_input && IsReadyQuestObject(found))
        _input->ProcessInteractableObject(found);
    return HintAt(found->SceneObject());
}

bool InteractHint::IsReadyQuestObject(const Ref<IInteractable>& object) const {
    const auto questObject = object.As<ActivatableQuestObject>();
    if (!questObject)
        return false;
    const Ref<QuestObjectData>& data = questObject->Data();
    // A quest object with objectives still open is not ready. One without data, or without
    // objectives, goes on to the tests below.
    if (data && !data->IsCompleted() && data->HasObjectives())
        return false;
    const Vector3 position = questObject->Node()->Position();
    return !IsInFog(_fog.Get(), position) && !questObject->IsSkippingHUD() && _character &&
           _character->CanMoveTo(position);
}

namespace {

/// The reward an item source gives: its own reward holder's, else its quest object's definition's.
Ref<RewardDef> SourceReward(const Ref<IInteractable>& object) {
    // A holder decides alone: if its reward is null, the quest object's is not looked at.
    if (const Ref<RewardDataBehaviour> holder = object->SceneObject()->GetComponent<RewardDataBehaviour>())
        return holder->Reward;
    const auto questObject = object.As<ActivatableQuestObject>();
    return questObject && questObject->Data() ? questObject->Data()->Def->Reward : nullptr;
}

/// An obstacle not destroyed yet, or a quest object not used yet, whose reward is the item itself.
bool GivesItem(const Ref<IInteractable>& object, ItemType type) {
    if (const auto obstacle = object.As<DestructableObstacle>()) {
        if (obstacle->IsDestroyed())
            return false;
    } else if (const auto questObject = object.As<ActivatableQuestObject>()) {
        if (questObject->IsActivated())
            return false;
    } else {
        return false;
    }
    // Only a reward that is itself an item reward counts; one of another kind is not searched for
    // the item.
    const auto reward = SourceReward(object).As<ItemRewardDef>();
    return reward && reward->ItemType == type;
}

} // namespace

std::optional<AdventureHintData> AdventureItemsHint::FindHintTarget(const Ref<RestrictionDef>& restriction) {
    const auto items = restriction.As<ItemsRestrictionDef>();
    if (!items)
        return std::nullopt;
    const Vector3 from = _character ? _character->Node()->Position() : Vector3(0);
    Ref<IInteractable> fallback;
    Ref<IInteractable> best;
    float bestDistance = std::numeric_limits<float>::max();
    bool isBestVisible = false;
    for (const Ref<IInteractable>& object : _level->InteractableObjects()) {
        if (!GivesItem(object, items->Type))
            continue;
        // Kept from the first source of the item, even one that cannot be interacted with now, so
        // that the hint has a target when no better one exists.
        if (!fallback)
            fallback = object;
        if (!object->IsInteractable())
            continue;
        const Vector3 position = object->SceneObject()->Position();
        const float distance = glm::distance(from, position);
        const bool isVisible = !IsInFog(_fog.Get(), position);
        // A nearer one wins even in fog; one in sight wins over a best that is not.
        if (distance < bestDistance || (isVisible && !isBestVisible)) {
            best = object;
            bestDistance = distance;
            isBestVisible = isVisible;
        }
    }
    const Ref<IInteractable> chosen = best ? best : fallback;
    if (!chosen)
        return std::nullopt;
    // Unlike InteractHint, this does not ask about fog: being able to reach the object is enough.
    if (_input && _character && _character->CanMoveTo(chosen->SceneObject()->Position()))
        _input->ProcessInteractableObject(chosen);
    return HintAt(chosen->SceneObject());
}

std::optional<AdventureHintData> UnlockAreaHint::FindHintTarget(const Ref<RestrictionDef>& restriction) {
    const auto unlock = restriction.As<AdventureUnlockAreaRestrictionDef>();
    if (!unlock)
        return std::nullopt;
    const Ref<UnlockableArea> area = _areas->GetById(unlock->Id);
    if (!area)
        return std::nullopt;
    Ref<SceneObject> target;
    const Ref<Tilemap> tilemap = area->GetTilemap();
    Vector3Int cell{0};
    const Vector3 from = _character ? _character->Node()->Position() : Vector3(0);
    // `cell` is read only after it has been found. The area's own node is the target when there is
    // no tilemap, no cell or no object on the cell.
    if (tilemap && TilemapUtils::TryGetNearestCell(*tilemap, from, cell))
        target = tilemap->GetInstantiatedObject(cell);
    return HintAt(target ? target : area->Node().Get());
}

std::optional<AdventureHintData> UnlockObjectHint::FindHintTarget(const Ref<RestrictionDef>& restriction) {
    const auto unlock = restriction.As<AdventureUnlockObjectRestrictionDef>();
    if (!unlock)
        return std::nullopt;
    const Ref<IInteractable> found = FindInteractable(*_level, [&](const Ref<IInteractable>& object) {
        const Ref<SceneObject> node = object->SceneObject();
        // The match is on the node's name in the scene, so renaming the node breaks the hint.
        return node && node->Name() == unlock->Id;
    });
    return found ? HintAt(found->SceneObject()) : std::nullopt;
}

std::optional<AdventureHintData> QuestHint::FindHintTarget(const Ref<RestrictionDef>& restriction) {
    std::string questId;
    if (const auto completed = restriction.As<QuestCompletedRestrictionDef>())
        questId = completed->QuestId;
    else if (const auto adventureCompleted = restriction.As<AdventureQuestCompletedRestrictionDef>())
        questId = adventureCompleted->QuestId;
    else
        return std::nullopt;
    // Both kinds of restriction are looked up in the same adventure; an id it does not hold gives
    // no hint.
    const Ref<AdventureQuestData> quest = _adventure->FindQuest(questId);
    if (!quest)
        return std::nullopt;
    for (const Ref<ObjectiveData>& objective : *quest->Objectives) {
        for (const Ref<RestrictionDef>& condition : objective->Def->Condition) {
            // A condition may itself be the completion of another quest, which brings the search
            // back here, so such a chain of quests must come to an end.
            if (std::optional<AdventureHintData> hint = _hintSystem->FindRestrictionHint(condition))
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
    // A value outside the cases gets the base hinter, which finds nothing.
    return _container->Create<BaseRestrictionHint>();
}

} // namespace TansyBrook
