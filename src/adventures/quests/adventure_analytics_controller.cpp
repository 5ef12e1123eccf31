#include "adventures/quests/adventure_analytics_controller.h"

#include "adventures/quests/adventure_quests_processor.h"
#include "analytics/analytics_service.h"
#include "defs/adventures/adventures_def.h"
#include "model/adventures/adventures_data.h"
#include "quests/progress/quest_events.h"

namespace TansyBrook {

namespace {

constexpr std::string_view Mode = "adventure";

} // namespace

void AdventureAnalyticsController::Setup() {
    _questsProcessor->QuestBecameActive.Subscribe(this, &AdventureAnalyticsController::OnQuestBecameActive);
    _questsProcessor->QuestCompleted.Subscribe(this, &AdventureAnalyticsController::OnQuestCompleted);
}

void AdventureAnalyticsController::Dispose() {
    if (const Ref<AdventureQuestsProcessor> processor = _questsProcessor.Get()) {
        processor->QuestBecameActive.UnsubscribeAll(this);
        processor->QuestCompleted.UnsubscribeAll(this);
    }
}

void AdventureAnalyticsController::OnQuestBecameActive(const Ref<AdventureQuestData>& quest) {
    _analytics->SendEvent<QuestStatusEvent>(quest->Def->Id, QuestStatusType::Started, std::string(Mode));
}

void AdventureAnalyticsController::OnQuestCompleted(const Ref<AdventureQuestData>& quest) {
    _analytics->SendEvent<QuestStatusEvent>(quest->Def->Id, QuestStatusType::Finished, std::string(Mode));
}

} // namespace TansyBrook
