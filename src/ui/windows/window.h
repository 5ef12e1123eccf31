#pragma once

#include <memory>
#include <string>

#include "binding/context.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"
#include "ui/visibility/visibility_component.h"

namespace TansyBrook {

class BackButtonHandler;
class DisableAllElementsScope;
class IInputService;
class WindowManager;

/// The base of every screen and pop-up: a view-model joined to one instance of a template. Its usual life is
/// `container.Create<W>(...)`, CreateAsync if creation was deferred, Activate, a wait such as WhileActive, and Destroy.
/// From creation to destruction the instance keeps the window alive. Showing, hiding and destroying never fail towards
/// the caller, and the waits end normally when they are cancelled.
class Window : public Context {
public:
    enum class AssetLocationType { Unknown, Resources, ContentBundles };

    /// Locks the window's interactions until it is disposed or goes out of scope.
    class [[nodiscard]] InteractionsLockedScope {
    public:
        explicit InteractionsLockedScope(const Ref<Window>& window);
        InteractionsLockedScope(InteractionsLockedScope&& other) noexcept;
        ~InteractionsLockedScope();

        /// Throws the second time.
        void Dispose();

    private:
        Weak<Window> _callerWindow;
        bool _isDisposed = false;
    };

    ~Window() override;

    const std::string& Path() const { return _path; }
    /// Picks another template; only before CreateAsync.
    void SetTemplatePath(std::string path) { _path = std::move(path); }
    /// The root of the template instance; none before creation and after destruction.
    const Weak<SceneObject>& Node() const { return _node; }
    bool AsyncUseIsAssumed() const { return _asyncUseIsAssumed; }
    /// Cancelled by HideUntilDestroy and Dispose.
    const CancellationSource& LifetimeCts() const { return _lifetimeCts; }
    /// True from the first moment of destruction, while the hide may still be running.
    bool IsDestroyed() const { return _isDestroyed; }
    VisibilityState State() const;
    bool IsActive() const { return State() != VisibilityState::Hidden; }
    virtual bool CheckVisibility() const { return IsActive(); }
    bool CheckActivity() const { return !_isDestroyed; }

    /// The world is hidden while an open window is fullscreen.
    bool Fullscreen() const { return _fullscreen; }
    void SetFullscreen(bool fullscreen);

    virtual AssetLocationType AssetLocation() const { return AssetLocationType::Unknown; }
    virtual bool LockInputSystemWhileActivityChanged() const { return true; }
    /// Switches the back key off while the window is shown.
    virtual bool PreventFromAutoCloseOnSystemReturn() const { return false; }
    virtual bool NotTransparentWhenVisible() const { return false; }

    /// Makes the template instance of a window whose creation was deferred, then runs OnCreateAsync.
    Task<> CreateAsync();
    void Activate() { SetActive(true); }
    virtual void SetActive(bool isActive) { SetActiveAsync(isActive); }
    /// Ends when the window is fully shown or hidden, or when a later call takes over.
    virtual Task<> SetActiveAsync(bool isActive, CancellationToken token = {});
    Task<> CreateAndActivateAsync();
    Task<> CreateActivateAndWaitWhileActive();
    Task<> CreateActivateAndWaitWhileVisible();
    Task<> CreateActivateAndWaitWhileBecameVisible();

    /// Hides a window that will not be shown again, and ends all its waits at once.
    void HideUntilDestroy();
    void Destroy();
    /// Hides the window if need be, disposes it and releases the template instance.
    Task<> DestroyAsync() { return DestroyAsync(_lifetimeCts.Token()); }
    Task<> DestroyAsync(CancellationToken token);
    Task<> DestroyWhenBecameHidden();
    void Dispose() override;

    /// Ends when the hide begins.
    Task<> WhileActive(CancellationToken token = {});
    /// Ends when the hide has finished.
    Task<> WhileVisible(CancellationToken token = {});
    Task<> UntilVisible(CancellationToken token = {});
    Task<> UntilDestroyed(CancellationToken token = {});

    InteractionsLockedScope LockScope() { return InteractionsLockedScope(this); }

    Event<Ref<Window>, bool> FullscreenStateChangedEvent;

protected:
    /// Unless `asyncUseIsAssumed`, the template instance is made in Setup(), which an override must call.
    explicit Window(std::string templatePath, bool asyncUseIsAssumed = false);

    void Setup() override;
    virtual Task<> OnCreateAsync() { return {}; }
    /// Called when a show or a hide begins.
    virtual void OnActiveChanged(bool /*isActive*/) {}

private:
    void Adopt(const Ref<SceneObject>& instance);
    void OnVisibilityStateChanged(VisibilityState state);
    Task<> Transition(bool isActive, CancellationToken token);
    Task<> Wait(std::function<bool()> isOver, CancellationToken token);
    void SetLocked(bool isLocked);

    Inject<WindowManager> _windowManager;
    Inject<IInputService> _inputService;
    Inject<BackButtonHandler> _backButtonHandler;
    std::string _path;
    Weak<SceneObject> _node;
    Weak<IVisibilityComponent> _visibility;
    CancellationSource _lifetimeCts;
    CancellationSource _activityOperationCts;
    std::unique_ptr<DisableAllElementsScope> _lockUIScope;
    TaskSource<> _destruction;
    bool _asyncUseIsAssumed;
    bool _fullscreen = false;
    bool _isInputSystemLocked = false;
    bool _creationFailed = false;
    bool _isDestroyed = false;
    bool _isDisposed = false;
};

} // namespace TansyBrook
