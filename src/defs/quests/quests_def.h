#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "defs/restriction_def.h"

namespace TansyBrook {

class RewardDef;
struct CostDef;

enum class QuestType : int32_t { Main = 0 };

/// A gift of a day, earned once that many of the day's quests are completed.
struct DayRewardDef : virtual Object {
    std::string IconPrefab;
    int NeededProgress = 0;
    /// Where the gift stands on the day's progress bar; -1 puts it at NeededProgress.
    int PresentingNeededProgress = -1;
    bool SendFunnel = false;
    std::vector<Ref<RewardDef>> Rewards;
    RestrictionList Restriction;
};

/// A day of the story: a page of the dashboard with its quests and gifts. Its place in QuestsDef::Days is its index.
struct DayDef : virtual Object {
    std::string Id;
    std::string Icon;
    std::string PagePrefab;
    std::string Name;
    std::vector<std::string> Quests;
    std::vector<Ref<DayRewardDef>> Rewards;
};

/// One stage of a quest: a cutscene that may wait for its goals. The kinds differ in how the dashboard starts it.
struct QuestScenarioDef : virtual Object {
    std::string Path;
    RestrictionList Goals;
};

/// A stage that decorates the slot `Slot`: the player places its item.
struct DecorationQuestScenarioDef : QuestScenarioDef {
    std::string Slot;
};

/// A stage that completes the day `Day` as it starts.
struct FinishDayQuestScenarioDef : QuestScenarioDef {
    std::string Day;
};

/// A stage started by a button that reads the text `ButtonKey`.
struct AnimationQuestScenarioDef : QuestScenarioDef {
    std::string ButtonKey;
};

struct QuestDef : virtual Object {
    std::string Id;
    std::string Icon;
    std::string Name;
    QuestType Type = QuestType::Main;
    /// The price of each stage; none means the stages are free.
    Ref<CostDef> Cost;
    /// Given when the last stage has played; may be none.
    Ref<RewardDef> Reward;
    /// The cutscene that opens the quest; blank for none.
    std::string Prehistory;
    /// Loads the quest's cutscenes at once instead of in the background.
    bool LoadPrehistorySynchronously = false;
    /// In playing order.
    std::vector<Ref<QuestScenarioDef>> Scenarios;
    /// When the quest unlocks.
    RestrictionList Restriction;

    bool HasPrehistory() const;
};

/// While `Restriction` passes, `AlteredPath` plays in place of the cutscene `OriginalPath`.
struct AlteredPathDef : virtual Object {
    std::string OriginalPath;
    std::string AlteredPath;
    RestrictionList Restriction;
};

/// The story: its days in order and its quests in the order they unlock. There is at least one day.
struct QuestsDef : virtual Object {
    std::vector<Ref<DayDef>> Days;
    std::vector<Ref<QuestDef>> Quests;
    std::vector<Ref<AlteredPathDef>> AlteredPaths;

    /// None for an unknown id.
    Ref<QuestDef> GetQuestDef(const std::string& questId) const;
    Ref<DayDef> GetDayDef(const std::string& dayId) const;
    /// False, and -1, for an unknown id.
    bool TryGetDayIndex(const std::string& dayId, int& index) const;
};

} // namespace TansyBrook
