/*
 * Hands the main screen a notification item with the quest's icon and name; without a quest, a
 * window manager or a main screen, nothing is shown.
 */
#include "quests/progress/show_quest_notification_command.h"

#include "defs/quests/quests_def.h"
#include "main_screen/main_screen.h"
#include "model/quests/quests_data.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {

void ShowQuestNotificationCommand::Execute() {
    if (!_quest || !_windowManager)
        return;
    if (const Ref<MainScreen> mainScreen = _windowManager->GetWindow<MainScreen>())
        mainScreen->AddQuestNotification(New<QuestNotificationItem>(_quest->Def->Icon, _quest->Def->Name));
}

} // namespace TansyBrook
