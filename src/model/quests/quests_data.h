#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "binding/collection.h"
#include "binding/context.h"
#include "binding/property.h"
#include "core/collections/sorted_hash_set.h"
#include "runtime/objects/event.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class GameDef;
struct DayDef;
struct DayRewardDef;
struct QuestDef;
struct QuestScenarioDef;
struct QuestsDef;

/// A quest's way through the story. The values are saved.
enum class QuestState : int32_t { New = 0, ReadyToBegin = 1, PrehistoryExecuted = 2, Finished = 3 };

struct QuestSave {
    std::string DefId;
    int State = 0;
    int CurrentScenario = 0;
    int PurchasedScenario = -1;
    bool IsViewed = false;
};

struct DaySave {
    std::string DefId;
    int Idx = 0;
    int LastViewedProgress = 0;
};

struct QuestsSave {
    std::vector<std::string> CompletedQuests;
    std::vector<std::string> CompletedDays;
    std::vector<QuestSave> ActiveQuests;
    /// Older saves lack it.
    std::optional<DaySave> CurrentDay;
};

/// The days on record disagree with the days defined. It is only ever logged.
class DaysCompletedInWrongOrderException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A quest's state and stage as the dashboard last showed them.
struct StoredStateData {
    QuestState State = QuestState::New;
    int ScenarioIdx = 0;
};

/// One unlocked quest.
class QuestData final : public Context {
public:
    /// A quest unlocked now: new, with no stage played or bought.
    explicit QuestData(Ref<QuestDef> def);
    QuestData(Ref<QuestDef> def, const QuestSave& save);

    QuestState State() const { return StateProperty->GetValue(); }
    void SetState(QuestState state) { StateProperty->SetValue(state); }
    /// The next stage to play, which is also the number of stages played.
    int CurrentScenario() const { return CurrentScenarioProperty->GetValue(); }
    void SetCurrentScenario(int index) { CurrentScenarioProperty->SetValue(index); }
    /// The last stage bought; -1 for none.
    int PurchasedScenario() const { return PurchasedScenarioProperty->GetValue(); }
    void SetPurchasedScenario(int index) { PurchasedScenarioProperty->SetValue(index); }
    bool IsViewed() const { return IsViewedProperty->GetValue(); }
    bool IsDecoring() const { return IsDecoringProperty->GetValue(); }
    void SetIsDecoring(bool isDecoring) { IsDecoringProperty->SetValue(isDecoring); }
    const StoredStateData& LastViewedState() const { return _lastViewedState; }

    int TotalScenariosCount() const;
    int CompletedScenariosCount() const { return CurrentScenario(); }
    /// The stage at CurrentScenario, the last one past them, none for a quest without stages.
    Ref<QuestScenarioDef> GetCurrentScenario() const;
    /// Whether the stage at CurrentScenario, or at `index`, is bought.
    bool CheckScenarioPurchased() const { return CheckScenarioPurchased(CurrentScenario()); }
    bool CheckScenarioPurchased(int index) const { return PurchasedScenario() >= index; }
    /// Whether `scenario` is the very stage that stands last.
    bool IsLastScenario(const Ref<QuestScenarioDef>& scenario) const;
    void MarkViewed();

    QuestSave Save() const;

    const Ref<QuestDef> Def;
    const Ref<Property<QuestState>> StateProperty = New<Property<QuestState>>();
    const Ref<Property<int>> CurrentScenarioProperty = New<Property<int>>();
    const Ref<Property<int>> PurchasedScenarioProperty = New<Property<int>>(-1);
    const Ref<Property<bool>> IsViewedProperty = New<Property<bool>>();
    /// Set while the player places the item of a decoration stage; not saved.
    const Ref<Property<bool>> IsDecoringProperty = New<Property<bool>>();

private:
    void TakeSnapshot();

    StoredStateData _lastViewedState;
};

/// One day of the story.
class DayData final : public Context {
public:
    DayData(Ref<DayDef> def, int idx);
    DayData(Ref<DayDef> def, const DaySave& save);

    const std::string& Id() const;
    bool HasQuests() const;
    DaySave Save() const;
    /// The goal that `progress` reaches exactly, with its restrictions passing, while the bar has not yet shown that
    /// progress: the gift that the dashboard gives at its next look. None otherwise.
    Ref<DayRewardDef> GoalDue(int progress) const;

    const Ref<DayDef> Def;
    const int Idx;
    const Ref<Property<std::string>> IconPathProperty = New<Property<std::string>>();
    /// Idx + 1, the number the player sees.
    const Ref<Property<int>> DisplayedIdxProperty = New<Property<int>>();
    int DisplayedIdx() const { return DisplayedIdxProperty->GetValue(); }
    const Ref<Property<std::string>> NameKeyProperty = New<Property<std::string>>();
    /// The progress that the day's bar showed last; the bar keeps it.
    int LastViewedProgress = 0;
};

/// The player's quests and days (docs/saves.md): the quests unlocked and not yet cleared away, those completed, the
/// days completed and the day on the dashboard.
class QuestsData final : public Context {
public:
    const Ref<QuestsDef>& Def() const;

    /// In the order they were added; finished ones stay until the dashboard clears them.
    const Ref<Collection<QuestData>> ActiveQuests = New<Collection<QuestData>>();
    /// In the order they were completed.
    SortedHashSet<std::string> CompletedQuests;
    /// In the order of the days, unless repaired.
    SortedHashSet<std::string> CompletedDays;
    /// Bindable; the story itself never sets it.
    const Ref<Property<Ref<QuestData>>> CurrentQuestProperty = New<Property<Ref<QuestData>>>();
    Ref<QuestData> CurrentQuest() const { return CurrentQuestProperty->GetValue(); }
    const Ref<Property<Ref<DayData>>> CurrentDayProperty = New<Property<Ref<DayData>>>();

    Event<Ref<QuestData>> ActiveQuestAddedEvent;
    Event<Ref<DayData>> CurrentDayChangedEvent;

    /// None when the quest is not active.
    Ref<QuestData> FindActiveQuest(const std::string& questId) const;
    /// Whether a quest has started and its prehistory has still to end: it plays, or, at the start, is due to play
    /// once the story's own scenarios are over.
    bool IsAnyPrehistoryDue() const;
    /// Appends a new quest and announces it.
    Ref<QuestData> AddNewQuest(const Ref<QuestDef>& def);

    /// The first day when none is set yet, which it stores without announcing; none when no day is defined.
    Ref<DayData> CurrentDay();
    /// Stores and announces the day.
    void SetCurrentDay(Ref<DayData> day);
    /// False, and -1, when the quest belongs to no day.
    bool TryGetDayIdxByQuestId(const std::string& questId, int& dayIdx) const;
    /// The latest day that an active quest belongs to, 0 when none does.
    int GetActualDayIndex() const;
    /// Moves the current day on to the one the quests call for, and repairs the days on record. True when it changed
    /// anything.
    bool UpdateCurrentDay();
    /// The day for the dashboard: the current one, or a new one, not stored, when the quests are ahead of it.
    Ref<DayData> GetActualDay();
    /// Records the current day as completed; it moves on later, by UpdateCurrentDay.
    void CompleteCurrentDay();
    /// Whether the current day's completed quests have reached a goal whose gift the dashboard has not given yet.
    bool IsCurrentDayGiftDue();

    QuestsSave Save();
    void Restore(const QuestsSave& save);

private:
    int GetTargetDayIndex();
    Ref<DayData> NewDay(int idx) const;
    bool RunRepairDaysProtocol(int actualIdx);
    void RepairCurrentDay(int actualIdx, std::string& messages, bool& changed, bool& error);
    void RepairCompletedDays(int actualIdx, const std::string& dayBefore, std::string& messages, bool& changed,
                             bool& error);

    Inject<GameDef> _gameDef;
};

} // namespace TansyBrook
