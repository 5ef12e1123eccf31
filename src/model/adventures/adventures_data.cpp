/*
 * Holds the player's progress as a tree of adventures, quests and objectives, and converts it to a
 * save and back. Saving starts at AdventuresData, and each level collects the saves of the one
 * below. Restoring looks saved ids up in the definitions, and the constructors rebuild their level
 * from definition and save together. Quest objects are the exception: they are made from the
 * definition alone and left out of the save.
 */
#include "model/adventures/adventures_data.h"

#include "defs/adventures/adventures_def.h"
#include "defs/game_def.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

// Saves hold the state as its number, so a number already in use must keep its meaning.
DESCRIBE_ENUM(AdventureQuestState, New, Pending, Completed);

DESCRIBE(StateContainer) {
    FIELD(Id);
    FIELD(State);
}

DESCRIBE(LevelState) {
    FIELD(objectsStates);
}

DESCRIBE(ObjectiveSave) {
    FIELD(DefId);
    FIELD(IsCompleted);
}

DESCRIBE(AdventureQuestSave) {
    FIELD(DefId);
    FIELD(State);
    FIELD(IsViewed);
    FIELD(IsRewardTaken);
    FIELD(Objectives);
}

DESCRIBE(AdventureSave) {
    FIELD(Id);
    FIELD(Quests);
    FIELD(LevelState);
    FIELD(IsRewardAcquired);
}

DESCRIBE(AdventuresSave) {
    FIELD(CompletedAdventures);
    FIELD(ActiveAdventures);
    FIELD(CurrentAdventureId);
    FIELD(LastCompletedQuest);
}

DESCRIBE(ObjectiveData, Context) {
    PROPERTY(IsCompletedProperty);
}

DESCRIBE(AdventureQuestData, Context) {
    PROPERTY(Objectives);
    PROPERTY(StateProperty);
    PROPERTY(IsViewedProperty);
    PROPERTY(IsRewardTakenProperty);
    PROPERTY(HaveReward);
    PROPERTY(HaveObjectives);
}

DESCRIBE(QuestObjectData, Context) {
    PROPERTY(Objectives);
    PROPERTY(IsCompletedProperty);
}

DESCRIBE(QuestObjectsData, Context) {
    PROPERTY(Data);
}

DESCRIBE(AdventureData, Context) {
    PROPERTY(Quests);
    PROPERTY(QuestObjects);
}

DESCRIBE(AdventuresData, Context) {
    PROPERTY(ActiveAdventures);
    PROPERTY(CurrentAdventureProperty);
}

namespace {

Ref<Collection<ObjectiveData>> MakeObjectives(const std::vector<Ref<ObjectiveDef>>& defs) {
    const auto objectives = New<Collection<ObjectiveData>>();
    for (const Ref<ObjectiveDef>& def : defs)
        objectives->Add(New<ObjectiveData>(def));
    return objectives;
}

} // namespace

ObjectiveData::ObjectiveData(Ref<ObjectiveDef> def, bool isCompleted) : Def(std::move(def)) {
    SetIsCompleted(isCompleted);
}

ObjectiveSave ObjectiveData::Save() const {
    return {.DefId = Def->Id, .IsCompleted = IsCompleted()};
}

AdventureQuestData::AdventureQuestData(Ref<AdventureQuestDef> def) : Def(std::move(def)) {
    for (const Ref<ObjectiveDef>& objective : Def->Objectives)
        Objectives->Add(New<ObjectiveData>(objective));
}

AdventureQuestData::AdventureQuestData(Ref<AdventureQuestDef> def, const AdventureQuestSave& save)
    : Def(std::move(def)) {
    // The state has to be set first, as allDone is read from it.
    SetState(static_cast<AdventureQuestState>(save.State));
    SetIsViewed(save.IsViewed);
    SetIsRewardTaken(save.IsRewardTaken);
    // Save writes no objectives for a Completed quest, so their completion has to follow from the
    // state.
    const bool allDone = State() == AdventureQuestState::Pending || State() == AdventureQuestState::Completed;
    // The definition decides which objectives exist. If it has a, b and c, and a New quest was
    // saved with a and x completed, the result is a completed, b and c not, and x dropped.
    for (const Ref<ObjectiveDef>& objective : Def->Objectives) {
        bool isCompleted = allDone;
        for (const ObjectiveSave& saved : save.Objectives) {
            if (saved.DefId == objective->Id) {
                isCompleted = isCompleted || saved.IsCompleted;
                break;
            }
        }
        Objectives->Add(New<ObjectiveData>(objective, isCompleted));
    }
}

bool AdventureQuestData::HaveReward() const {
    return Def->Reward != nullptr;
}

bool AdventureQuestData::HaveObjectives() const {
    return !Def->Objectives.empty();
}

AdventureQuestSave AdventureQuestData::Save() const {
    AdventureQuestSave save{
        .DefId = Def->Id, .State = static_cast<int>(State()), .IsViewed = IsViewed(), .IsRewardTaken = IsRewardTaken()};
    // Leaving the list out works only while the restoring constructor derives it from the state,
    // so the two must change together.
    if (State() != AdventureQuestState::Completed) {
        for (const Ref<ObjectiveData>& objective : *Objectives)
            save.Objectives.push_back(objective->Save());
    }
    return save;
}

// Def must be declared before Objectives, since members are initialised in declaration order and
// the second reads the first. Objectives is null, not empty, for a definition without a list, so
// readers have to test it.
QuestObjectData::QuestObjectData(Ref<QuestObjectDef> def)
    : Def(std::move(def)), Objectives(Def->Objectives ? MakeObjectives(*Def->Objectives) : nullptr) {}

QuestObjectsData::QuestObjectsData(const AdventureDef& def) {
    for (const Ref<QuestObjectDef>& object : def.QuestObjects)
        Data->Add(New<QuestObjectData>(object));
}

Ref<QuestObjectData> QuestObjectsData::Find(std::string_view questObjectId) const {
    for (const Ref<QuestObjectData>& object : *Data) {
        if (object->Def->Id == questObjectId)
            return object;
    }
    return nullptr;
}

// QuestObjects is built from Def, so Def must come first among the members here too.
AdventureData::AdventureData(Ref<AdventureDef> def) : Def(std::move(def)), QuestObjects(New<QuestObjectsData>(*Def)) {}

AdventureData::AdventureData(Ref<AdventureDef> def, const AdventureSave& save) : AdventureData(std::move(def)) {
    LevelState = save.LevelState;
    IsRewardAcquired = save.IsRewardAcquired;
    for (const AdventureQuestSave& quest : save.Quests) {
        // A quest whose definition is gone is skipped, and the next save no longer contains it.
        if (const Ref<AdventureQuestDef> questDef = Def->GetQuestDef(quest.DefId))
            Quests->Add(New<AdventureQuestData>(questDef, quest));
    }
}

Ref<AdventureQuestData> AdventureData::FindQuest(std::string_view questId) const {
    for (const Ref<AdventureQuestData>& quest : *Quests) {
        if (quest->Def->Id == questId)
            return quest;
    }
    return nullptr;
}

AdventureSave AdventureData::Save() const {
    AdventureSave save{.Id = Def->Id, .LevelState = LevelState, .IsRewardAcquired = IsRewardAcquired};
    for (const Ref<AdventureQuestData>& quest : *Quests)
        save.Quests.push_back(quest->Save());
    return save;
}

const Ref<AdventuresDef>& AdventuresData::Def() const {
    return _gameDef->Adventures;
}

Ref<AdventureData> AdventuresData::GetActiveAdventure(std::string_view adventureId) const {
    for (const Ref<AdventureData>& adventure : *ActiveAdventures) {
        if (adventure->Def->Id == adventureId)
            return adventure;
    }
    return nullptr;
}

AdventuresSave AdventuresData::Save() const {
    AdventuresSave save{.CompletedAdventures = CompletedAdventures.Items(),
                        .CurrentAdventureId = CurrentAdventure() ? CurrentAdventure()->Def->Id : std::string(),
                        .LastCompletedQuest = LastCompletedQuest};
    for (const Ref<AdventureData>& adventure : *ActiveAdventures)
        save.ActiveAdventures.push_back(adventure->Save());
    return save;
}

void AdventuresData::Restore(const AdventuresSave& save) {
    CompletedAdventures.Clear();
    for (const std::string& id : save.CompletedAdventures) {
        // A repeated id is kept once, at its first place.
        if (!CompletedAdventures.Contains(id))
            CompletedAdventures.Add(id);
    }
    ActiveAdventures->Clear();
    for (const AdventureSave& adventure : save.ActiveAdventures)
        ActiveAdventures->Add(New<AdventureData>(Def()->FirstOrDefault(adventure.Id), adventure));
    // This comes after the active adventures are rebuilt, since the current one is looked up among
    // them; an id that matches none of them makes the current adventure null.
    if (save.CurrentAdventureId)
        SetCurrentAdventure(GetActiveAdventure(*save.CurrentAdventureId));
    // The saved value may hold something other than text, which becomes an empty string.
    LastCompletedQuest = save.LastCompletedQuest.IsText() ? save.LastCompletedQuest.AsText() : std::string();
}

void AdventuresData::Reset() {
    // The collection is emptied rather than replaced, so whoever holds it keeps seeing the live
    // list.
    ActiveAdventures->Clear();
    CompletedAdventures.Clear();
    SetCurrentAdventure(nullptr);
    LastCompletedQuest.clear();
}

} // namespace TansyBrook
