#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "defs/records/reward_def.h"
#include "defs/restriction_def.h"

namespace TansyBrook {

/// A step of a quest or of a quest object: done once every condition passes.
struct ObjectiveDef : virtual Object {
    std::string Id;
    std::string Icon;
    std::string Name;
    /// The cutscene played when a quest's objective is done; empty for none. Quest objects play none.
    std::string Cutscene;
    /// An absent list passes at once.
    RestrictionList Condition;
};

/// A quest of an adventure: it starts when its restriction passes and ends when all its objectives are done.
struct AdventureQuestDef : virtual Object {
    /// Unique within the adventure; saves refer to it.
    std::string Id;
    /// Completing it finishes the adventure and its event.
    bool IsFinal = false;
    std::string Icon;
    std::string Name;
    std::string Description;
    /// An absent list passes.
    RestrictionList Restriction;
    /// Cutscene keys; empty or blank for none.
    std::string StartCutscene;
    std::string EndCutscene;
    /// None or empty: the quest is done at the first check after it starts.
    std::vector<Ref<ObjectiveDef>> Objectives;
    /// Taken by hand from the quest's entry; none for a quest without.
    Ref<RewardDef> Reward;
};

/// An object of the adventure's level that carries objectives of its own.
struct QuestObjectDef : virtual Object {
    std::string Id;
    std::string Icon;
    std::string Name;
    /// The caption of the object's action button.
    std::string ActionName;
    std::string Description;
    /// Absent: the object is never done. Empty: done at the first check.
    std::optional<std::vector<Ref<ObjectiveDef>>> Objectives;
    /// Dropped in the level when the object is used; may be none.
    Ref<RewardDef> Reward;
};

/// The dynamite every adventure offers.
struct DynamiteToolDef : virtual Object {
    std::string Name;
    std::string Description;
    /// Of the area the blast clears.
    float Radius = 0;
    /// The fuse, in seconds.
    float Timer = 0;
    /// The content key of the placed dynamite.
    std::string PrefabPath;
    /// The tool is offered while these pass.
    RestrictionList Restriction;
};

/// What the adventure items must be worth to turn into a picture.
struct ItemConverterDef : virtual Object {
    int PaintingPrice = 0;
    /// The most items of one kind a flying icon carries; at least 1.
    int MaxBatchSize = 1;
    /// The converter is offered while these pass.
    RestrictionList Restriction;
};

/// One adventure: its level's quest objects, its quests in the order they are tried, and its end rewards.
struct AdventureDef : virtual Object {
    AdventureDef() = default;
    /// An adventure without quests, objects or rewards.
    explicit AdventureDef(std::string id) : Id(std::move(id)) {}

    /// Also the level's content key and the suffix of its text keys.
    std::string Id;
    std::string Icon;
    std::vector<Ref<QuestObjectDef>> QuestObjects;
    std::vector<Ref<AdventureQuestDef>> Quests;
    /// Whether the adventure is listed.
    RestrictionList Restriction;
    /// Paid once when the final quest is done.
    RewardList CompletionReward;
    /// Paid when the adventure's event runs out before that.
    RewardList ConsolationReward;

    /// Text keys.
    std::string Name() const { return "adventures.name." + Id; }
    std::string Description() const { return "adventures.description." + Id; }
    std::string Epilogue() const { return "adventures.epilogue." + Id; }

    /// None when no quest has the id.
    Ref<AdventureQuestDef> GetQuestDef(std::string_view questId) const;
    Ref<QuestObjectDef> GetQuestObjectDef(std::string_view questObjectId) const;
    /// The rewards of the quests, in their order, then those of the quest objects; the end rewards are not among
    /// them.
    RewardList GetAllRewards() const;
};

/// Every adventure, the dynamite and the converter.
struct AdventuresDef : virtual Object {
    Ref<DynamiteToolDef> DynamiteTool = New<DynamiteToolDef>();
    Ref<TansyBrook::ItemConverterDef> ItemConverterDef = New<TansyBrook::ItemConverterDef>();
    std::vector<Ref<AdventureDef>> Adventures;

    /// The adventure with this id, compared exactly; an empty one with the id when there is none, so that the
    /// progress of an adventure that is gone still has somewhere to go.
    Ref<AdventureDef> FirstOrDefault(std::string_view adventureId) const;
};

} // namespace TansyBrook
