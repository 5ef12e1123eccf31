/*
 * Keeps one game's screen state and works out the screen's size from an attached window, an
 * imaginary window or a size set directly. Changes of size go through Resize, which raises
 * Resized. Once a frame PumpEvents moves the window's events into the queue that Post also fills,
 * follows the window's size, and then raises HostEvents for what is queued, so handlers already
 * see the new size.
 */
#include "engine/host/screen.h"

#include <optional>

#include "engine/host/host_window.h"
#include "runtime/objects/console.h"
#include "runtime/objects/game_local.h"

namespace Engine::Screen {
namespace {

/// An imaginary screen is as tall as a phone's.
constexpr float ImaginaryHeightInInches = 4.8f;

struct ScreenState {
    std::shared_ptr<HostWindow> Window;
    Vector2Int Size{1080, 1920};
    /// Set while the screen follows an imaginary window.
    std::optional<Vector2Int> ImaginaryWindow;
    Vector4 UnsafeMargins;
    SleepTimeout Sleep = SleepTimeout::SystemSetting;
    std::vector<HostEvent> Posted;
    Event<> Resized;
    Event<const HostEvent&> HostEvents;
};

ScreenState& State() {
    return GameLocal<ScreenState>();
}

void Resize(Vector2Int size) {
    size = glm::max(size, 1);
    // The new size is stored before the event is raised, so handlers that call Size() read it;
    // setting the same size again raises nothing.
    if (std::exchange(State().Size, size) != size)
        Resized().Raise();
}

void FollowWindow() {
    Resize(HostWindow::ContentArea(State().Window->PixelSize()).Size());
}

void ApplySleepTimeout() {
    if (State().Window)
        State().Window->AllowScreenSaver(State().Sleep == SleepTimeout::SystemSetting);
}

} // namespace

Vector2Int Size() {
    return State().Size;
}

int Width() {
    return Size().x;
}

int Height() {
    return Size().y;
}

Rect SafeArea() {
    const Vector4 margins = State().UnsafeMargins;
    return Rect::Between({margins.x, margins.y}, Vector2(Size()) - Vector2(margins.z, margins.w));
}

float Dpi() {
    // The imaginary screen's density follows from its height: 1920 pixels over 4.8 inches is about
    // 400.
    return State().Window ? State().Window->Dpi() : Height() / ImaginaryHeightInInches;
}

void SetSize(Vector2Int size) {
    // Without this, WindowSize() would go on reporting the earlier imaginary window.
    State().ImaginaryWindow.reset();
    Resize(size);
}

Vector2Int WindowSize() {
    if (State().Window)
        return State().Window->PixelSize();
    return State().ImaginaryWindow.value_or(Size());
}

void SetWindowSize(Vector2Int size) {
    size = glm::max(size, 1);
    State().ImaginaryWindow = size;
    // A 1920x1080 window gives a screen of 810x1080, as the content area is at most three quarters
    // as wide as high.
    Resize(HostWindow::ContentArea(size).Size());
}

void SetUnsafeMargins(Vector4 margins) {
    if (std::exchange(State().UnsafeMargins, margins) != margins)
        Resized().Raise();
}

Event<>& Resized() {
    return State().Resized;
}

SleepTimeout CurrentSleepTimeout() {
    return State().Sleep;
}

void SetSleepTimeout(SleepTimeout timeout) {
    State().Sleep = timeout;
    ApplySleepTimeout();
}

void Attach(std::shared_ptr<HostWindow> window) {
    State().Window = std::move(window);
    if (State().Window)
        FollowWindow();
    ApplySleepTimeout();
}

const std::shared_ptr<HostWindow>& AttachedWindow() {
    return State().Window;
}

Event<const HostEvent&>& HostEvents() {
    return State().HostEvents;
}

void Post(HostEvent event) {
    State().Posted.push_back(std::move(event));
}

void PumpEvents() {
    if (State().Window) {
        for (HostEvent& event : State().Window->PollEvents())
            Post(std::move(event));
        Console::Guard(FollowWindow);
    }
    // The queue is emptied before the first handler runs, so an event posted by a handler waits
    // for the next call.
    for (const HostEvent& event : std::exchange(State().Posted, {}))
        Console::Guard([&] { HostEvents().Raise(event); });
}

} // namespace Engine::Screen
