// A quest player for tests of the story's controllers, which plays nothing.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "defs/quests/quests_def.h"
#include "model/quests/quests_data.h"
#include "quests/progress/quests_controller.h"
#include "quests/scenarios/quest_player.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

/// Schedules nothing for real: it keeps what it was given, and like the game ends an empty prehistory at once.
class FakeQuestPlayer final : public IQuestPlayer {
public:
    bool IsPlaying() const override { return !Scheduled.empty(); }
    Task<bool> UntilEnded() const override { return TaskFromResult(false); }
    bool IsScheduled(const Ref<QuestData>& quest) const override { return Scheduled.contains(quest->Def->Id); }
    IQuestPlayer& Enqueue(Ref<QuestData> quest) override {
        if (quest->State() == QuestState::ReadyToBegin && !quest->Def->HasPrehistory())
            _controller->EndPrehistory(quest);
        else
            Scheduled.insert(quest->Def->Id);
        return *this;
    }
    void EnqueuePrehistory(Ref<QuestData> quest) override { Enqueue(quest); }
    void EnqueueScenario(Ref<QuestData> quest, Ref<QuestScenarioDef> scenario) override {
        Scheduled.insert(quest->Def->Id);
        Stages.push_back(scenario->Path);
    }

    std::set<std::string> Scheduled;
    std::vector<std::string> Stages;

private:
    Inject<QuestsController> _controller;
};

} // namespace TansyBrook
