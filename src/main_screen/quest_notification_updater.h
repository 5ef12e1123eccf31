#pragma once

#include "engine/scene/component.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class QuestData;
class QuestsData;

/// Badges the quests button: `Target` is active while some active quest has not been seen on the dashboard.
class QuestNotificationUpdater final : public Component {
public:
    Weak<SceneObject> Target;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnQuestAdded(const Ref<QuestData>& quest);

    OptionalInject<QuestsData> _quests;
};

} // namespace TansyBrook
