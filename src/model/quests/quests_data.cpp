/*
 * Keeps the player's quests and days in step with the definitions, and turns them into saves and
 * back. CompleteCurrentDay only records a day; moving on is left to UpdateCurrentDay, which works
 * out a target day from the active quests. On the way it repairs the record, so that the current
 * day does not run ahead of the target and no earlier day is missing from CompletedDays. The
 * current day is created on first use, so even Save can set it. Restore brings back the active
 * quests before it chooses a day, because that choice may depend on them.
 */
#include "model/quests/quests_data.h"

#include <algorithm>

#include "core/logging/log.h"
#include "defs/game_def.h"
#include "defs/quests/quests_def.h"
#include "runtime/text/text.h"
#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {

namespace {

constexpr char PrologueDayId[] = "00_Prologue";
constexpr char FirstDayId[] = "01_Day";
constexpr char ComingSoonDayId[] = "ComingSoonDay";

/// The items in their order, each once.
SortedHashSet<std::string> SetOf(const std::vector<std::string>& items) {
    SortedHashSet<std::string> set;
    for (const std::string& item : items) {
        if (!set.Contains(item))
            set.Add(item);
    }
    return set;
}

// The break goes only between lines, so the text stays empty until something is reported;
// RunRepairDaysProtocol logs nothing for a blank one.
void AppendLine(std::string& messages, const std::string& line) {
    if (!messages.empty())
        messages += '\n';
    messages += line;
}

} // namespace

DESCRIBE_ENUM(QuestState, New, ReadyToBegin, PrehistoryExecuted, Finished);

DESCRIBE(QuestSave) {
    FIELD(DefId);
    FIELD(State);
    FIELD(CurrentScenario);
    FIELD(PurchasedScenario);
    FIELD(IsViewed);
}

DESCRIBE(DaySave) {
    FIELD(DefId);
    FIELD(Idx);
    FIELD(LastViewedProgress);
}

DESCRIBE(QuestsSave) {
    FIELD(CompletedQuests);
    FIELD(CompletedDays);
    FIELD(ActiveQuests);
    FIELD(CurrentDay);
}

DESCRIBE(QuestData, Context) {
    PROPERTY(Def);
    PROPERTY(StateProperty);
    PROPERTY(CurrentScenarioProperty);
    PROPERTY(PurchasedScenarioProperty);
    PROPERTY(IsViewedProperty);
    PROPERTY(IsDecoringProperty);
}

DESCRIBE(DayData, Context) {
    PROPERTY(Def);
    PROPERTY(Idx);
    PROPERTY(IconPathProperty);
    PROPERTY(DisplayedIdxProperty);
    PROPERTY(NameKeyProperty);
}

DESCRIBE(QuestsData, Context) {
    PROPERTY(ActiveQuests);
    PROPERTY(CurrentQuestProperty);
    PROPERTY(CurrentDayProperty);
}

QuestData::QuestData(Ref<QuestDef> def) : Def(std::move(def)) {
    TakeSnapshot();
}

// The snapshot comes after the saved values are set, so a restored quest starts with
// LastViewedState equal to its saved state and stage, not to the defaults.
QuestData::QuestData(Ref<QuestDef> def, const QuestSave& save) : Def(std::move(def)) {
    SetState(static_cast<QuestState>(save.State));
    SetCurrentScenario(save.CurrentScenario);
    SetPurchasedScenario(save.PurchasedScenario);
    IsViewedProperty->SetValue(save.IsViewed);
    TakeSnapshot();
}

int QuestData::TotalScenariosCount() const {
    return static_cast<int>(Def->Scenarios.size());
}

// The index is one past the end once all stages are played, so it is clamped: with 3 stages, 3
// gives the stage at 2. Without stages the upper bound would be -1, below the lower one, hence the
// early return.
Ref<QuestScenarioDef> QuestData::GetCurrentScenario() const {
    if (Def->Scenarios.empty())
        return nullptr;
    return Def->Scenarios[std::clamp(CurrentScenario(), 0, TotalScenariosCount() - 1)];
}

bool QuestData::IsLastScenario(const Ref<QuestScenarioDef>& scenario) const {
    return !Def->Scenarios.empty() && Def->Scenarios.back().Identity() == scenario.Identity();
}

void QuestData::MarkViewed() {
    IsViewedProperty->SetValue(true);
    TakeSnapshot();
}

// The values go in by position, in the order QuestSave declares them; its three ints would swap
// without a compile error.
QuestSave QuestData::Save() const {
    return {Def->Id, static_cast<int>(State()), CurrentScenario(), PurchasedScenario(), IsViewed()};
}

void QuestData::TakeSnapshot() {
    _lastViewedState = {State(), CurrentScenario()};
}

DayData::DayData(Ref<DayDef> def, int idx) : Def(std::move(def)), Idx(idx) {
    IconPathProperty->SetValue(Def->Icon);
    DisplayedIdxProperty->SetValue(Idx + 1);
    NameKeyProperty->SetValue(Def->Name);
}

DayData::DayData(Ref<DayDef> def, const DaySave& save) : DayData(std::move(def), save.Idx) {
    LastViewedProgress = save.LastViewedProgress;
}

const std::string& DayData::Id() const {
    return Def->Id;
}

bool DayData::HasQuests() const {
    return !Def->Quests.empty();
}

DaySave DayData::Save() const {
    return {Def->Id, Idx, LastViewedProgress};
}

// The first matching goal in the order of Rewards wins. With LastViewedProgress at 2 and a
// progress of 3, only goals that need exactly 3 are considered; once LastViewedProgress is 3 too,
// the same call gives none.
Ref<DayRewardDef> DayData::GoalDue(int progress) const {
    if (LastViewedProgress == progress)
        return nullptr;
    for (const Ref<DayRewardDef>& goal : Def->Rewards) {
        if (goal->NeededProgress == progress && RestrictionDefUtils::IsPasses(goal->Restriction))
            return goal;
    }
    return nullptr;
}

const Ref<QuestsDef>& QuestsData::Def() const {
    return _gameDef->Quests;
}

Ref<QuestData> QuestsData::FindActiveQuest(const std::string& questId) const {
    for (const Ref<QuestData>& quest : ActiveQuests->Items()) {
        if (quest->Def->Id == questId)
            return quest;
    }
    return nullptr;
}

bool QuestsData::IsAnyPrehistoryDue() const {
    return std::ranges::any_of(ActiveQuests->Items(),
                               [](const Ref<QuestData>& quest) { return quest->State() == QuestState::ReadyToBegin; });
}

// The quest is in ActiveQuests before the event is raised, so handlers can find it. The caller has
// to rule out a quest that is already active, as FindActiveQuest returns only the first match.
Ref<QuestData> QuestsData::AddNewQuest(const Ref<QuestDef>& def) {
    const auto quest = New<QuestData>(def);
    ActiveQuests->Add(quest);
    ActiveQuestAddedEvent.Raise(quest);
    return quest;
}

Ref<DayData> QuestsData::CurrentDay() {
    if (!CurrentDayProperty->GetValue() && !Def()->Days.empty())
        CurrentDayProperty->SetValue(NewDay(0));
    return CurrentDayProperty->GetValue();
}

void QuestsData::SetCurrentDay(Ref<DayData> day) {
    CurrentDayProperty->SetValue(day);
    CurrentDayChangedEvent.Raise(day);
}

bool QuestsData::TryGetDayIdxByQuestId(const std::string& questId, int& dayIdx) const {
    const std::vector<Ref<DayDef>>& days = Def()->Days;
    const auto found = std::ranges::find_if(
        days, [&](const Ref<DayDef>& day) { return std::ranges::find(day->Quests, questId) != day->Quests.end(); });
    dayIdx = found == days.end() ? -1 : static_cast<int>(found - days.begin());
    return dayIdx >= 0;
}

// Quests outside the days are skipped, and finished ones count while they stay in ActiveQuests:
// quests of days 1 and 3 give 3.
int QuestsData::GetActualDayIndex() const {
    int actual = 0;
    for (const Ref<QuestData>& quest : ActiveQuests->Items()) {
        int dayIdx = -1;
        if (TryGetDayIdxByQuestId(quest->Def->Id, dayIdx))
            actual = std::max(actual, dayIdx);
    }
    return actual;
}

// While quests are active, their latest day; with none, the day after the current one, held at the
// last: of 5 days, index 4 stays 4. CurrentDay is dereferenced here, so callers check first that
// there is one.
int QuestsData::GetTargetDayIndex() {
    if (ActiveQuests->Count() > 0)
        return GetActualDayIndex();
    const int last = static_cast<int>(Def()->Days.size()) - 1;
    return std::clamp(CurrentDay()->Idx + 1, 0, std::max(last, 0));
}

Ref<DayData> QuestsData::NewDay(int idx) const {
    return New<DayData>(Engine::CheckedAt(Def()->Days, idx), idx);
}

// The target is fixed before the repair, which may replace the current day it was reckoned from.
// With a target of 3, a current day at 5 is set back to 3 by the repair and the second check
// returns. One at 1 is not touched by the repair, which only records days 0 to 2 where missing,
// and is then moved to 3.
bool QuestsData::UpdateCurrentDay() {
    if (!CurrentDay())
        return false;
    const int target = GetTargetDayIndex();
    const bool repaired = RunRepairDaysProtocol(target);
    if (CurrentDay()->Idx >= target)
        return repaired;
    SetCurrentDay(NewDay(target));
    return true;
}

Ref<DayData> QuestsData::GetActualDay() {
    const Ref<DayData> current = CurrentDay();
    if (!current)
        return nullptr;
    const int target = GetTargetDayIndex();
    return current->Idx >= target ? current : NewDay(target);
}

void QuestsData::CompleteCurrentDay() {
    const Ref<DayData> current = CurrentDay();
    if (!current)
        return;
    if (!CompletedDays.Contains(current->Id())) {
        CompletedDays.Add(current->Id());
        return;
    }
    // A day completed twice is logged, and any missing earlier days are then filled in: for index
    // 2, days 0 and 1.
    Log::Exception(DaysCompletedInWrongOrderException("Day " + current->Id() + " already completed."));
    RunRepairDaysProtocol(current->Idx);
}

bool QuestsData::IsCurrentDayGiftDue() {
    const Ref<DayData> day = CurrentDay();
    if (!day)
        return false;
    const auto progress = std::ranges::count_if(
        day->Def->Quests, [this](const std::string& questId) { return CompletedQuests.Contains(questId); });
    return day->GoalDue(static_cast<int>(progress)) != nullptr;
}

bool QuestsData::RunRepairDaysProtocol(int actualIdx) {
    try {
        std::string messages;
        // Read from the property, since CurrentDay would store the first day when none is set, and
        // read before RepairCurrentDay can replace it, as the later message names it.
        const Ref<DayData> before = CurrentDayProperty->GetValue();
        const std::string dayBefore = before ? before->Id() : "null";
        bool dayChanged = false;
        bool dayError = false;
        RepairCurrentDay(actualIdx, messages, dayChanged, dayError);
        bool daysChanged = false;
        bool daysError = false;
        RepairCompletedDays(actualIdx, dayBefore, messages, daysChanged, daysError);
        if (!IsBlank(messages)) {
            if (dayError || daysError)
                Log::Exception(DaysCompletedInWrongOrderException(messages));
            else
                Log::Trace(messages);
        }
        return dayChanged || daysChanged;
    } catch (const std::exception& error) {
        Log::Exception(error);
        return false;
    }
}

void QuestsData::RepairCurrentDay(int actualIdx, std::string& messages, bool& changed, bool& error) {
    const Ref<DayData> current = CurrentDayProperty->GetValue();
    if (!current)
        return;
    const Ref<DayDef> expected = Engine::CheckedAt(Def()->Days, actualIdx);
    // A day behind the target is left for UpdateCurrentDay to move on. Only a day ahead of it, or
    // a different id at the same index, is replaced.
    if (actualIdx > current->Idx || (actualIdx == current->Idx && expected->Id == current->Id()))
        return;
    AppendLine(messages, "Fixed current day '" + current->Id() + "'. Must be '" + expected->Id + "'.");
    error = current->Id() != ComingSoonDayId;
    // The replaced day leaves the record too, otherwise completing it later would count as a
    // second completion.
    CompletedDays.Remove(current->Id());
    SetCurrentDay(New<DayData>(expected, actualIdx));
    changed = true;
}

// Fills in the days before actualIdx and leaves later entries alone. Each goes in at its own
// index: with days 0 and 2 on record and an actualIdx of 3, day 1 is inserted at 1.
void QuestsData::RepairCompletedDays(int actualIdx, const std::string& dayBefore, std::string& messages, bool& changed,
                                     bool& error) {
    const std::vector<Ref<DayDef>>& days = Def()->Days;
    std::vector<std::string> repaired;
    for (int index = 0; index < actualIdx; ++index) {
        const std::string& id = Engine::CheckedAt(days, index)->Id;
        if (CompletedDays.Contains(id))
            continue;
        if (CompletedDays.Count() < index)
            CompletedDays.Add(id);
        else
            CompletedDays.Insert(index, id);
        repaired.push_back(id);
    }
    // Set before the message is built, so a failure there still reports the repair as made.
    changed = !repaired.empty();
    if (!changed)
        return;
    try {
        const std::string list = Join(repaired, ", ");
        const std::string& actualId = Engine::CheckedAt(days, actualIdx)->Id;
        // One repair is not an error: the prologue alone was missing and the day due is 01_Day.
        // Two missing days give a joined list that does not match.
        error = !(list == PrologueDayId && actualId == FirstDayId);
        AppendLine(messages, "Repaired days: " + list + ". Active day before repair was '" + dayBefore +
                                 "' and should be '" + actualId + "'");
    } catch (const std::exception& failure) {
        AppendLine(messages, failure.what());
        Log::Exception(failure);
    }
}

// CurrentDay stores the first day if none is set, so the saved day stays empty only when no days
// are defined.
QuestsSave QuestsData::Save() {
    QuestsSave save{.CompletedQuests = CompletedQuests.Items(), .CompletedDays = CompletedDays.Items()};
    for (const Ref<QuestData>& quest : ActiveQuests->Items())
        save.ActiveQuests.push_back(quest->Save());
    if (const Ref<DayData> day = CurrentDay())
        save.CurrentDay = day->Save();
    return save;
}

void QuestsData::Restore(const QuestsSave& save) {
    CompletedQuests = SetOf(save.CompletedQuests);
    CompletedDays = SetOf(save.CompletedDays);
    ActiveQuests->Clear();
    for (const QuestSave& quest : save.ActiveQuests) {
        // A quest that the definitions no longer have is dropped.
        if (const Ref<QuestDef> def = Def()->GetQuestDef(quest.DefId))
            ActiveQuests->Add(New<QuestData>(def, quest));
    }
    if (Def()->Days.empty())
        return;
    Ref<DayData> day;
    if (save.CurrentDay) {
        if (const Ref<DayDef> def = Def()->GetDayDef(save.CurrentDay->DefId)) {
            day = New<DayData>(def, *save.CurrentDay);
        } else {
            // A day that the definitions lost gives way to the day that the quests call for.
            day = NewDay(GetActualDayIndex());
            Log::Trace("Fixed current day '" + save.CurrentDay->DefId + "'. Must be '" + day->Id() + "'.");
        }
    } else {
        // The active quests are already back at this point; with none, this is day 0.
        day = NewDay(GetActualDayIndex());
    }
    SetCurrentDay(day);
}

} // namespace TansyBrook
