#pragma once

#include <string>

#include "binding/property.h"
#include "core/cheats/debug_unlock.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class GameDef;
class IWindowsService;

/// The gate of the testers' mode, and the owner of the debug overlay and of the console that shows the log. Both are
/// made on first show, over every window.
class DebugEnabler final : public IDebugUnlock {
public:
    static constexpr std::string_view OverlayTemplate = "UI/CheatsOverlay/DebugOverlay";
    static constexpr std::string_view ConsoleTemplate = "UI/CheatsOverlay/DebugConsole";

    /// Taps need not be quick, nor in one visit of the settings: the count lasts until the game restarts.
    void TryEnable() override;

    static bool IsOverlayEnabled();
    static void SwitchOverlay(bool visible);
    static bool IsConsoleEnabled();
    static void SwitchConsole(bool visible);

private:
    void Setup() override;
    void Dispose() override;
    static Ref<DebugEnabler> Current();
    void Show(Weak<SceneObject>& node, std::string_view path, bool visible);

    Inject<IWindowsService> _windows;
    Inject<WindowManager> _windowManager;
    int _count = 0;
    Weak<SceneObject> _overlay;
    Weak<SceneObject> _console;
};

/// Asks for the access code. The right one switches the testers' mode on; a wrong one closes the screen silently.
class DebugEnableScreen final : public Window {
public:
    explicit DebugEnableScreen(Callback<void()> onSuccess);

    bool CheckCode() const;
    void OnSubmitClick();
    void OnCloseButtonClick() { Destroy(); }

    const Ref<Property<std::string>> CodeProperty = New<Property<std::string>>();

private:
    Inject<GameDef> _gameDef;
    Callback<void()> _onSuccess;
};

} // namespace TansyBrook
