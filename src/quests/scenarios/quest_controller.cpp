#include "quests/scenarios/quest_controller.h"

#include "core/logging/log.h"
#include "defs/quests/quests_def.h"
#include "main_screen/main_screen.h"
#include "model/quests/quests_data.h"
#include "rooms/camera/gallery_camera.h"
#include "rooms/world/world_view.h"
#include "runtime/types/describe.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {

DESCRIBE(QuestController, Component) {}

const std::unordered_map<std::string, QuestController::Handler>& QuestController::Handlers() {
    if (_handlers.empty()) {
        _handlers = {
            {Signals::SyncCamera, [this](Playable&) { SyncCamera(); }},
            // TODO(services/notifications): unless remote pushes are on, pause the director that plays the origin and
            // open AskNotificationsWindow with "ui.asknotificationswindow.quest" and an action that plays it on.
            {Signals::AskNotification, [](Playable&) {}},
            {Signals::QuestNotification, [this](Playable&) { ShowQuestNotification(); }},
            {Signals::FinishQuest, [](Playable&) {}},
            // TODO(quests/dashboard): create the DashboardWindow through the windows service and activate it.
            {Signals::ShowTaskManager, [](Playable&) {}},
        };
    }
    return _handlers;
}

void QuestController::OnNotify(Playable& origin, INotification& notification, Object*) {
    if (const auto signal = dynamic_cast<SignalEmitter*>(&notification)) {
        if (signal->Asset.empty())
            return;
        // Quests finish through the quest player; the signal is left from older cutscenes.
        if (signal->Asset == Signals::FinishQuest)
            Log::Error("Finish Quest Signal is obsolete. No need to use it.");
        const auto& handlers = Handlers();
        if (const auto handler = handlers.find(signal->Asset); handler != handlers.end())
            handler->second(origin);
        return;
    }
    // TODO(rooms/timeline): the game's own emitters, by their kind: SendResourceSpentEventSignalEmitter,
    // SendTutorialStepEventSignalEmitter, SendFunnelEventSignalEmitter, SetBoolVariableSignalEmitter,
    // SetVariableSignalEmitter, SetDecorVisibleSignalEmitter and LoadingScreenSignalEmitter.
}

Task<> QuestController::SyncCamera() {
    // After the brain has moved the camera for this frame.
    co_await EndOfFrame();
    if (const Ref<GalleryCamera> camera = _galleryCamera.Get())
        camera->SyncWithVirtualCamera();
    else if (_worldView)
        if (const Ref<GalleryCamera> inner = _worldView->Camera())
            inner->SyncWithVirtualCamera();
}

void QuestController::ShowQuestNotification() {
    const Ref<QuestData> quest = _quests->FindActiveQuest(_questId);
    if (!quest || !_windowManager)
        return;
    if (const Ref<MainScreen> mainScreen = _windowManager->GetWindow<MainScreen>())
        mainScreen->AddQuestNotification(New<QuestNotificationItem>(quest->Def->Icon, quest->Def->Name));
}

} // namespace TansyBrook
