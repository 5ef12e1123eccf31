/*
 * Acts on the windows and the main screen as a tutorial's states are entered. The closing of
 * windows and the quest's note are done within OnEnter. The stars' screen is followed by a task
 * bound to the visit's token, while the visibility request is held from enter to exit and given
 * back by a task that outlives the exit.
 */
#include "quests/tutorial/actions/screen_actions.h"

#include "core/logging/log.h"
#include "defs/quests/quests_def.h"
#include "main_screen/main_screen.h"
#include "main_screen/stars_info.h"
#include "model/quests/quests_data.h"
#include "notices/lock_screen.h"
#include "quests/screens/quest_screens.h"
#include "runtime/types/describe.h"
#include "ui/windows/history_window_manager.h"
#include "ui/windows/window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE(CloseAllWindowsExceptMainMenuAction, FsmStateAction) {}

DESCRIBE(ShowReadyQuestNotification, FsmStateAction) {}

DESCRIBE(ShowStarsInfoScreenAction, TutorialAction) {
    FIELD(FinishEvent);
}

DESCRIBE(SetMainScreenElementsVisibilityAction, FsmStateAction) {
    FIELD(Visible);
    FIELD(Invisible);
}

void CloseAllWindowsExceptMainMenuAction::OnEnter() {
    _history->DestroyHistoryUntil<IMainScreen>();
    for (const Ref<Window>& window : _windowManager->GetOpenedWindows()) {
        if (!window.Is<IMainScreen>() && !window.Is<QuestScreen>() && !window.Is<LockScreen>() &&
            window->LockInputSystemWhileActivityChanged())
            window->Destroy();
    }
    Finish();
}

void ShowReadyQuestNotification::OnEnter() {
    try {
        const Ref<MainScreen> screen = _windowManager->GetWindow<MainScreen>();
        if (_quests->ActiveQuests->Count() == 0) {
            Log::Error("No active quests available for notifications.");
            return;
        }
        for (const Ref<QuestData>& quest : *_quests->ActiveQuests) {
            if (quest->State() == QuestState::Finished)
                continue;
            // Checked only once an unfinished quest is found: when all the active quests are
            // finished, a missing main screen is no error and the action just finishes.
            if (!screen)
                throw std::runtime_error("No main screen to show the note of the quest " + quest->Def->Id);
            screen->AddQuestNotification(New<QuestNotificationItem>(quest->Def->Icon, quest->Def->Name));
            break;
        }
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    Finish();
}

void ShowStarsInfoScreenAction::OnEnter() {
    Show(BeginVisit());
}

// Both waits take the visit's token, so leaving the state ends the task quietly, and nothing here
// closes the screen then. Any other failure is logged and sends no event.
Task<> ShowStarsInfoScreenAction::Show(CancellationToken visit) {
    try {
        co_await NextFrame(visit);
        const Ref<StarsInfoScreen> screen = _windows->GetScreen<StarsInfoScreen>();
        screen->Activate();
        co_await screen->UntilDestroyed(visit);
        SendVisitEvent(visit, FinishEvent);
    } catch (const OperationCancelled&) {
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void SetMainScreenElementsVisibilityAction::Construct() {
    _mainScreen = _windowManager->GetWindow<MainScreen>();
}

void SetMainScreenElementsVisibilityAction::OnEnter() {
    // The weak reference is empty if no main screen was open at Construct or if it has been
    // destroyed since, so it is looked up again.
    if (!_mainScreen)
        Construct();
    const Ref<MainScreen> screen = _mainScreen;
    if (!screen)
        throw std::runtime_error("SetMainScreenElementsVisibilityAction: no main screen is open");
    _request = screen->Elements()->SetVisibility(Visible, Invisible);
}

void SetMainScreenElementsVisibilityAction::OnExit() {
    const Ref<MainScreen> screen = _mainScreen;
    // The exchange empties `_request`, so a second exit gives nothing back twice.
    if (const std::optional<ElementsVisibilityRequestData> request = std::exchange(_request, std::nullopt))
        ReleaseNextFrame(screen ? Weak<ElementsController>(screen->Elements()) : nullptr, *request);
}

// The coroutine keeps its own copies of the parameters and uses no field of the action after the
// wait, so it does not depend on the state still being active.
Task<> SetMainScreenElementsVisibilityAction::ReleaseNextFrame(Weak<ElementsController> elements,
                                                               ElementsVisibilityRequestData request) {
    co_await NextFrame();
    if (const Ref<ElementsController> controller = elements)
        controller->ReleaseVisibility(request);
}

} // namespace TansyBrook
