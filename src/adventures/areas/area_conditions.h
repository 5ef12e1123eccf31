// What opens an area: a combination of condition components on level objects. Each hands out a promise that resolves
// once, when it first holds, and is never reset; nothing here is saved, since each is rebuilt at load from the state of
// the objects it watches.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "runtime/tasks/task.h"
#include "runtime/values/math.h"

namespace Engine {
class Tilemap;
}

namespace TansyBrook {

class ActivatableQuestObject;
class AdventureData;
class AdventureLevel;
class DestructableObstacle;
class IContext;
class AdventureQuestData;

enum class ConditionType { Any = 0, All = 1 };

/// A condition that can be asked at any time, and that promises to tell when it first holds.
class IPromiseCondition : public virtual Object {
public:
    virtual bool IsSatisfied() const = 0;
    /// Resolves once the condition holds; a condition that can never hold hands out a cancelled one.
    virtual Task<> IfSatisfied() = 0;
};

/// A condition component on a level object.
class AbstractConditionBehaviour : public Component, public IPromiseCondition {};

namespace ConditionsExtensions {

/// The promises of the members, in order, empty entries skipped.
std::vector<Task<>> ToPromises(const std::vector<Weak<AbstractConditionBehaviour>>& conditions);

} // namespace ConditionsExtensions

/// Members combined by any or all, as an area's unlock condition is written.
struct Condition {
    /// Every member, or some; any other value never holds.
    bool IsSatisfied() const;
    /// Cancelled at once without members or with an unknown type.
    Task<> IfSatisfied() const;
    bool IsEmpty() const { return Conditions.empty(); }
    void Init(std::vector<Weak<AbstractConditionBehaviour>> conditions) { Conditions = std::move(conditions); }
    bool AllSatisfied() const;
    bool AnySatisfied() const;

    ConditionType Type = ConditionType::All;
    std::vector<Weak<AbstractConditionBehaviour>> Conditions;
};

/// A condition that resolves a promise of its own when a check of it finds it true.
class BaseConditionBehaviour : public AbstractConditionBehaviour {
public:
    bool IsSatisfied() const override;
    Task<> IfSatisfied() override;

protected:
    /// Resolves the promise while it is pending; a later call changes nothing.
    void Resolve();

private:
    const TaskSource<>& ConditionPromise();

    std::optional<TaskSource<>> _conditionPromise;
};

/// Holds once enough of its members hold, or all of them when there are fewer; looked at each time a member's promise
/// ends, so one without members never holds.
class AnyCountCondition final : public BaseConditionBehaviour {
public:
    int ReqCount = 1;
    std::vector<Weak<AbstractConditionBehaviour>> Conditions;

private:
    void OnCreate() override;
    void Check();
};

/// Holds once the quest object is activated, looked at when it starts and each time the object is used.
class ActivationCondition final : public BaseConditionBehaviour {
public:
    Weak<ActivatableQuestObject> ActivationObject;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { Check(); }
    void Check();
};

/// Holds once the energy costs of its destroyed obstacles add up to ReqCount.
class DestroyEnergyCondition final : public BaseConditionBehaviour {
public:
    int ReqCount = 0;
    std::vector<Weak<DestructableObstacle>> DestructableObjects;

private:
    void OnStart() override;
    void Check();
};

/// Holds once the obstacles on or near its tile map have had ReqCount energy cleared from them.
class EnergyOverlapConditionBehaviour : public BaseConditionBehaviour {
public:
    int RequiredEnergy() const { return ReqCount; }
    /// The one it names, or else the one on its own object.
    Ref<Engine::Tilemap> GetTilemap() const;

    /// On the map or near enough to it.
    virtual bool IsOverlap(Vector3 position) const = 0;
    /// On a painted cell of the map.
    virtual bool IsOverlapRaw(Vector3 position) const;
    /// Near enough to the map without being on it.
    virtual bool IsOverlapExternal(Vector3 position) const = 0;

    int ReqCount = 0;
    Weak<Engine::Tilemap> Tilemap;

protected:
    /// Watches each obstacle added, and checks the sum of all of them as each goes.
    void Watch(const Ref<DestructableObstacle>& obstacle);
    void Check();

    std::vector<Weak<DestructableObstacle>> OverlappedObstacles;
};

/// Counts the obstacles it lists, those within Radius of its map as the level was made.
class DestroyEnergyDistanceCondition final : public EnergyOverlapConditionBehaviour {
    DESCRIBED(DestroyEnergyDistanceCondition);

public:
    float Radius() const { return _radius; }
    bool IsOverlap(Vector3 position) const override;
    bool IsOverlapExternal(Vector3 position) const override;

private:
    void OnStart() override;
    bool IsNear(Vector3 position) const;

    float _radius = 1;
};

/// Counts the level's obstacles on its map's cells or within CellsDialation cells of them, found when it starts.
class DestroyEnergyOverlapCondition final : public EnergyOverlapConditionBehaviour {
public:
    int CellsDialation() const { return _cellsDialation; }
    bool IsOverlap(Vector3 position) const override;
    bool IsOverlapExternal(Vector3 position) const override;

    /// None: the level above it.
    Weak<AdventureLevel> Level;

private:
    DESCRIBED(DestroyEnergyOverlapCondition);

    void OnStart() override;
    bool IsNear(Vector3 position) const;

    int _cellsDialation = 0;
};

/// Holds exactly when the obstacle is destroyed: the one it names, or else the one on its own object.
class ObstacleDestoyCondition final : public AbstractConditionBehaviour {
public:
    bool IsSatisfied() const override;
    /// The obstacle's own promise; cancelled without an obstacle.
    Task<> IfSatisfied() override;

    Weak<DestructableObstacle> Obstacle;

private:
    Ref<DestructableObstacle> Target() const;
};

/// Holds exactly when the quest object is activated: the one it names, or else the one on its own object.
class ObjectActivationCondition final : public AbstractConditionBehaviour {
public:
    bool IsSatisfied() const override;
    /// The object's own promise; cancelled without an object.
    Task<> IfSatisfied() override;

    Weak<ActivatableQuestObject> ActivatableObject;

private:
    Ref<ActivatableQuestObject> Target() const;
};

/// Holds once the adventure's quest with the definition id is completed, also one that starts later.
class QuestCompletionCondition final : public AbstractConditionBehaviour {
public:
    bool IsSatisfied() const override { return _activationPromise.IsCompleted(); }
    Task<> IfSatisfied() override;

    /// Starts watching the adventure; the level's installer calls it once the adventure is known.
    void Construct(Ref<AdventureData> adventureData);
    /// Resolves when the quest is completed; tells whether it did.
    bool TryCompleteCondition(const Ref<AdventureQuestData>& quest);

    std::string QuestId;

private:
    void OnDestroy() override;
    bool TryFindTargetQuest();
    void Target(const Ref<AdventureQuestData>& quest);
    void OnQuestInserted(int index, Ref<IContext> quest);
    void OnTargetStateChanged();

    TaskSource<> _activationPromise;
    Weak<AdventureData> _adventureData;
    Weak<AdventureQuestData> _targetQuest;
    bool _isConstructed = false;
};

} // namespace TansyBrook
