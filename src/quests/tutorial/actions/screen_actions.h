// The steps of a tutorial's script that act on the windows and on the main screen (docs/tutorial.md).
#pragma once

#include <optional>
#include <string>

#include "quests/tutorial/actions/flow_actions.h"
#include "ui/visibility/element_type.h"

namespace TansyBrook {

class HistoryWindowManager;
class IWindowsService;

/// Closes every window over the main screen or an adventure's screen, which stays: those stacked in the history, such
/// as the settings, and those that open beside it, such as the daily gifts' calendar or a hint's screen, so that none
/// covers what the lesson points at next. A cutscene's screen, which its stage ends, the lock screen of a wait, and
/// windows that take no taps, such as a banner, stay too.
class CloseAllWindowsExceptMainMenuAction final : public FsmStateAction {
public:
    void OnEnter() override;

private:
    LazyInject<HistoryWindowManager> _history;
    LazyInject<WindowManager> _windowManager;
};

/// Shows on the main screen the note of the first active quest that is not finished. Without any active quest it logs
/// an error and stays unfinished; any other failure is logged and it finishes all the same.
class ShowReadyQuestNotification final : public FsmStateAction {
public:
    void OnEnter() override;

private:
    LazyInject<WindowManager> _windowManager;
    LazyInject<QuestsData> _quests;
};

/// Opens the stars' explanation on the next frame and sends `FinishEvent` once it has closed. It never marks itself
/// finished: the event leads on.
class ShowStarsInfoScreenAction final : public TutorialAction {
public:
    void OnEnter() override;
    void OnExit() override { EndVisit(); }

    std::string FinishEvent;

private:
    Task<> Show(CancellationToken visit);

    LazyInject<IWindowsService> _windows;
};

/// Shows only the `Visible` elements of the main screen, and hides the `Invisible` ones, from its state's enter until a
/// frame after its exit. It never finishes.
class SetMainScreenElementsVisibilityAction final : public FsmStateAction {
public:
    void Construct() override;
    void OnEnter() override;
    void OnExit() override;

    MainScreenElementType Visible = MainScreenElementType::None;
    MainScreenElementType Invisible = MainScreenElementType::All;

private:
    Task<> ReleaseNextFrame(Weak<ElementsController> elements, ElementsVisibilityRequestData request);

    LazyInject<WindowManager> _windowManager;
    Weak<MainScreen> _mainScreen;
    std::optional<ElementsVisibilityRequestData> _request;
};

} // namespace TansyBrook
