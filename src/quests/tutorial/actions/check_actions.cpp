/*
 * Turns a yes-or-no question about the player into one of two graph events. Each action does its
 * whole work in OnEnter: it reads the answer once, then sends the matching event, and does not
 * check again while the state lasts. The two A/B checks share GroupOf and differ in what a player
 * without a group gets.
 */
#include "quests/tutorial/actions/check_actions.h"

#include <optional>

#include "catalogue/collections/levels_collection_data.h"
#include "core/service_locator.h"
#include "defs/ab_tests/ab_tests_data.h"
#include "model/quests/quests_data.h"
#include "runtime/types/describe.h"
#include "ui/elements/element_manager.h"

namespace TansyBrook {

DESCRIBE(AbGroupCondition, FsmStateAction) {
    FIELD(AbTestId);
    FIELD(AbGroupIdx);
    FIELD(HaveGroupEvent);
    FIELD(DoNotHaveGroupEvent);
}

DESCRIBE(CheckABTestGroupIndexAction, FsmStateAction) {
    FIELD(ABTestId);
    FIELD(GroupIndex);
    FIELD(PassIfNoGroupIdx);
    FIELD(IsInGroupEvent);
    FIELD(IsNotInGroupEvent);
}

DESCRIBE(CheckHaveColoringsFromSourceAction, FsmStateAction) {
    FIELD(ColoringSource);
    FIELD(OnTrue);
    FIELD(OnFalse);
}

DESCRIBE(CheckColoringsFromSourceCountGreaterThanAction, FsmStateAction) {
    FIELD(ColoringSource);
    FIELD(Count);
    FIELD(OnTrue);
    FIELD(OnFalse);
}

DESCRIBE(CheckIfElementCreatedAction, FsmStateAction) {
    FIELD(Regexp);
    FIELD(ElementCreatedEvent);
    FIELD(ElementNotCreatedEvent);
}

DESCRIBE(CheckIfQuestCompletedAction, FsmStateAction) {
    FIELD(QuestId);
    FIELD(QuestCompletedEvent);
    FIELD(QuestNotCompletedEvent);
}

namespace {

/// The player's group of the test; none while it is undecided or when it left the player out.
std::optional<int> GroupOf(const std::string& testId) {
    const std::optional<int> group = ServiceLocatorHack::Resolve<AbTestsData>()->GetGroupIdx(testId);
    // NoGroup would be an ordinary value inside the optional, so it is turned into an empty one;
    // otherwise a caller's test for a value would take it for a real group.
    return group == AbTestsData::NoGroup ? std::nullopt : group;
}

} // namespace

void AbGroupCondition::OnEnter() {
    const std::optional<int> group = GroupOf(AbTestId);
    // An empty optional never equals an int, so a player without a group gets DoNotHaveGroupEvent
    // whatever AbGroupIdx is.
    SendEvent(group == AbGroupIdx ? HaveGroupEvent : DoNotHaveGroupEvent);
}

void CheckABTestGroupIndexAction::OnEnter() {
    const std::optional<int> group = GroupOf(ABTestId);
    // The flag counts only when there is no group. With GroupIndex 1, group 1 passes and group 0
    // fails even with the flag set.
    const bool pass = group ? *group == GroupIndex : PassIfNoGroupIdx;
    Finish();
    SendEvent(pass ? IsInGroupEvent : IsNotInGroupEvent);
}

void CheckHaveColoringsFromSourceAction::OnEnter() {
    const bool have = _collections->HaveLevelFromSource(ColoringSource, true);
    Finish();
    SendEvent(have ? OnTrue : OnFalse);
}

void CheckColoringsFromSourceCountGreaterThanAction::OnEnter() {
    // The comparison is strict: with Count 3, three pictures send OnFalse and four send OnTrue.
    const bool more = _collections->LevelFromSourceCount(ColoringSource, true) > Count;
    Finish();
    SendEvent(more ? OnTrue : OnFalse);
}

void CheckIfElementCreatedAction::OnEnter() {
    // The pattern is read from the graph's variables on each entry. This group serves only for
    // matching and is not registered here, so there is nothing to undo on exit.
    const Ref<ElementGroup> pattern = New<ElementGroup>(Regexp.Get(Fsm()));
    const bool created = ServiceLocatorHack::Resolve<ElementManager>()->HasGroupElements(*pattern);
    Finish();
    SendEvent(created ? ElementCreatedEvent : ElementNotCreatedEvent);
}

void CheckIfQuestCompletedAction::OnEnter() {
    const bool completed = ServiceLocatorHack::Resolve<QuestsData>()->CompletedQuests.Contains(QuestId);
    Finish();
    SendEvent(completed ? QuestCompletedEvent : QuestNotCompletedEvent);
}

} // namespace TansyBrook
