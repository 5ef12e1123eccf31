/*
 * Describes the story's definitions to the runtime and looks up its quests and days by id. A day
 * refers to its quests by id rather than holding them, so its list is resolved through QuestsDef.
 * The scenario kinds share a path and goals, and each adds the one field it needs.
 */
#include "defs/quests/quests_def.h"

#include "core/collections/sequences.h"
#include "defs/definition.h"
#include "defs/records/cost_def.h"
#include "defs/records/reward_def.h"
#include "runtime/text/text.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(QuestType, Main);

DESCRIBE(DayRewardDef) {
    FIELD(IconPrefab);
    FIELD(NeededProgress);
    FIELD(PresentingNeededProgress);
    FIELD(SendFunnel);
    FIELD(Rewards);
    FIELD(Restriction);
}

DESCRIBE(DayDef) {
    FIELD(Id);
    FIELD(Icon);
    FIELD(PagePrefab);
    FIELD(Name);
    FIELD(Quests);
    FIELD(Rewards);
}

DESCRIBE(QuestScenarioDef) {
    ABSTRACT();
    FIELD(Path);
    FIELD(Goals);
}

DESCRIBE(DecorationQuestScenarioDef, QuestScenarioDef) {
    FIELD(Slot);
}

DESCRIBE(FinishDayQuestScenarioDef, QuestScenarioDef) {
    FIELD(Day);
}

DESCRIBE(AnimationQuestScenarioDef, QuestScenarioDef) {
    FIELD(ButtonKey);
}

DESCRIBE(QuestDef) {
    FIELD(Id);
    FIELD(Icon);
    FIELD(Name);
    FIELD(Type);
    FIELD(Cost);
    FIELD(Reward);
    FIELD(Prehistory);
    FIELD(LoadPrehistorySynchronously);
    FIELD(Scenarios);
    FIELD(Restriction);
}

DESCRIBE(AlteredPathDef) {
    FIELD(OriginalPath);
    FIELD(AlteredPath);
    FIELD(Restriction);
}

DESCRIBE(QuestsDef) {
    FIELD(Days);
    FIELD(Quests);
    FIELD(AlteredPaths);
}

// Tests for blank text, since an absent prehistory is an ordinary string and not a null.
bool QuestDef::HasPrehistory() const {
    return !IsBlank(Prehistory);
}

Ref<QuestDef> QuestsDef::GetQuestDef(const std::string& questId) const {
    return FindById(Quests, questId);
}

Ref<DayDef> QuestsDef::GetDayDef(const std::string& dayId) const {
    return FindById(Days, dayId);
}

// Writes `index` even on failure, so a value that the caller kept there is lost. With days "a" and
// "b", "b" gives 1 and true, and "x" gives -1 and false.
bool QuestsDef::TryGetDayIndex(const std::string& dayId, int& index) const {
    index = FirstIndex(Days, [&](const Ref<DayDef>& day) { return day->Id == dayId; });
    return index >= 0;
}

} // namespace TansyBrook
