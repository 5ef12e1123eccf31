// The two windows that explain stars, and lead on to earning or spending them.
#pragma once

#include <functional>

#include "binding/property.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class HistoryWindowManager;
class MainScreen;

class StarsExplanation : public Window {
public:
    /// Presses the main screen's play button, if that screen was open when this window was made, and closes.
    virtual void OnPlayButtonClick();
    /// Likewise opens the story, from an adventure back at the cottage.
    virtual void OnQuestsButtonClick();

protected:
    using Window::Window;
    void Setup() override;

private:
    Inject<WindowManager> _openWindows;
    Weak<MainScreen> _mainScreen;
};

/// The tutorial's explanation, a frame at a time.
class StarsInfoScreen final : public StarsExplanation {
public:
    StarsInfoScreen() : StarsExplanation("UI/StarsInfoScreen/StarsInfoScreen") {}
    void IncrementFrameIdx() { FrameIdx->SetValue(FrameIdx->GetValue() + 1); }
    void HideScreen() { Destroy(); }
    void OnQuitButtonClick() { Destroy(); }

    const Ref<Property<int>> FrameIdx = New<Property<int>>();
};

/// Opened by a tap on the stars of the resource bar, perhaps over other windows.
class StarsInfoWindow final : public StarsExplanation {
public:
    StarsInfoWindow() : StarsExplanation("UI/StarsInfoWindow/StarsInfoWindow") {}
    void OnPlayButtonClick() override;
    void OnQuestsButtonClick() override;
    void OnCloseButtonClick() { Destroy(); }

private:
    /// Once the windows of the history have gone, so that a story left open beneath does not outlive the new one.
    Task<> LeaveHistory(std::function<void()> then);

    Inject<HistoryWindowManager> _history;
    bool _isLeaving = false;
};

} // namespace TansyBrook
