#pragma once

#include "runtime/objects/event.h"
#include "runtime/objects/object.h"

namespace TansyBrook {

class QuestData;
struct QuestScenarioDef;

/// Plays a quest's cutscenes, one at a time: its prehistory, then each stage bought. The quests controller schedules
/// on it and hears back when a cutscene has played.
class IQuestPlayer : public virtual Object {
public:
    /// Whether a run of cutscenes is going.
    virtual bool IsPlaying() const = 0;
    /// Whether the quest has a cutscene scheduled that has not played yet.
    virtual bool IsScheduled(const Ref<QuestData>& quest) const = 0;
    /// Schedules the quest's next step: its prehistory while it is ready, else its current stage once bought and its
    /// goals pass. It does not ask IsScheduled.
    virtual IQuestPlayer& Enqueue(Ref<QuestData> quest) = 0;
    virtual void EnqueueScenario(Ref<QuestData> quest, Ref<QuestScenarioDef> scenario) = 0;

    /// As a run of cutscenes is about to start.
    Event<> BeforePlaying;
    /// After each cutscene of a quest.
    Event<> OnScenarioPlayed;
    /// Once the run has ended.
    Event<> OnPlayingCompleted;
};

} // namespace TansyBrook
