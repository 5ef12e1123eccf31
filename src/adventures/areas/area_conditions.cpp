/*
 * Tells when an area may open, by turning destroyed obstacles, activated objects and completed
 * quests into promises. Condition combines the promises of its members. Components derived from
 * BaseConditionBehaviour keep a promise of their own: they start watching when created, enabled or
 * started, run a Check when something they watch changes, and resolve the promise once it passes.
 * ObstacleDestoyCondition and ObjectActivationCondition keep no state and pass on the promise of
 * their target, while QuestCompletionCondition waits for Construct before it looks for its quest.
 */
#include "adventures/areas/area_conditions.h"

#include <algorithm>

#include "adventures/areas/tilemap_utils.h"
#include "adventures/controller/adventure_level.h"
#include "adventures/interactions/interaction_objects.h"
#include "adventures/obstacles/destructable_obstacle.h"
#include "defs/adventures/adventures_def.h"
#include "engine/scene/scene_object.h"
#include "engine/tilemaps/tilemap.h"
#include "model/adventures/adventures_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

namespace {

Task<> Cancelled() {
    // The source is cancelled before its task is handed out, so whoever awaits it ends at once
    // instead of waiting for something that cannot come.
    const TaskSource<> source;
    source.SetCancelled();
    return source.GetTask();
}

/// Ends with the first of the tasks to end, and as it did.
Task<> FirstToSettle(std::vector<Task<>> tasks) {
    const int first = co_await WhenAny(tasks);
    // WhenAny yields only the index; awaiting the task itself passes on its cancellation or error,
    // which the index alone would hide.
    co_await tasks[static_cast<size_t>(first)];
}

} // namespace

DESCRIBE_ENUM(ConditionType, Any, All);

// The result can be shorter than the list, even empty, so an index into it is not an index into
// the conditions.
std::vector<Task<>> ConditionsExtensions::ToPromises(const std::vector<Weak<AbstractConditionBehaviour>>& conditions) {
    std::vector<Task<>> promises;
    for (const Weak<AbstractConditionBehaviour>& member : conditions) {
        if (const Ref<AbstractConditionBehaviour> condition = member)
            promises.push_back(condition->IfSatisfied());
    }
    return promises;
}

// An empty list counts as satisfied, a member whose component is gone as unsatisfied.
bool Condition::AllSatisfied() const {
    return std::ranges::all_of(Conditions, [](const Weak<AbstractConditionBehaviour>& member) {
        const Ref<AbstractConditionBehaviour> condition = member;
        return condition && condition->IsSatisfied();
    });
}

// A member that is gone is passed over, and an empty list is unsatisfied.
bool Condition::AnySatisfied() const {
    return std::ranges::any_of(Conditions, [](const Weak<AbstractConditionBehaviour>& member) {
        const Ref<AbstractConditionBehaviour> condition = member;
        return condition && condition->IsSatisfied();
    });
}

bool Condition::IsSatisfied() const {
    switch (Type) {
    case ConditionType::All: return AllSatisfied();
    case ConditionType::Any: return AnySatisfied();
    }
    return false;
}

Task<> Condition::IfSatisfied() const {
    // Tested before the type, so a condition without members is cancelled under All as well,
    // although AllSatisfied answers true for it.
    if (IsEmpty())
        return Cancelled();
    std::vector<Task<>> promises = ConditionsExtensions::ToPromises(Conditions);
    switch (Type) {
    case ConditionType::All: return WhenAll(std::move(promises));
    // The list can have members and still yield no promises, when the components of all of them
    // are gone; there is no first task to pick then.
    case ConditionType::Any: return promises.empty() ? Cancelled() : FirstToSettle(std::move(promises));
    }
    return Cancelled();
}

DESCRIBE(Condition) {
    FIELD(Type);
    FIELD(Conditions);
}

DESCRIBE(AbstractConditionBehaviour, Component) {}

// Makes the promise on first use, whether that is a caller asking for it or a check resolving it.
// Both get the same one, so a condition that held before anyone asked hands out a task that has
// already ended.
const TaskSource<>& BaseConditionBehaviour::ConditionPromise() {
    if (!_conditionPromise)
        _conditionPromise.emplace();
    return *_conditionPromise;
}

// Asks without creating the promise: when there is none yet, nothing has resolved it.
bool BaseConditionBehaviour::IsSatisfied() const {
    return _conditionPromise && _conditionPromise->GetTask().Status() == TaskStatus::Succeeded;
}

Task<> BaseConditionBehaviour::IfSatisfied() {
    return ConditionPromise().GetTask();
}

void BaseConditionBehaviour::Resolve() {
    ConditionPromise().SetResult();
}

DESCRIBE(BaseConditionBehaviour, AbstractConditionBehaviour) {}

void AnyCountCondition::OnCreate() {
    for (const Weak<AbstractConditionBehaviour>& member : Conditions) {
        if (const Ref<AbstractConditionBehaviour> condition = member)
            condition->IfSatisfied().ContinueWith({this, [this] { Check(); }});
    }
    // Only a member's promise makes it look: members that hold already are counted at once, and without members
    // there is nothing to wait for, so it never holds.
}

// Counts the members anew instead of adding one per call, so it does not matter in which order
// their promises end or how often this runs.
void AnyCountCondition::Check() {
    int satisfied = 0;
    for (const Weak<AbstractConditionBehaviour>& member : Conditions) {
        const Ref<AbstractConditionBehaviour> condition = member;
        if (condition && condition->IsSatisfied())
            ++satisfied;
    }
    // With ReqCount 2 and three members, the second to hold resolves it. With ReqCount 5 and three
    // members the first test cannot pass, and the second does once all three hold. An entry that
    // is gone still counts in the size but not among the satisfied.
    if (satisfied >= ReqCount || satisfied == static_cast<int>(Conditions.size()))
        Resolve();
}

DESCRIBE(AnyCountCondition, BaseConditionBehaviour) {
    FIELD(ReqCount);
    FIELD(Conditions);
}

// Paired with OnDisable, so that enabling the component again does not leave it subscribed twice.
// The check in OnStart covers an object activated before the subscription, for which no further
// event may come.
void ActivationCondition::OnEnable() {
    if (const Ref<ActivatableQuestObject> object = ActivationObject)
        object->Interacted.Subscribe(this, &ActivationCondition::Check);
}

void ActivationCondition::OnDisable() {
    if (const Ref<ActivatableQuestObject> object = ActivationObject)
        object->Interacted.Unsubscribe(this, &ActivationCondition::Check);
}

// Being used is not enough: the event only prompts a look, and the object itself has to report
// that it is activated.
void ActivationCondition::Check() {
    const Ref<ActivatableQuestObject> object = ActivationObject;
    if (object && object->IsActivated())
        Resolve();
}

DESCRIBE(ActivationCondition, BaseConditionBehaviour) {
    FIELD(ActivationObject);
}

namespace {

/// The energy of the destroyed ones among the obstacles.
int DestroyedEnergy(const std::vector<Weak<DestructableObstacle>>& obstacles) {
    // With costs 2, 3 and 5 and the first two destroyed, the sum is 5. An obstacle listed twice is
    // counted twice, and one whose component is gone adds nothing.
    int sum = 0;
    for (const Weak<DestructableObstacle>& weak : obstacles) {
        const Ref<DestructableObstacle> obstacle = weak;
        if (obstacle && obstacle->IsDestroyed())
            sum += obstacle->EnergyCost();
    }
    return sum;
}

} // namespace

// Check runs only from these continuations, so without a living obstacle in the list the condition
// does not resolve, even with ReqCount at 0.
void DestroyEnergyCondition::OnStart() {
    for (const Weak<DestructableObstacle>& weak : DestructableObjects) {
        if (const Ref<DestructableObstacle> obstacle = weak)
            obstacle->IfDestroyed().ContinueWith({this, [this] { Check(); }});
    }
}

void DestroyEnergyCondition::Check() {
    // Reaching the amount exactly is enough: with ReqCount 5, destroyed costs of 2 and 3 resolve
    // it.
    if (DestroyedEnergy(DestructableObjects) >= ReqCount)
        Resolve();
}

DESCRIBE(DestroyEnergyCondition, BaseConditionBehaviour) {
    FIELD(ReqCount);
    FIELD(DestructableObjects);
}

Ref<Tilemap> EnergyOverlapConditionBehaviour::GetTilemap() const {
    // The type is written in full because the member Tilemap hides its name inside the class.
    if (const Ref<Engine::Tilemap> named = Tilemap)
        return named;
    const Ref<SceneObject> node = Node();
    return node ? node->GetComponent<Engine::Tilemap>() : nullptr;
}

bool EnergyOverlapConditionBehaviour::IsOverlapRaw(Vector3 position) const {
    const Ref<Engine::Tilemap> tilemap = GetTilemap();
    // Without a map no position is on it, so a derived class that relies on this finds no overlap
    // instead of failing.
    return tilemap && TilemapUtils::IsOverlap(*tilemap, position);
}

// The obstacle has to be in OverlappedObstacles as well, since Check sums that list and not the
// obstacles watched.
void EnergyOverlapConditionBehaviour::Watch(const Ref<DestructableObstacle>& obstacle) {
    obstacle->IfDestroyed().ContinueWith({this, [this] { Check(); }});
}

void EnergyOverlapConditionBehaviour::Check() {
    if (DestroyedEnergy(OverlappedObstacles) >= ReqCount)
        Resolve();
}

DESCRIBE(EnergyOverlapConditionBehaviour, BaseConditionBehaviour) {
    FIELD(ReqCount);
    FIELD(Tilemap);
}

void DestroyEnergyDistanceCondition::OnStart() {
    // The list comes with the component's fields, so no distance is measured here; IsOverlap and
    // IsOverlapExternal answer for positions without changing it.
    for (const Weak<DestructableObstacle>& weak : OverlappedObstacles) {
        if (const Ref<DestructableObstacle> obstacle = weak)
            Watch(obstacle);
    }
}

// The distance runs to the centre of the nearest painted cell, so half a cell is added to measure
// roughly from its edge. With Radius 1 and cells of 1 by 1, a point up to 1.5 from the centre is
// near. A map without tiles answers NoDistance, far beyond any ordinary radius.
bool DestroyEnergyDistanceCondition::IsNear(Vector3 position) const {
    const Ref<Engine::Tilemap> tilemap = GetTilemap();
    return tilemap &&
           TilemapUtils::GetDistanceTo(*tilemap, position) <= _radius + TilemapUtils::GetCellRadius(*tilemap);
}

bool DestroyEnergyDistanceCondition::IsOverlap(Vector3 position) const {
    // The cell lookup goes first and spares the scan over the map's cells that IsNear needs.
    return IsOverlapRaw(position) || IsNear(position);
}

bool DestroyEnergyDistanceCondition::IsOverlapExternal(Vector3 position) const {
    return !IsOverlapRaw(position) && IsNear(position);
}

DESCRIBE(DestroyEnergyDistanceCondition, EnergyOverlapConditionBehaviour) {
    FIELD_AS("Radius", _radius);
    // Described here but not in DestroyEnergyOverlapCondition, which fills the list itself when it
    // starts.
    FIELD_AS("OverlappedObstacles", OverlappedObstacles);
}

void DestroyEnergyOverlapCondition::OnStart() {
    // The level found above is kept in a local, so Level goes on holding only what was named.
    // Without either, nothing is watched and the condition stays unresolved.
    Ref<AdventureLevel> level = Level;
    if (!level)
        level = Node()->GetComponentInParent<AdventureLevel>();
    if (!level)
        return;
    // The obstacles as the level was injected: the level's state, restored since, has hidden those destroyed before,
    // and they count too. A level looked at without its services counts the hidden ones on its map as well.
    const std::vector<Ref<DestructableObstacle>> obstacles =
        level->Areas() ? level->DestructableObstacles()
                       : level->Node()->GetComponentsInChildren<DestructableObstacle>(true);
    for (const Ref<DestructableObstacle>& obstacle : obstacles) {
        // Positions are read once, here: an obstacle that moves later is neither added nor
        // dropped.
        if (!IsOverlap(obstacle->Node()->Position()))
            continue;
        // Listed before it is watched, so that a check set off by its promise already finds it in
        // the sum.
        OverlappedObstacles.emplace_back(obstacle);
        Watch(obstacle);
    }
}

// Counts steps on the grid, not world units: with _cellsDialation at 1 a neighbour of the nearest
// painted cell is near, and a cell two steps away is not. A map without tiles answers the largest
// int, which exceeds any smaller limit.
bool DestroyEnergyOverlapCondition::IsNear(Vector3 position) const {
    const Ref<Engine::Tilemap> tilemap = GetTilemap();
    return tilemap && TilemapUtils::GetCellDistanceTo(*tilemap, position) <= _cellsDialation;
}

bool DestroyEnergyOverlapCondition::IsOverlap(Vector3 position) const {
    return IsOverlapRaw(position) || IsNear(position);
}

bool DestroyEnergyOverlapCondition::IsOverlapExternal(Vector3 position) const {
    return !IsOverlapRaw(position) && IsNear(position);
}

DESCRIBE(DestroyEnergyOverlapCondition, EnergyOverlapConditionBehaviour) {
    FIELD_AS("CellsDialation", _cellsDialation);
    FIELD(Level);
}

// Looked up on each call, so both questions below follow the obstacle named at that moment.
Ref<DestructableObstacle> ObstacleDestoyCondition::Target() const {
    if (const Ref<DestructableObstacle> named = Obstacle)
        return named;
    const Ref<SceneObject> node = Node();
    return node ? node->GetComponent<DestructableObstacle>() : nullptr;
}

// Reads the obstacle directly rather than a promise, so the answer needs no earlier call of
// IfSatisfied.
bool ObstacleDestoyCondition::IsSatisfied() const {
    const Ref<DestructableObstacle> obstacle = Target();
    return obstacle && obstacle->IsDestroyed();
}

Task<> ObstacleDestoyCondition::IfSatisfied() {
    const Ref<DestructableObstacle> obstacle = Target();
    return obstacle ? obstacle->IfDestroyed() : Cancelled();
}

DESCRIBE(ObstacleDestoyCondition, AbstractConditionBehaviour) {
    FIELD(Obstacle);
}

// An object named in the field wins over one on the same node, even when both exist.
Ref<ActivatableQuestObject> ObjectActivationCondition::Target() const {
    if (const Ref<ActivatableQuestObject> named = ActivatableObject)
        return named;
    const Ref<SceneObject> node = Node();
    return node ? node->GetComponent<ActivatableQuestObject>() : nullptr;
}

bool ObjectActivationCondition::IsSatisfied() const {
    const Ref<ActivatableQuestObject> object = Target();
    return object && object->IsActivated();
}

Task<> ObjectActivationCondition::IfSatisfied() {
    // Without an object the task is cancelled and not left pending, so an area waiting on it stops
    // waiting.
    const Ref<ActivatableQuestObject> object = Target();
    return object ? object->IfActivated() : Cancelled();
}

DESCRIBE(ObjectActivationCondition, AbstractConditionBehaviour) {
    FIELD(ActivatableObject);
}

Task<> QuestCompletionCondition::IfSatisfied() {
    // The source is a plain member, so this can be asked before Construct; the task then stays
    // pending until a quest is found and completed.
    return _activationPromise.GetTask();
}

void QuestCompletionCondition::Construct(Ref<AdventureData> adventureData) {
    // Only the first call counts; another would search again and could subscribe a second time.
    if (std::exchange(_isConstructed, true) || !adventureData)
        return;
    _adventureData = adventureData;
    // Insertions matter only while the quest is missing. One found now is watched through its
    // state instead.
    if (!TryFindTargetQuest())
        adventureData->Quests->OnItemInsert.Subscribe(this, &QuestCompletionCondition::OnQuestInserted);
}

bool QuestCompletionCondition::TryFindTargetQuest() {
    const Ref<AdventureData> adventure = _adventureData;
    if (!adventure)
        return false;
    for (const Ref<AdventureQuestData>& quest : adventure->Quests->Items()) {
        if (quest->Def->Id == QuestId) {
            Target(quest);
            return true;
        }
    }
    return false;
}

// Subscribes only when the quest is not completed yet; one that is resolves the promise on the
// spot.
void QuestCompletionCondition::Target(const Ref<AdventureQuestData>& quest) {
    _targetQuest = quest;
    if (!TryCompleteCondition(quest))
        quest->StateProperty->OnChange.Subscribe(this, &QuestCompletionCondition::OnTargetStateChanged);
}

void QuestCompletionCondition::OnQuestInserted(int, Ref<IContext> item) {
    // Told before the quest is in the list, so it is taken from the event.
    const Ref<AdventureQuestData> quest = item.As<AdventureQuestData>();
    if (!quest || quest->Def->Id != QuestId)
        return;
    // The first quest with the id is the target, so further insertions are no longer of interest.
    if (const Ref<AdventureData> adventure = _adventureData)
        adventure->Quests->OnItemInsert.UnsubscribeAll(this);
    Target(quest);
}

void QuestCompletionCondition::OnTargetStateChanged() {
    if (const Ref<AdventureQuestData> quest = _targetQuest)
        TryCompleteCondition(quest);
}

// Only Completed resolves; other states leave the promise pending. Once resolved it stays so, even
// if the quest's state changes again.
bool QuestCompletionCondition::TryCompleteCondition(const Ref<AdventureQuestData>& quest) {
    if (!quest || quest->State() != AdventureQuestState::Completed)
        return false;
    _activationPromise.SetResult();
    return true;
}

// The quest and the adventure are held weakly and can outlive this component, so their events must
// let go of it. Either may hold no subscription by now, as with a quest found already completed.
void QuestCompletionCondition::OnDestroy() {
    if (const Ref<AdventureQuestData> quest = _targetQuest)
        quest->StateProperty->OnChange.UnsubscribeAll(this);
    if (const Ref<AdventureData> adventure = _adventureData)
        adventure->Quests->OnItemInsert.UnsubscribeAll(this);
}

DESCRIBE(QuestCompletionCondition, AbstractConditionBehaviour) {
    FIELD(QuestId);
}

} // namespace TansyBrook
