// The small windows around the end of an adventure and the way out of it.
#pragma once

#include "ui/windows/window.h"

namespace TansyBrook {

class AdventureData;
class CommandExecutor;

/// The epilogue of a finished adventure; both buttons close it.
class AdventureFinishWindow final : public Window {
public:
    static constexpr char Template[] = "UI/Adventure/AdventureFinishWindow";

    explicit AdventureFinishWindow(Ref<AdventureData> adventure);

    /// The key of the epilogue's text; empty without data or definition.
    std::string Epilogue() const;
    void OnCloseButtonClick() { Destroy(); }
    void OnContinueButtonClick() { Destroy(); }

private:
    Ref<AdventureData> _adventure;
};

/// Says that no quest is open now; the template closes it.
class AdventureNoQuestsWindow final : public Window {
public:
    static constexpr char Template[] = "UI/Adventure/Quests/NoQuestsWindow";

    AdventureNoQuestsWindow() : Window(Template, true) {}
};

/// Asks whether to leave the adventure.
class ExitAdventureWindow final : public Window {
public:
    static constexpr char Template[] = "UI/ExitAdventureWindow/ExitAdventureWindow";

    ExitAdventureWindow() : Window(Template, true) {}

    /// Leaves the adventure.
    void OnYesButtonClick();
    void OnNoButtonClick() { Destroy(); }
    void OnCloseButtonClick() { Destroy(); }

private:
    Inject<CommandExecutor> _commandExecutor;
};

} // namespace TansyBrook
