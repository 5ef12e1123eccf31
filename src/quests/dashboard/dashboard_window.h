// The quests' dashboard: a shell of tabs over two pages, the current day and its progress bar.
#pragma once

#include <cstdint>
#include <string>

#include "binding/collection.h"
#include "binding/linked_context.h"
#include "binding/property.h"
#include "binding/variable_context.h"
#include "main_screen/entry_points.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class DashboardWindow;
class DayData;
class DayProgressBar;
class IWindowsService;
class QuestsData;

/// The values are the pages' places among the tabs.
enum class DashboardPageType : int32_t { Quests = 0, Notes = 1 };

/// One page of the dashboard. It is visible while it is the window's page and the window is shown.
class DashboardPage : public Context, public virtual IPageContext {
public:
    DashboardPage(std::string templatePath, DashboardPageType type, const Ref<DashboardWindow>& window);

    DashboardPageType Type() const { return TypeProperty->GetValue(); }
    bool IsVisible() const { return IsVisibleProperty->GetValue(); }
    const Weak<DashboardWindow>& Window() const { return _window; }
    std::string TemplatePath() const override { return _templatePath; }

    /// Played once the window is shown, when it selected the page by its type: first the items that went, then those
    /// that came since the player last looked.
    virtual Task<> AnimateOldItems() { return {}; }
    virtual Task<> AnimateNewItems() { return {}; }
    virtual bool IsLocked() const { return false; }

    /// Starts SetVisibleAsync and leaves it.
    void SetVisible(bool visible);
    /// Does nothing when the page is in that state already. Never fails: an error is logged.
    Task<> SetVisibleAsync(bool visible);

    const Ref<Property<DashboardPageType>> TypeProperty;
    const Ref<Property<bool>> IsVisibleProperty = New<Property<bool>>();

protected:
    virtual Task<> OnShowingAsync() { return {}; }
    virtual Task<> OnHidingAsync() { return {}; }

private:
    std::string _templatePath;
    Weak<DashboardWindow> _window;
};

/// The button of a page. The window has two for each page, its highlighted form and its plain one.
class DashboardTab final : public Context, public virtual IPageContext {
public:
    using ClickCallback = Callback<void(Ref<DashboardTab>)>;

    DashboardTab(std::string templatePath, const Ref<DashboardPage>& page, ClickCallback onClick);

    std::string TemplatePath() const override { return _templatePath; }
    Ref<DashboardPage> GetPage() const { return PageVariableContext->Value(); }
    bool IsSelected() const { return IsSelectedProperty->GetValue(); }

    /// Does nothing while the tab is locked.
    void OnClick();

    const Ref<Property<bool>> IsSelectedProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsLockedProperty = New<Property<bool>>();
    const Ref<VariableContext<DashboardPage>> PageVariableContext;
    const ClickCallback OnClickEvent;

private:
    std::string _templatePath;
};

/// Opens on the quests page, and pays the day's reached goals each time it selects a page by its type.
class DashboardWindow final : public Window {
    DESCRIBED(DashboardWindow);

public:
    DashboardWindow();

    AssetLocationType AssetLocation() const override { return AssetLocationType::ContentBundles; }
    bool PreventFromAutoCloseOnSystemReturn() const override { return true; }

    Ref<DashboardPage> GetCurrentPage() const { return CurrentPageVariableContext->Value(); }
    Ref<DayProgressBar> GetDayProgressBar() const;

    // Each of these two starts the switch and leaves it; the switch never fails, an error is logged.
    void SetCurrentPage(DashboardPageType type);
    void SetCurrentPage(Ref<DashboardPage> page);
    /// Shows the page, then, once the window is visible, moves the day's bar, animates the page's items with every
    /// element locked, and pays the goals reached.
    Task<> SetCurrentPageAsync(DashboardPageType type);
    /// Only swaps the pages and the tabs.
    Task<> SetCurrentPageAsync(Ref<DashboardPage> page);
    void AddTab(const std::string& templatePath, const Ref<DashboardPage>& page, DashboardTab::ClickCallback onClick);

    /// A tab of the page shown does nothing.
    void OnTabClick(Ref<DashboardTab> tab);
    void OnCloseButtonClick() { Destroy(); }
    /// Goes back to the quests page, and from there closes.
    void OnBackButtonClick();

    void Dispose() override;

    const Ref<Collection<DashboardPage>> Pages = New<Collection<DashboardPage>>();
    const Ref<Collection<DashboardTab>> SelectedTabs = New<Collection<DashboardTab>>(true);
    const Ref<Collection<DashboardTab>> NotSelectedTabs = New<Collection<DashboardTab>>(true);
    const Ref<VariableContext<DashboardPage>> CurrentPageVariableContext = New<VariableContext<DashboardPage>>();
    const Ref<VariableContext<DayData>> CurrentDayVariableContext = New<VariableContext<DayData>>();
    const Ref<VariableContext<DayProgressBar>> DayProgressBarVariableContext = New<VariableContext<DayProgressBar>>();

private:
    void Setup() override;
    Task<> OnCreateAsync() override;
    void OnActiveChanged(bool isActive) override;
    void OnCurrentDayChanged(const Ref<DayData>& day);
    Task<> ShowPage(Ref<DashboardPage> page);

    Inject<Container> _instantiator;
    Inject<QuestsData> _questsData;
};

/// Makes the dashboard for the main screen and the story's news.
class DashboardWindows final : public IDashboardWindows {
public:
    Ref<Window> GetDashboard() override;

private:
    Inject<IWindowsService> _windows;
};

void InstallDashboard(Container& container);

} // namespace TansyBrook
