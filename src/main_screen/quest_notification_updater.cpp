/*
 * Sets the badge from the active quests on enabling, then switches it on as quests are added.
 * Within this component, only another enabling that finds every active quest viewed switches it
 * off.
 */
#include "main_screen/quest_notification_updater.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "model/quests/quests_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(QuestNotificationUpdater, Component) {
    FIELD(Target);
}

void QuestNotificationUpdater::OnEnable() {
    const Ref<QuestsData> quests = _quests.Get();
    if (!quests)
        return;
    quests->ActiveQuestAddedEvent.Subscribe(this, &QuestNotificationUpdater::OnQuestAdded);
    const std::vector<Ref<QuestData>> active = quests->ActiveQuests->Items();
    // With no active quests any_of gives false, so the badge starts hidden.
    const bool unseen = std::ranges::any_of(active, [](const Ref<QuestData>& quest) { return !quest->IsViewed(); });
    if (const Ref<SceneObject> target = Target)
        target->SetActive(unseen);
}

void QuestNotificationUpdater::OnDisable() {
    if (const Ref<QuestsData> quests = _quests.Get())
        quests->ActiveQuestAddedEvent.Unsubscribe(this, &QuestNotificationUpdater::OnQuestAdded);
}

// Shows the badge without asking IsViewed of the added quest.
void QuestNotificationUpdater::OnQuestAdded(const Ref<QuestData>&) {
    if (const Ref<SceneObject> target = Target)
        target->SetActive(true);
}

} // namespace TansyBrook
