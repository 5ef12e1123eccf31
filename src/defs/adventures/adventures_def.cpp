/*
 * Registers the members of the adventure definitions by name and answers lookups in them. Quests,
 * quest objects and adventures are searched through one FindById, which goes through a list from
 * its start and yields null for an unknown id. Only FirstOrDefault turns that null into an object.
 */
#include "defs/adventures/adventures_def.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(ObjectiveDef) {
    FIELD(Id);
    FIELD(Icon);
    FIELD(Name);
    FIELD(Cutscene);
    FIELD(Condition);
}

DESCRIBE(AdventureQuestDef) {
    FIELD(Id);
    FIELD(IsFinal);
    FIELD(Icon);
    FIELD(Name);
    FIELD(Description);
    FIELD(Restriction);
    FIELD(StartCutscene);
    FIELD(EndCutscene);
    FIELD(Objectives);
    FIELD(Reward);
}

DESCRIBE(QuestObjectDef) {
    FIELD(Id);
    FIELD(Icon);
    FIELD(Name);
    FIELD(ActionName);
    FIELD(Description);
    FIELD(Objectives);
    FIELD(Reward);
}

DESCRIBE(DynamiteToolDef) {
    FIELD(Name);
    FIELD(Description);
    FIELD(Radius);
    FIELD(Timer);
    FIELD(PrefabPath);
    FIELD(Restriction);
}

DESCRIBE(ItemConverterDef) {
    FIELD(PaintingPrice);
    FIELD(MaxBatchSize);
    FIELD(Restriction);
}

// Name, Description and Epilogue are not listed, since they are built from Id.
DESCRIBE(AdventureDef) {
    FIELD(Id);
    FIELD(Icon);
    FIELD(QuestObjects);
    FIELD(Quests);
    FIELD(Restriction);
    FIELD(CompletionReward);
    FIELD(ConsolationReward);
}

DESCRIBE(AdventuresDef) {
    FIELD(DynamiteTool);
    FIELD(ItemConverterDef);
    FIELD(Adventures);
}

namespace {

template <class Def>
Ref<Def> FindById(const std::vector<Ref<Def>>& defs, std::string_view id) {
    for (const Ref<Def>& def : defs) {
        // Null entries are passed over, and of two entries with the same id the first is returned.
        if (def && def->Id == id)
            return def;
    }
    return nullptr;
}

} // namespace

Ref<AdventureQuestDef> AdventureDef::GetQuestDef(std::string_view questId) const {
    return FindById(Quests, questId);
}

Ref<QuestObjectDef> AdventureDef::GetQuestObjectDef(std::string_view questObjectId) const {
    return FindById(QuestObjects, questObjectId);
}

RewardList AdventureDef::GetAllRewards() const {
    RewardList rewards;
    for (const Ref<AdventureQuestDef>& quest : Quests) {
        // Quests without a reward add nothing, so the result holds no null entries and its
        // positions need not match those in Quests.
        if (quest && quest->Reward)
            rewards.push_back(quest->Reward);
    }
    for (const Ref<QuestObjectDef>& object : QuestObjects) {
        if (object && object->Reward)
            rewards.push_back(object->Reward);
    }
    return rewards;
}

Ref<AdventureDef> AdventuresDef::FirstOrDefault(std::string_view adventureId) const {
    if (Ref<AdventureDef> found = FindById(Adventures, adventureId))
        return found;
    // The new adventure is not added to Adventures, so two calls with the same unknown id give two
    // separate objects.
    return New<AdventureDef>(std::string(adventureId));
}

} // namespace TansyBrook
