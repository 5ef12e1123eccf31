// The end of an adventure, as the quests of its level reach it.
#pragma once

#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class AdventureData;
class AdventureScenarioPlayer;
class CommandExecutor;

/// Asked by the quests at the end of every pass whether the adventure is over.
class IAdventureFinisher : public virtual Object {
public:
    virtual void TryComplete(const Ref<AdventureData>& adventure) = 0;
};

/// Once the final quest is completed, and the cutscenes of the pass have played, the adventure's event is finished
/// and its completion reward paid. An adventure whose quests are all done without a final one only stops asking. It
/// finishes once a level, and not at all once the reward was paid.
class AdventureEventFinisher final : public IAdventureFinisher {
public:
    void TryComplete(const Ref<AdventureData>& adventure) override;

private:
    Task<> FinishAsync(Ref<AdventureData> adventure);

    Inject<CommandExecutor> _commandExecutor;
    Inject<AdventureScenarioPlayer> _scenarioPlayer;
    bool _isFinished = false;
};

} // namespace TansyBrook
