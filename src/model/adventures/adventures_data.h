#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "binding/collection.h"
#include "binding/context.h"
#include "binding/property.h"
#include "core/collections/sorted_hash_set.h"
#include "runtime/data/json.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class GameDef;
struct AdventureDef;
struct AdventureQuestDef;
struct AdventuresDef;
struct ObjectiveDef;
struct QuestObjectDef;

/// Where an adventure quest stands. The values are saved.
enum class AdventureQuestState : int32_t {
    /// Started; its objectives run.
    New = 0,
    /// Every objective is done; its end cutscene has not finished yet.
    Pending = 1,
    Completed = 2,
};

/// The state of one object of a level, as its saver wrote it.
struct StateContainer {
    /// The object's persistent id, a lower-case UUID.
    std::string Id;
    /// A JSON object, held as text.
    std::string State;
};

/// What the player changed in an adventure's level, object by object.
struct LevelState {
    std::vector<StateContainer> objectsStates;
};

struct ObjectiveSave {
    std::string DefId;
    bool IsCompleted = false;
};

struct AdventureQuestSave {
    std::string DefId;
    int State = 0;
    bool IsViewed = false;
    bool IsRewardTaken = false;
    /// Empty for a completed quest.
    std::vector<ObjectiveSave> Objectives;
};

struct AdventureSave {
    std::string Id;
    std::vector<AdventureQuestSave> Quests;
    std::optional<TansyBrook::LevelState> LevelState;
    bool IsRewardAcquired = false;
};

struct AdventuresSave {
    std::vector<std::string> CompletedAdventures;
    std::vector<AdventureSave> ActiveAdventures;
    /// Absent in a save that leaves the current adventure as it is; empty for none.
    std::optional<std::string> CurrentAdventureId;
    /// A quest id, empty for none. Kept as JSON because an older layout, once migrated, holds an empty list here.
    Json LastCompletedQuest = "";
};

/// An objective of a quest or of a quest object; it is done once and stays done.
class ObjectiveData final : public Context {
public:
    explicit ObjectiveData(Ref<ObjectiveDef> def, bool isCompleted = false);

    bool IsCompleted() const { return IsCompletedProperty->GetValue(); }
    void SetIsCompleted(bool isCompleted) { IsCompletedProperty->SetValue(isCompleted); }
    ObjectiveSave Save() const;

    const Ref<ObjectiveDef> Def;
    const Ref<Property<bool>> IsCompletedProperty = New<Property<bool>>();
};

/// A quest that has started.
class AdventureQuestData final : public Context {
public:
    /// A quest that starts now: new, nothing done, not viewed.
    explicit AdventureQuestData(Ref<AdventureQuestDef> def);
    /// Saved objectives are matched to the definition's by id; a pending or completed quest has them all done.
    AdventureQuestData(Ref<AdventureQuestDef> def, const AdventureQuestSave& save);

    AdventureQuestState State() const { return StateProperty->GetValue(); }
    void SetState(AdventureQuestState state) { StateProperty->SetValue(state); }
    bool IsViewed() const { return IsViewedProperty->GetValue(); }
    void SetIsViewed(bool isViewed) { IsViewedProperty->SetValue(isViewed); }
    bool IsRewardTaken() const { return IsRewardTakenProperty->GetValue(); }
    void SetIsRewardTaken(bool isRewardTaken) { IsRewardTakenProperty->SetValue(isRewardTaken); }
    bool HaveReward() const;
    bool HaveObjectives() const;

    AdventureQuestSave Save() const;

    const Ref<AdventureQuestDef> Def;
    /// One a definition's objective, in its order.
    const Ref<Collection<ObjectiveData>> Objectives = New<Collection<ObjectiveData>>();
    const Ref<Property<AdventureQuestState>> StateProperty = New<Property<AdventureQuestState>>();
    const Ref<Property<bool>> IsViewedProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsRewardTakenProperty = New<Property<bool>>();
};

/// A quest object of the level. Not saved: after a load the quest engine completes again what holds.
class QuestObjectData final : public Context {
public:
    explicit QuestObjectData(Ref<QuestObjectDef> def);

    bool IsCompleted() const { return IsCompletedProperty->GetValue(); }
    void SetIsCompleted(bool isCompleted) { IsCompletedProperty->SetValue(isCompleted); }
    bool HasObjectives() const { return Objectives != nullptr; }

    const Ref<QuestObjectDef> Def;
    /// None when the definition has no list, which means the object is never done.
    const Ref<Collection<ObjectiveData>> Objectives;
    const Ref<Property<bool>> IsCompletedProperty = New<Property<bool>>();
};

/// The quest objects of an adventure, in the definition's order.
class QuestObjectsData final : public Context {
public:
    explicit QuestObjectsData(const AdventureDef& def);

    /// None when no object has the id.
    Ref<QuestObjectData> Find(std::string_view questObjectId) const;

    const Ref<Collection<QuestObjectData>> Data = New<Collection<QuestObjectData>>();
};

/// An adventure the player has entered. It stays for good; finishing only records its id as completed.
class AdventureData final : public Context {
public:
    /// The first entry: no quests, no level state.
    explicit AdventureData(Ref<AdventureDef> def);
    /// Quests whose definitions are gone are dropped.
    AdventureData(Ref<AdventureDef> def, const AdventureSave& save);

    /// The first started quest with the id, or none.
    Ref<AdventureQuestData> FindQuest(std::string_view questId) const;
    AdventureSave Save() const;

    const Ref<AdventureDef> Def;
    /// In the order they started; none is ever removed.
    const Ref<Collection<AdventureQuestData>> Quests = New<Collection<AdventureQuestData>>();
    const Ref<QuestObjectsData> QuestObjects;
    /// None until the level first saves it; the level's saver fills and reads it.
    std::optional<TansyBrook::LevelState> LevelState;
    /// The completion or the consolation reward has been paid.
    bool IsRewardAcquired = false;
};

/// The player's adventures: those entered, those finished and the current one.
class AdventuresData final : public Context {
public:
    const Ref<AdventuresDef>& Def() const;

    Ref<AdventureData> CurrentAdventure() const { return CurrentAdventureProperty->GetValue(); }
    void SetCurrentAdventure(const Ref<AdventureData>& adventure) { CurrentAdventureProperty->SetValue(adventure); }
    /// Compared exactly; none when the player never entered it.
    Ref<AdventureData> GetActiveAdventure(std::string_view adventureId) const;

    AdventuresSave Save() const;
    /// Adventures whose definitions are gone restore empty, with their level state.
    void Restore(const AdventuresSave& save);
    /// Forgets every adventure.
    void Reset();

    /// In the order they were finished.
    SortedHashSet<std::string> CompletedAdventures;
    /// Every adventure entered, finished ones too, in the order first entered.
    const Ref<Collection<AdventureData>> ActiveAdventures = New<Collection<AdventureData>>();
    const Ref<Property<Ref<AdventureData>>> CurrentAdventureProperty = New<Property<Ref<AdventureData>>>();
    /// The id of the adventure quest completed last; empty for none.
    std::string LastCompletedQuest;

private:
    Inject<GameDef> _gameDef;
};

} // namespace TansyBrook
