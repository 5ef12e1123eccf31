/*
 * Counts taps until the access code screen opens, and lets that screen's success callback switch
 * the cheat regime on. The enabler is reached through static methods that resolve the current
 * instance and do nothing, or answer false, when there is none. It holds the overlay and the
 * console as weak nodes, and both go through Show, which makes, reveals or hides them. The shown
 * state of the overlay is mirrored in CheatMode, so whatever changes the node must update that
 * switch too.
 */
#include "cheats/debug_enabler.h"

#include "cheats/cheat_window.h"
#include "core/cheats/cheat_mode.h"
#include "core/logging/log.h"
#include "core/service_locator.h"
#include "defs/game_def.h"
#include "defs/records/common_def.h"
#include "runtime/text/encoding.h"
#include "runtime/text/text.h"
#include "runtime/types/describe.h"
#include "ui/windows/window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

namespace {

/// The first five taps only count.
constexpr int TapsBeforeScreen = 5;

/// The code as the digest takes it: a byte a character, and "?" for one outside ASCII.
std::string AsAscii(const std::string& text) {
    std::string bytes;
    // A character counts once however many bytes it had: "aé1" is four bytes in UTF-8 and comes
    // out as the three bytes "a?1".
    for (const char32_t character : DecodeUtf8(SanitiseUtf8(text)))
        bytes += character < 0x80 ? static_cast<char>(character) : '?';
    return bytes;
}

} // namespace

DESCRIBE(DebugEnableScreen, Window) {
    PROPERTY(CodeProperty);
    COMMAND(OnSubmitClick);
    COMMAND(OnCloseButtonClick);
}

void DebugEnabler::Setup() {
    CheatWindow::SetCheatRegimeEnabled(false);
    CheatMode::SetOverlayShown(false);
}

void DebugEnabler::Dispose() {
    // A node is empty if it was never shown or is already destroyed, hence the check.
    for (Weak<SceneObject>* node : {&_console, &_overlay}) {
        if (*node)
            (*node)->Destroy();
    }
    // SwitchOverlay is not involved here, so the mirrored switch must be lowered by hand or its
    // followers would still see an overlay.
    CheatMode::SetOverlayShown(false);
}

void DebugEnabler::TryEnable() {
    // Taps one to five raise the count from 0 to 5. The sixth finds 5, starts the count again and
    // opens the screen, so another try after a wrong code takes six more taps.
    if (_count < TapsBeforeScreen) {
        ++_count;
        return;
    }
    _count = 0;
    _windows->GetScreen<DebugEnableScreen>(Callback<void()>(this, [] { CheatWindow::SetCheatRegimeEnabled(true); }))
        ->Activate();
}

Ref<DebugEnabler> DebugEnabler::Current() {
    return ServiceLocatorHack::TryResolve<DebugEnabler>();
}

bool DebugEnabler::IsOverlayEnabled() {
    const Ref<DebugEnabler> enabler = Current();
    return enabler && enabler->_overlay && enabler->_overlay->Active();
}

void DebugEnabler::SwitchOverlay(bool visible) {
    if (const Ref<DebugEnabler> enabler = Current())
        enabler->Show(enabler->_overlay, OverlayTemplate, visible);
    // Reads the real state back instead of copying the argument: a request to show with no enabler
    // leaves the switch false.
    CheatMode::SetOverlayShown(IsOverlayEnabled());
}

bool DebugEnabler::IsConsoleEnabled() {
    const Ref<DebugEnabler> enabler = Current();
    return enabler && enabler->_console && enabler->_console->Active();
}

void DebugEnabler::SwitchConsole(bool visible) {
    if (const Ref<DebugEnabler> enabler = Current())
        enabler->Show(enabler->_console, ConsoleTemplate, visible);
}

void DebugEnabler::Show(Weak<SceneObject>& node, std::string_view path, bool visible) {
    // Hiding something that does not exist must not create it.
    if (!node && !visible)
        return;
    // The weak reference empties when the node is destroyed, so the next show builds a new one.
    if (!node)
        node = _windowManager->CreateWindow(std::string(path), Window::AssetLocationType::Resources);
    node->SetActive(visible);
}

DebugEnableScreen::DebugEnableScreen(Callback<void()> onSuccess)
    : Window("UI/DebugEnablerWindow/DebugEnablerWindow"), _onSuccess(std::move(onSuccess)) {}

bool DebugEnableScreen::CheckCode() const {
    // With no digest in the definitions every code is refused, whatever was typed.
    const std::string& expected = _gameDef->Common->Password;
    if (expected.empty())
        return false;
    // The definitions hold a digest, not the code, so the input goes through the same steps before
    // the two texts are compared.
    return EqualsInConstantTime(ToHex(Md5(AsAscii(CodeProperty->GetValue()))), expected);
}

void DebugEnableScreen::OnSubmitClick() {
    if (CheckCode()) {
        Log::Trace("<b>CHEAT REGIME ACTIVATED!</b>");
        if (_onSuccess)
            _onSuccess();
    }
    // Closing comes last, because the callback just called is a member of this window.
    Destroy();
}

} // namespace TansyBrook
