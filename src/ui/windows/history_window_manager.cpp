/*
 * Keeps the shown stackable windows in a stack whose back is the current window. Reports of
 * windows opening and closing push and pop it, and each step hides or shows the neighbour below.
 * The destroying methods pop a window before they destroy it, so its closing report no longer
 * finds it on top and brings nothing back.
 */
#include "ui/windows/history_window_manager.h"

#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(StackableWindow, Component) {}

void HistoryWindowManager::DestroyWhile(bool (*condition)(const Ref<Window>&)) {
    while (!_history.empty() && condition(_history.back())) {
        const Ref<Window> top = _history.back();
        _history.pop_back();
        top->Destroy();
    }
}

Task<> HistoryWindowManager::DestroyHistoryAsync() {
    std::vector<Task<>> going;
    while (!_history.empty()) {
        const Ref<Window> top = _history.back();
        _history.pop_back();
        going.push_back(top->DestroyAsync());
    }
    co_await WhenAll(std::move(going));
}

Task<> HistoryWindowManager::WaitForEmptyHistory() {
    while (!_history.empty())
        co_await NextFrame();
}

void HistoryWindowManager::OnWindowVisibilityChanged(const Ref<Window>& window, bool isVisible) {
    if (_locked || !window->Node() || !window->Node()->GetComponent<StackableWindow>())
        return;
    _locked = true;
    const Finally unlock([this] { _locked = false; });
    if (isVisible)
        OnShown(window);
    else
        OnClosed(window);
}

void HistoryWindowManager::OnShown(const Ref<Window>& window) {
    if (const Ref<Window> top = GetCurrentWindow()) {
        // A destroyed window is already on its way out, so it is dropped instead of hidden.
        if (top->IsDestroyed())
            _history.pop_back();
        else
            top->SetActive(false);
    }
    _history.push_back(window);
}

void HistoryWindowManager::OnClosed(const Ref<Window>& window) {
    // A window hidden by OnShown may report its end later, when the lock is off; being below the
    // top, it must keep its place.
    if (GetCurrentWindow() != window)
        return;
    // Destroyed windows under the closed one are skipped: with A, destroyed B and C on top,
    // closing C brings back A.
    do {
        _history.pop_back();
    } while (!_history.empty() && _history.back()->IsDestroyed());
    if (const Ref<Window> top = GetCurrentWindow())
        top->SetActive(true);
}

} // namespace TansyBrook
