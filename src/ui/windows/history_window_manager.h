#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "ui/windows/window.h"
#include "ui/windows/window_resolver.h"

namespace TansyBrook {

/// On the root of a window's template, enrols the window in the history.
class StackableWindow final : public Component {};

/// The stack of stackable windows: showing one hides the one below, and closing the top one brings that back.
class HistoryWindowManager final : public IWindowResolver {
public:
    Ref<Window> GetCurrentWindow() const { return _history.empty() ? nullptr : _history.back(); }
    /// Whether the top window is of exactly one of these classes; with none, whether the history is empty.
    template <class... Classes>
    bool CurrentWindowIs() const {
        const Window* top = GetCurrentWindow().Get();
        return top ? ((typeid(*top) == typeid(Classes)) || ...) : sizeof...(Classes) == 0;
    }

    void DestroyHistory() {
        DestroyWhile([](const Ref<Window>&) { return true; });
    }
    /// The same, done once every window of the history has gone, with its nodes.
    Task<> DestroyHistoryAsync();
    /// Destroys the windows above the nearest one that is a T, which stays as it is.
    template <class T>
    void DestroyHistoryUntil() {
        DestroyWhile([](const Ref<Window>& window) { return !window.Is<T>(); });
    }
    Task<> WaitForEmptyHistory();

    void OnWindowVisibilityChanged(const Ref<Window>& window, bool isVisible) override;

private:
    void DestroyWhile(bool (*condition)(const Ref<Window>&));
    void OnShown(const Ref<Window>& window);
    void OnClosed(const Ref<Window>& window);

    std::vector<Ref<Window>> _history;
    /// Set while the history itself shows or hides a window, so that it does not hear its own steps.
    bool _locked = false;
};

} // namespace TansyBrook
