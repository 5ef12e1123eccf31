/*
 * Conditions on the progress of quests and days that definitions can ask for. Most take a quest id
 * and look in two places of QuestsData: the set of completed quests, and the active quests with
 * their state and stage. The structs derive from QuestCompletedRestrictionDef mainly for its
 * QuestId field and its description, and replace the check itself. A quest that is neither
 * completed nor active counts as not yet begun.
 */
#include "model/quests/quest_restrictions.h"

#include <stdexcept>

#include "core/service_locator.h"
#include "defs/restriction_def.h"
#include "model/quests/quests_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

using ServiceLocatorHack::Resolve;

namespace {

bool IsCompleted(const std::string& questId) {
    return Resolve<QuestsData>()->CompletedQuests.Contains(questId);
}

// Gives null when the quest is not active, so callers must test the result before they use it.
Ref<QuestData> FindActive(const std::string& questId) {
    return Resolve<QuestsData>()->FindActiveQuest(questId);
}

// False for a quest that is not active.
bool IsDecoring(const std::string& questId) {
    const Ref<QuestData> quest = FindActive(questId);
    return quest && quest->IsDecoring();
}

} // namespace

bool QuestCompletedRestrictionDef::IsPasses() const {
    return IsCompleted(QuestId);
}
DESCRIBE(QuestCompletedRestrictionDef, RestrictionDef) {
    FIELD(QuestId);
}

// Passes for an active quest as well as for one that has not begun.
struct QuestNotCompletedRestrictionDef : QuestCompletedRestrictionDef {
    bool IsPasses() const override { return !IsCompleted(QuestId); }
};
DESCRIBE(QuestNotCompletedRestrictionDef, QuestCompletedRestrictionDef) {}

/// Only an absent id matches while nothing is completed.
struct LastCompletedQuestRestrictionDef : QuestCompletedRestrictionDef {
    bool IsPasses() const override {
        const SortedHashSet<std::string>& completed = Resolve<QuestsData>()->CompletedQuests;
        // The empty set is dealt with first, since it has no last item to read.
        return completed.Count() == 0 ? QuestId.empty() : completed.Items().back() == QuestId;
    }
};
DESCRIBE(LastCompletedQuestRestrictionDef, QuestCompletedRestrictionDef) {}

/// While the player places a stage's item, its quest counts as completed already.
struct QuestCompletedOrDecoringRestrictionDef : QuestCompletedRestrictionDef {
    bool IsPasses() const override { return IsCompleted(QuestId) || IsDecoring(QuestId); }
};
DESCRIBE(QuestCompletedOrDecoringRestrictionDef, QuestCompletedRestrictionDef) {}

// The exact opposite of QuestCompletedOrDecoringRestrictionDef for the same quest.
struct QuestNotCompletedAndNotDecoringRestrictionDef : QuestCompletedRestrictionDef {
    bool IsPasses() const override { return !IsCompleted(QuestId) && !IsDecoring(QuestId); }
};
DESCRIBE(QuestNotCompletedAndNotDecoringRestrictionDef, QuestCompletedRestrictionDef) {}

/// Completed, or played past the stage `CompletedScenarioIndex`; a quest that is not active stands at -1.
struct QuestPartiallyCompletedRestrictionDef : QuestCompletedRestrictionDef {
    bool IsPasses() const override {
        // Asked first, because a completed quest that is no longer active would stand at -1 below
        // and fail.
        if (IsCompleted(QuestId))
            return true;
        const Ref<QuestData> quest = FindActive(QuestId);
        // The comparison is strict: with an index of 2, the quest passes when its current stage is
        // 3, and fails at 2. At the default of 0, a quest that is not active fails.
        return (quest ? quest->CurrentScenario() : -1) > CompletedScenarioIndex;
    }

    int CompletedScenarioIndex = 0;
};
DESCRIBE(QuestPartiallyCompletedRestrictionDef, QuestCompletedRestrictionDef) {
    FIELD(CompletedScenarioIndex);
}

/// Completed, or bought up to the stage `StepIndex`; a quest that is not active stands at -1.
struct QuestStepPurchasedRestrictionDef : QuestCompletedRestrictionDef {
    bool IsPasses() const override {
        if (IsCompleted(QuestId))
            return true;
        const Ref<QuestData> quest = FindActive(QuestId);
        // Here the bound itself passes: with a StepIndex of 2, a quest bought up to stage 2 is
        // enough. This looks at what was bought, not at what was played, so it can differ from the
        // current stage.
        return (quest ? quest->PurchasedScenario() : -1) >= StepIndex;
    }

    int StepIndex = 0;
};
DESCRIBE(QuestStepPurchasedRestrictionDef, QuestCompletedRestrictionDef) {
    FIELD(StepIndex);
}

struct QuestActiveRestrictionDef : QuestCompletedRestrictionDef {
    bool IsPasses() const override {
        const Ref<QuestData> quest = FindActive(QuestId);
        // Being found among the active quests is not enough, as the state may already be Finished.
        return quest && quest->State() != QuestState::Finished;
    }
};
DESCRIBE(QuestActiveRestrictionDef, QuestCompletedRestrictionDef) {}

// Narrower than QuestActiveRestrictionDef: the quest must still be waiting to begin, so this stops
// passing once its state moves on.
struct QuestActiveAndReadyRestrictionDef : QuestCompletedRestrictionDef {
    bool IsPasses() const override {
        const Ref<QuestData> quest = FindActive(QuestId);
        return quest && quest->State() == QuestState::ReadyToBegin;
    }
};
DESCRIBE(QuestActiveAndReadyRestrictionDef, QuestCompletedRestrictionDef) {}

/// Its opening has played: it is past ReadyToBegin, finished included.
struct QuestPrehistoryExecutedRestrictionDef : QuestCompletedRestrictionDef {
    bool IsPasses() const override {
        const Ref<QuestData> quest = FindActive(QuestId);
        // Relies on the order of the QuestState enumerators: a state declared after ReadyToBegin
        // passes. The completed set is not asked, so a quest that FindActive does not return fails
        // even if it was completed.
        return quest && quest->State() > QuestState::ReadyToBegin;
    }
};
DESCRIBE(QuestPrehistoryExecutedRestrictionDef, QuestCompletedRestrictionDef) {}

/// An unfinished quest whose next stage lies from `StartScenario` to `EndScenario`, both included.
struct SubquestActiveRestrictionDef : QuestCompletedRestrictionDef {
    bool IsPasses() const override {
        const Ref<QuestData> quest = FindActive(QuestId);
        // With StartScenario 1 and EndScenario 3, the stages 1, 2 and 3 pass, and 0 and 4 fail. If
        // the start lies above the end, no stage can pass.
        return quest && quest->State() != QuestState::Finished && StartScenario <= quest->CurrentScenario() &&
               quest->CurrentScenario() <= EndScenario;
    }

    int StartScenario = 0;
    int EndScenario = 0;
};
DESCRIBE(SubquestActiveRestrictionDef, QuestCompletedRestrictionDef) {
    FIELD(StartScenario);
    FIELD(EndScenario);
}

/// Several quests can be active at once, so the question has no answer; the definitions must not ask it.
struct QuestPlayingRestrictionDef : QuestCompletedRestrictionDef {
    // Throws at every check, whatever the quest id.
    bool IsPasses() const override {
        throw std::logic_error("QuestPlaying Restriction not implemented after making multiple active quests.");
    }
};
DESCRIBE(QuestPlayingRestrictionDef, QuestCompletedRestrictionDef) {}

// Days have a completed set of their own, apart from the quests.
bool DayCompletedRestrictionDef::IsPasses() const {
    return Resolve<QuestsData>()->CompletedDays.Contains(DayId);
}
DESCRIBE(DayCompletedRestrictionDef, RestrictionDef) {
    FIELD(DayId);
}

bool CompletedDaysCountIsGreaterOrEqualRestrictionDef::IsPasses() const {
    // Counts the completed days without regard to which they are; a Count of 0 passes from the
    // beginning.
    return Resolve<QuestsData>()->CompletedDays.Count() >= Count;
}
DESCRIBE(CompletedDaysCountIsGreaterOrEqualRestrictionDef, RestrictionDef) {
    FIELD(Count);
}

} // namespace TansyBrook
