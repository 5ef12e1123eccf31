/*
 * Runs a window's life from template instance to release. Creation adopts an instance, whose
 * visibility component then drives the state; shows and hides go through Transition, which locks
 * interactions and polls that state frame by frame. State changes are passed to the window
 * manager, which keeps the list of open windows. Destruction hides the window first, then disposes
 * it, then releases the node, and the waits watch the same flags and tokens that these steps set.
 */
#include "ui/windows/window.h"

#include "binding/scene/data_context.h"
#include "core/logging/log.h"
#include "runtime/types/describe.h"
#include "ui/elements/element_groups.h"
#include "ui/input/input_service.h"
#include "ui/windows/back_button_handler.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {

DESCRIBE(Window, Context) {
    COMMAND(Destroy);
}

Window::InteractionsLockedScope::InteractionsLockedScope(const Ref<Window>& window) : _callerWindow(window) {
    window->SetLocked(true);
}

// The moved-from scope counts as disposed, so a single unlock follows however often the scope is
// moved.
Window::InteractionsLockedScope::InteractionsLockedScope(InteractionsLockedScope&& other) noexcept
    : _callerWindow(std::move(other._callerWindow)), _isDisposed(std::exchange(other._isDisposed, true)) {}

Window::InteractionsLockedScope::~InteractionsLockedScope() {
    // A scope already disposed by hand is passed over, since a second Dispose would throw.
    if (!_isDisposed)
        const Finally unlock([this] { Dispose(); });
}

void Window::InteractionsLockedScope::Dispose() {
    if (std::exchange(_isDisposed, true))
        throw std::logic_error("InteractionsLockedScope: Lock scope already disposed.");
    // The reference is weak: if the window has gone in the meantime, there is nothing left to
    // unlock.
    if (const Ref<Window> window = std::exchange(_callerWindow, nullptr))
        window->SetLocked(false);
}

Window::Window(std::string templatePath, bool asyncUseIsAssumed)
    : _path(std::move(templatePath)), _asyncUseIsAssumed(asyncUseIsAssumed) {}

Window::~Window() = default;

void Window::Setup() {
    if (_asyncUseIsAssumed)
        return;
    Adopt(_windowManager->CreateWindow(_path, AssetLocation()));
    _node->SetActive(false);
}

Task<> Window::CreateAsync() {
    try {
        // A window made in Setup already has its node, so only OnCreateAsync is left to run.
        if (!_node) {
            const Ref<SceneObject> instance = co_await _windowManager->CreateWindowAsync(_path, AssetLocation());
            if (_isDisposed) { // Destroyed while its template was loading.
                // DestroyAsync had no node to release at that time, so the late instance has to be
                // released here.
                _windowManager->ReleaseWindow(instance);
                co_return;
            }
            Adopt(instance);
        }
        co_await OnCreateAsync();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    // Set only when there is no node; an error in OnCreateAsync after the instance was adopted
    // does not count. UntilVisible and UntilDestroyed rely on it to end.
    _creationFailed = !_node;
}

void Window::Adopt(const Ref<SceneObject>& instance) {
    _node = instance;
    instance->GetOrAddComponent<ItemDataContext>()->SetPublicContext(this);
    _visibility = instance->GetComponent<IVisibilityComponent>();
    if (!_visibility)
        _visibility = instance->AddComponent<ActiveVisibilityComponent>();
    // This first hide precedes the subscription, so it is not reported to the window manager.
    _visibility->SetVisible(false, true);
    _visibility->VisibilityStateChangedEvent.Subscribe(this, &Window::OnVisibilityStateChanged);
}

void Window::OnVisibilityStateChanged(VisibilityState state) {
    _windowManager->NotifyWindowVisibilityChanged(this, state);
}

// Without a visibility component, as before creation and after Dispose, a window counts as hidden.
VisibilityState Window::State() const {
    return _visibility ? _visibility->State() : VisibilityState::Hidden;
}

void Window::SetFullscreen(bool fullscreen) {
    if (std::exchange(_fullscreen, fullscreen) != fullscreen)
        FullscreenStateChangedEvent.Raise(this, fullscreen);
}

Task<> Window::SetActiveAsync(bool isActive, CancellationToken token) {
    // A show would keep the destruction waiting for ever for its hide, with nothing left that closes the window.
    if (isActive && _isDestroyed)
        co_return;
    try {
        _node->SetActive(true); // Also when hiding, so that the animation can run.
        // A newer call ends the wait of the one before; so does the end of the window's lifetime
        // or the caller's own token.
        const CancellationToken latest = _activityOperationCts.Restart();
        co_await Transition(isActive, CancellationSource::Linked({latest, _lifetimeCts.Token(), token}).Token());
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<> Window::Transition(bool isActive, CancellationToken token) {
    try {
        if (PreventFromAutoCloseOnSystemReturn())
            _backButtonHandler->SetEnabled(!isActive);
        const InteractionsLockedScope lock = LockScope();
        _visibility->SetVisible(isActive, false);
        OnActiveChanged(isActive);
        const VisibilityState target = isActive ? VisibilityState::Visible : VisibilityState::Hidden;
        // Waits at least one frame, even if the state is reached at once. Cancelling ends the wait
        // and the lock but does not turn back the show or hide already begun.
        do {
            co_await NextFrame();
        } while (State() != target && !token.IsCancelled());
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void Window::SetLocked(bool isLocked) {
    if (!LockInputSystemWhileActivityChanged() || _visibility.Is<ActiveVisibilityComponent>())
        return;
    Log::Guard([&] {
        _lockUIScope.reset();
        if (isLocked)
            _lockUIScope = std::make_unique<DisableAllElementsScope>();
        // The input service hears only of changes, so the extra unlock from Dispose does not reach
        // it when a scope has already unlocked.
        if (std::exchange(_isInputSystemLocked, isLocked) != isLocked)
            _inputService->SetLocked(isLocked);
    });
}

Task<> Window::CreateAndActivateAsync() {
    co_await CreateAsync();
    // The show is started but not awaited; the methods below add the wait they need.
    Activate();
}

Task<> Window::CreateActivateAndWaitWhileActive() {
    co_await CreateAndActivateAsync();
    co_await WhileActive();
}

Task<> Window::CreateActivateAndWaitWhileVisible() {
    co_await CreateAndActivateAsync();
    co_await WhileVisible();
}

Task<> Window::CreateActivateAndWaitWhileBecameVisible() {
    co_await CreateAndActivateAsync();
    co_await UntilVisible();
}

void Window::HideUntilDestroy() {
    // Ends the waits first. The hide below still begins, but with this token cancelled its
    // transition lasts a single frame.
    _lifetimeCts.Cancel();
    SetActiveAsync(false);
}

void Window::Destroy() {
    if (!_isDestroyed)
        DestroyAsync();
}

Task<> Window::DestroyAsync(CancellationToken token) {
    // A second caller waits for the destruction under way instead of disposing the window again.
    if (std::exchange(_isDestroyed, true)) {
        co_await _destruction.GetTask();
        co_return;
    }
    try {
        // Ends the wait of a show or hide still running, so that it does not compete with the hide
        // below.
        _activityOperationCts.Cancel();
        if (IsActive())
            co_await Transition(false, token);
        Dispose();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    // Outside the try block, so that the instance is released even when hiding or disposing has
    // failed.
    if (_node)
        _windowManager->ReleaseWindow(_node);
    // Only now do further callers of DestroyAsync go on, after the node was released.
    _destruction.SetResult();
}

Task<> Window::DestroyWhenBecameHidden() {
    // Cancelling the lifetime ends this wait too, so HideUntilDestroy also leads to the
    // destruction.
    co_await WhileVisible();
    co_await NextFrame();
    Destroy();
}

void Window::Dispose() {
    _lifetimeCts.Cancel();
    // From here State() gives Hidden and no more changes are heard, which is why the closing
    // report is sent by hand below.
    if (const Ref<IVisibilityComponent> visibility = std::exchange(_visibility, nullptr))
        visibility->VisibilityStateChangedEvent.UnsubscribeAll(this);
    _isDisposed = true;
    // A window that goes before its hide has finished must leave neither a lock nor the dimming background behind.
    SetLocked(false);
    if (_windowManager)
        _windowManager->NotifyWindowVisibilityChanged(this, VisibilityState::Hidden);
}

// Checks before the first frame, so a condition already met ends the wait at once. Disposal and
// cancellation end it normally, without an exception.
Task<> Window::Wait(std::function<bool()> isOver, CancellationToken token) {
    while (!_isDisposed && !token.IsCancelled() && !_lifetimeCts.IsCancelled() && !isOver())
        co_await NextFrame();
}

Task<> Window::WhileActive(CancellationToken token) {
    // Hiding already counts as over here, while WhileVisible goes on until Hidden.
    return Wait([this] { return State() != VisibilityState::Showing && State() != VisibilityState::Visible; }, token);
}

Task<> Window::WhileVisible(CancellationToken token) {
    return Wait([this] { return !IsActive(); }, token);
}

Task<> Window::UntilVisible(CancellationToken token) {
    return Wait([this] { return State() == VisibilityState::Visible || _creationFailed; }, token);
}

Task<> Window::UntilDestroyed(CancellationToken token) {
    // Disposal ends the wait inside Wait itself; the condition adds only the window that never got
    // a node.
    return Wait([this] { return _creationFailed; }, token);
}

} // namespace TansyBrook
