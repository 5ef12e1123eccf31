#pragma once

#include <string>

#include "binding/context.h"
#include "binding/linked_context.h"
#include "runtime/tasks/cancellation.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

class MallWindow;
struct MallStoreDef;

/// A page that the Mall shows over its store list. The window owns it while it is open or waits in the back history,
/// and disposes it once it is neither.
class MallWindowBasePage : public Context, public virtual IPageContext {
public:
    explicit MallWindowBasePage(const Ref<MallWindow>& parentWindow) : _parentWindow(parentWindow) {}

    std::string TemplatePath() const override { return PrefabPath(); }
    virtual std::string PrefabPath() const = 0;
    /// The text key of the window's title while the page is open, unless the page is nested.
    virtual std::string Name() const = 0;
    /// The text key of the window's info text while the page is open.
    virtual std::string Info() const = 0;
    /// A nested page keeps the title of the page it was opened from.
    virtual bool IsNestedPage() const = 0;
    /// Given the whole path that opened the page, or the empty text; does nothing unless overridden.
    virtual void Navigate(const std::string& /*navigationPath*/) {}
    /// The window began to show or to hide; does nothing unless overridden.
    virtual void OnWindowActiveChanged(bool /*isActive*/) {}

    /// Ends once the page's template instance exists, or once the page is disposed.
    Task<> WaitForCreation();
    /// The window's back button.
    void OnBackButtonClick();
    /// Ends the page's lifetime; a second call does nothing.
    void Dispose() override;

    /// None once the window is gone.
    const Weak<MallWindow>& ParentWindow() const { return _parentWindow; }
    /// Cancelled when the page is disposed.
    CancellationToken Lifetime() const { return _lifetimeCts.Token(); }
    bool IsDisposed() const { return _lifetimeCts.IsCancelled(); }

private:
    Weak<MallWindow> _parentWindow;
    CancellationSource _lifetimeCts;
};

/// The page of one store, whose definition gives its title, info and template.
class MallStoreWindowPage : public MallWindowBasePage {
public:
    MallStoreWindowPage(Ref<MallStoreDef> def, const Ref<MallWindow>& parentWindow);

    std::string PrefabPath() const override;
    std::string Name() const override;
    std::string Info() const override;
    bool IsNestedPage() const override { return false; }

    const Ref<MallStoreDef> Def;
};

} // namespace TansyBrook
