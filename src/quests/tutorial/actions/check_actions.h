// Tutorial actions that branch a lesson on the player's state: A/B groups, pictures owned, elements on screen, quests
// done. Each sends one of its two events.
#pragma once

#include <string>

#include "engine/graphs/fsm_variables.h"

namespace TansyBrook {

class LevelsCollectionData;

/// Sends `HaveGroupEvent` when the player is in a group of the test and it is the one of that index, otherwise
/// `DoNotHaveGroupEvent`. It does not finish: the state is left by the event it sends.
class AbGroupCondition final : public FsmStateAction {
public:
    void OnEnter() override;

    std::string AbTestId;
    int AbGroupIdx = 0;
    std::string HaveGroupEvent;
    std::string DoNotHaveGroupEvent;
};

/// Sends `IsInGroupEvent` when the player's group of the test is the one of that index, or when the player has none and
/// `PassIfNoGroupIdx` is set; otherwise `IsNotInGroupEvent`.
class CheckABTestGroupIndexAction final : public FsmStateAction {
public:
    void OnEnter() override;

    std::string ABTestId;
    int GroupIndex = 0;
    bool PassIfNoGroupIdx = false;
    std::string IsInGroupEvent;
    std::string IsNotInGroupEvent;
};

/// Sends `OnTrue` when a picture of the player's albums, being painted or done, came from that reward context.
class CheckHaveColoringsFromSourceAction final : public FsmStateAction {
public:
    void OnEnter() override;

    std::string ColoringSource;
    std::string OnTrue;
    std::string OnFalse;

private:
    Inject<LevelsCollectionData> _collections;
};

/// Sends `OnTrue` when more than `Count` pictures of the player's albums, being painted or done, came from that reward
/// context.
class CheckColoringsFromSourceCountGreaterThanAction final : public FsmStateAction {
public:
    void OnEnter() override;

    std::string ColoringSource;
    int Count = 0;
    std::string OnTrue;
    std::string OnFalse;

private:
    Inject<LevelsCollectionData> _collections;
};

/// Sends `ElementCreatedEvent` when a registered element's id has a match for the pattern.
class CheckIfElementCreatedAction final : public FsmStateAction {
public:
    void OnEnter() override;

    FsmString Regexp;
    std::string ElementCreatedEvent;
    std::string ElementNotCreatedEvent;
};

/// Sends `QuestCompletedEvent` when the quest is among the completed ones.
class CheckIfQuestCompletedAction final : public FsmStateAction {
public:
    void OnEnter() override;

    std::string QuestId;
    std::string QuestCompletedEvent;
    std::string QuestNotCompletedEvent;
};

} // namespace TansyBrook
