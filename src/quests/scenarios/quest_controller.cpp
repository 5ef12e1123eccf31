/*
 * Answers the markers of a cutscene's timeline as they fire. OnNotify sorts them into two kinds: a
 * named signal is looked up in a table of handlers, while a typed emitter goes to Handle, which
 * passes its data to analytics, variables, decor or the loading screen. Initialize has to give the
 * quest id before the timeline plays, since the quest notification is looked up by it. Handlers
 * that start tasks do not await them, so the timeline runs on unless the handler pauses it.
 */
#include "quests/scenarios/quest_controller.h"

#include "analytics/analytics_service.h"
#include "analytics/events/resource_events.h"
#include "analytics/funnels/funnel_service.h"
#include "core/logging/log.h"
#include "core/operation_info.h"
#include "defs/quests/quests_def.h"
#include "engine/timeline/playable_director.h"
#include "main_screen/entry_points.h"
#include "main_screen/main_screen.h"
#include "model/quests/quests_data.h"
#include "model/remote_push/remote_push_data.h"
#include "model/rooms/decor_controller.h"
#include "model/variables/tutorial_step_event.h"
#include "model/variables/variables_controller.h"
#include "notices/ask_notifications_window.h"
#include "rooms/camera/gallery_camera.h"
#include "rooms/timeline/signal_emitters.h"
#include "rooms/world/world_view.h"
#include "runtime/types/describe.h"
#include "ui/windows/window.h"
#include "ui/windows/window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE(QuestController, Component) {}

// The table is filled on first use and then kept. Its lambdas capture this, so it belongs to one
// instance and cannot be shared as a static.
const std::unordered_map<std::string, QuestController::Handler>& QuestController::Handlers() {
    if (_handlers.empty()) {
        _handlers = {
            {Signals::SyncCamera, [this](Playable&) { SyncCamera(); }},
            {Signals::AskNotification, [this](Playable& origin) { AskNotification(origin); }},
            {Signals::QuestNotification, [this](Playable&) { ShowQuestNotification(); }},
            {Signals::FinishQuest, [](Playable&) {}},
            {Signals::ShowTaskManager, [this](Playable&) { ShowTaskManager(); }},
        };
    }
    return _handlers;
}

// Signals are told apart by asset name, the rest by type. An empty or unknown name is dropped
// without a log, and a signal does not go on to Handle.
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
    if (const auto emitter = dynamic_cast<NotificationEmitter*>(&notification))
        Handle(*emitter);
}

// The first type that matches takes the emitter, so one marker reaches at most one service; a kind
// not listed is ignored.
void QuestController::Handle(NotificationEmitter& emitter) {
    if (const auto spent = dynamic_cast<SendResourceSpentEventSignalEmitter*>(&emitter)) {
        _analytics->SendEvent<ResourceSpendEvent>(spent->Resource, spent->Amount,
                                                  AdditionalOperationInfo(EnumName(spent->Reason), spent->Context));
    } else if (const auto step = dynamic_cast<SendTutorialStepEventSignalEmitter*>(&emitter)) {
        _analytics->SendEvent<TutorialStepEvent>(step->StepId, step->TutorialId, step->SendOnce);
    } else if (const auto funnel = dynamic_cast<SendFunnelEventSignalEmitter*>(&emitter)) {
        _funnels->Send({funnel->FunnelId, funnel->StepIdx}, funnel->Context);
    } else if (const auto flag = dynamic_cast<SetBoolVariableSignalEmitter*>(&emitter)) {
        _variables->SetBoolVariable(flag->VariableName, flag->Value);
    } else if (const auto variable = dynamic_cast<SetVariableSignalEmitter*>(&emitter)) {
        _variables->SetVariable(variable->VariableName, variable->Value);
    } else if (const auto decor = dynamic_cast<SetDecorVisibleSignalEmitter*>(&emitter)) {
        _decor->SetDecorVisible(decor->DynamicObjectId, decor->Activate);
    } else if (const auto loading = dynamic_cast<LoadingScreenSignalEmitter*>(&emitter)) {
        _loadingScreen->SetViewState(loading->LoadingScreenType, loading->ScreenState);
    }
}

// An injected gallery camera is preferred, and the world view's own is used when there is none.
// With neither, the call ends after its wait.
Task<> QuestController::SyncCamera() {
    // After the brain has moved the camera for this frame.
    co_await EndOfFrame();
    if (const Ref<GalleryCamera> camera = _galleryCamera.Get())
        camera->SyncWithVirtualCamera();
    else if (_worldView)
        if (const Ref<GalleryCamera> inner = _worldView->Camera())
            inner->SyncWithVirtualCamera();
}

// The id may be that of a story scenario; when the lookup finds no active quest, no note appears.
void QuestController::ShowQuestNotification() {
    const Ref<QuestData> quest = _quests->FindActiveQuest(_questId);
    if (!quest || !_windowManager)
        return;
    if (const Ref<MainScreen> mainScreen = _windowManager->GetWindow<MainScreen>())
        mainScreen->AddQuestNotification(New<QuestNotificationItem>(quest->Def->Icon, quest->Def->Name));
}

void QuestController::AskNotification(Playable& origin) {
    if (!_remotePush->IsEnabled)
        AskNotificationAsync(Ref<PlayableDirector>(&origin.Graph().Director()));
}

// The director stays paused until the window is no longer visible. Play sits after the catch, so a
// window that fails to open is logged and the cutscene still resumes.
Task<> QuestController::AskNotificationAsync(Ref<PlayableDirector> director) {
    try {
        director->Pause();
        const auto window = _windows->GetScreen<AskNotificationsWindow>(AskNotificationTextKey, "quest");
        co_await window->CreateActivateAndWaitWhileVisible();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    if (director)
        director->Play();
}

// Unlike AskNotification, this leaves the timeline running behind the window. Without a dashboard
// service the signal does nothing.
void QuestController::ShowTaskManager() {
    if (_dashboard)
        _dashboard->GetDashboard()->CreateAndActivateAsync();
}

} // namespace TansyBrook
