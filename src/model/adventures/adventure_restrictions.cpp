// The conditions of adventure quests that read the player's adventure progress and events. Each looks its service up
// when it is tested: the definitions are read before the player's model exists.
#include "model/adventures/adventure_restrictions.h"

#include <algorithm>

#include "core/service_locator.h"
#include "defs/adventures/adventures_def.h"
#include "model/adventures/adventures_data.h"
#include "model/liveops/events_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

namespace {

// Null until the service is registered; the conditions built on it then fail.
Ref<AdventuresData> Adventures() {
    return ServiceLocatorHack::TryResolve<AdventuresData>();
}

Ref<AdventureData> CurrentAdventure() {
    const Ref<AdventuresData> adventures = Adventures();
    return adventures ? adventures->CurrentAdventure() : nullptr;
}

// False has two meanings, not completed and no progress data yet, so a caller that negates the
// result must tell them apart.
bool IsAdventureCompleted(const std::string& adventureId) {
    const Ref<AdventuresData> adventures = Adventures();
    return adventures && adventures->CompletedAdventures.Contains(adventureId);
}

/// The current adventure's first started quest with the id.
Ref<AdventureQuestData> CurrentQuest(const std::string& questId) {
    const Ref<AdventureData> current = CurrentAdventure();
    return current ? current->FindQuest(questId) : nullptr;
}

// Null objectives and an unknown id both count as not completed; with a repeated id the first
// objective decides.
bool IsObjectiveCompleted(const Ref<Collection<ObjectiveData>>& objectives, const std::string& objectiveId) {
    if (!objectives)
        return false;
    for (const Ref<ObjectiveData>& objective : objectives->Items()) {
        if (objective->Def->Id == objectiveId)
            return objective->IsCompleted();
    }
    return false;
}

} // namespace

/// An adventure event runs.
struct AdventureEventActiveRestrictionDef : RestrictionDef {
    bool IsPasses() const override {
        const Ref<EventsData> events = ServiceLocatorHack::TryResolve<EventsData>();
        return events && events->FindAdventureData();
    }
};
DESCRIBE(AdventureEventActiveRestrictionDef, RestrictionDef) {}

// Looks only at the list of completed adventures, so an active adventure fails until its id is
// there, however many of its quests are done.
struct AdventureCompletedRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return IsAdventureCompleted(AdventureId); }

    std::string AdventureId;
};
DESCRIBE(AdventureCompletedRestrictionDef, RestrictionDef) {
    FIELD(AdventureId);
}

struct AdventureNotCompletedRestrictionDef : AdventureCompletedRestrictionDef {
    // Without the first test, missing progress data would pass as not completed. With no data both
    // this condition and its base fail; they are opposites only once the data exists.
    bool IsPasses() const override { return Adventures() && !IsAdventureCompleted(AdventureId); }
};
DESCRIBE(AdventureNotCompletedRestrictionDef, AdventureCompletedRestrictionDef) {}

/// Of the current adventure when `AdventureId` is empty; a finished adventure passes without looking at its quests.
struct AdventureObjectiveCompletedRestrictionDef : RestrictionDef {
    bool IsPasses() const override {
        const Ref<AdventuresData> adventures = Adventures();
        if (!adventures)
            return false;
        Ref<AdventureData> adventure;
        if (AdventureId.empty()) {
            adventure = adventures->CurrentAdventure();
        } else {
            // GetActiveAdventure searches only the active adventures, so a finished one has to be
            // caught first.
            if (adventures->CompletedAdventures.Contains(AdventureId))
                return true;
            adventure = adventures->GetActiveAdventure(AdventureId);
        }
        const Ref<AdventureQuestData> quest = adventure ? adventure->FindQuest(QuestId) : nullptr;
        if (!quest)
            return false;
        // A completed quest passes whatever ObjectiveId says, even with an id it does not have. In
        // the states New and Pending the objective itself decides.
        return quest->State() == AdventureQuestState::Completed || IsObjectiveCompleted(quest->Objectives, ObjectiveId);
    }

    std::string AdventureId;
    std::string QuestId;
    std::string ObjectiveId;
};
DESCRIBE(AdventureObjectiveCompletedRestrictionDef, RestrictionDef) {
    FIELD(AdventureId);
    FIELD(QuestId);
    FIELD(ObjectiveId);
}

bool AdventureQuestCompletedRestrictionDef::IsPasses() const {
    // A Pending quest does not pass, although its objectives all count as completed after a
    // restore; nor does a quest that has not started.
    const Ref<AdventureQuestData> quest = CurrentQuest(QuestId);
    return quest && quest->State() == AdventureQuestState::Completed;
}
DESCRIBE(AdventureQuestCompletedRestrictionDef, RestrictionDef) {
    FIELD(QuestId);
}

/// Started, in any state.
struct AdventureQuestStartedRestrictionDef : RestrictionDef {
    // FindQuest returns null until the quest is among the adventure's Quests, so being there is
    // the whole test.
    bool IsPasses() const override { return static_cast<bool>(CurrentQuest(QuestId)); }

    std::string QuestId;
};
DESCRIBE(AdventureQuestStartedRestrictionDef, RestrictionDef) {
    FIELD(QuestId);
}

/// An objective of the current adventure's first quest object with the id; an object without objectives fails.
struct AdventureQuestObjectObjectiveCompletedRestrictionDef : RestrictionDef {
    bool IsPasses() const override {
        const Ref<AdventureData> current = CurrentAdventure();
        // Quest objects are made for the whole adventure when it is constructed, so no quest needs
        // to have started for the object to be found.
        const Ref<QuestObjectData> questObject = current ? current->QuestObjects->Find(ObjectId) : nullptr;
        return questObject && IsObjectiveCompleted(questObject->Objectives, ObjectiveId);
    }

    std::string ObjectId;
    std::string ObjectiveId;
};
DESCRIBE(AdventureQuestObjectObjectiveCompletedRestrictionDef, RestrictionDef) {
    FIELD(ObjectId);
    FIELD(ObjectiveId);
}

bool CompositeObjectiveRestrictionDef::IsPasses() const {
    return RestrictionDefUtils::IsPasses(Objectives);
}

Ref<Property<int>> CompositeObjectiveRestrictionDef::CurrentAmountProperty() const {
    // A null member counts as passed: of three members, one null, one passing and one failing,
    // this gives 2 against a RequiredAmount of 3. The count goes into the same property each time,
    // so a window that took the property earlier sees the new number as well.
    const auto passing = std::ranges::count_if(
        Objectives, [](const Ref<RestrictionDef>& member) { return !member || member->IsPasses(); });
    _currentAmount->SetValue(static_cast<int>(passing));
    return _currentAmount;
}

DESCRIBE(CompositeObjectiveRestrictionDef, RestrictionDef) {
    FIELD(Objectives);
}

} // namespace TansyBrook
