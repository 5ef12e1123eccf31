/*
 * Closes the current window on Escape, if its background component has DestroyWindowOnClick set.
 * In all other cases, as when locked or without a window, the key is skipped.
 */
#include "ui/windows/back_button_handler.h"

#include "engine/scene/scene_object.h"
#include "ui/windows/history_window_manager.h"
#include "ui/windows/window_background.h"

namespace TansyBrook {

void BackButtonHandler::Setup() {
    _inputService->SubscribeOnKeyPress(KeyCode::Escape, this, &BackButtonHandler::OnBackButtonPressed);
}

void BackButtonHandler::Dispose() {
    if (_inputService)
        _inputService->UnsubscribeOnKeyPress(KeyCode::Escape, this);
}

void BackButtonHandler::SetLocked(bool isLocked) {
    // Locks are counted, so several holders can overlap: after two locks, one unlock leaves the
    // count at 1 and the key still locked.
    _numLocks += isLocked ? 1 : -1;
    if (_numLocks < 0)
        throw std::logic_error("Количество анлоков превышает количество локов");
}

KeyPressResult BackButtonHandler::OnBackButtonPressed() {
    const Ref<Window> window = _history->GetCurrentWindow();
    if (!_isEnabled || IsLocked() || !window || !window->Node())
        return KeyPressResult::Skip;
    const auto background = window->Node()->GetComponent<WindowBackgroundComponent>();
    if (!background || !background->DestroyWindowOnClick)
        return KeyPressResult::Skip;
    window->Destroy();
    return KeyPressResult::Processed;
}

} // namespace TansyBrook
