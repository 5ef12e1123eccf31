// What the player does inside a loaded adventure, reported to the analytics.
#pragma once

#include "runtime/types/inject.h"

namespace TansyBrook {

class AdventureQuestData;
class AdventureQuestsProcessor;
class IAnalyticsService;

/// One a loaded level; it owns no game state. Every quest of the adventure is reported as started when it becomes
/// active and as finished when it completes, with the mode "adventure".
class AdventureAnalyticsController final : public virtual Object {
public:
    void Dispose() override;

private:
    void Setup() override;
    void OnQuestBecameActive(const Ref<AdventureQuestData>& quest);
    void OnQuestCompleted(const Ref<AdventureQuestData>& quest);

    // TODO(adventures/analytics): the steps of the "foggy_ravine" funnel, which follow the loader, the areas, the
    // obstacles and the cutscenes of the first adventure.
    Inject<IAnalyticsService> _analytics;
    Inject<AdventureQuestsProcessor> _questsProcessor;
};

} // namespace TansyBrook
