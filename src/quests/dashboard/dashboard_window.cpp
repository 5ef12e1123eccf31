/*
 * Builds the dashboard's two pages with their tabs and switches between them. Creation adds the
 * pages and tabs, then selects the quests page by its type. Both ways of selecting run ShowPage,
 * which hides the old page, moves the current page and the tab flags, and shows the new one. A
 * selection by type goes on to move the day's bar, animate the items and give rewards, while a tab
 * click passes the page itself and stops after the swap. The current day is read in Setup and
 * again at each change event, until Dispose unsubscribes.
 */
#include "quests/dashboard/dashboard_window.h"

#include "core/logging/log.h"
#include "model/quests/quests_data.h"
#include "quests/dashboard/day_progress_bar.h"
#include "quests/dashboard/notes_page.h"
#include "quests/dashboard/quests_page.h"
#include "runtime/tasks/cancellation.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "ui/elements/element_groups.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE_ENUM(DashboardPageType, Quests, Notes);

DESCRIBE(DashboardPage, Context) {
    PROPERTY(TypeProperty);
    PROPERTY(IsVisibleProperty);
}

DESCRIBE(DashboardTab, Context) {
    PROPERTY(IsSelectedProperty);
    PROPERTY(IsLockedProperty);
    PROPERTY(PageVariableContext);
    COMMAND(OnClick);
}

DESCRIBE(DashboardWindow, Window) {
    PROPERTY(Pages);
    PROPERTY(SelectedTabs);
    PROPERTY(NotSelectedTabs);
    PROPERTY(CurrentPageVariableContext);
    PROPERTY(CurrentDayVariableContext);
    PROPERTY(DayProgressBarVariableContext);
    COMMAND(OnCloseButtonClick);
    COMMAND(OnBackButtonClick);
}

DashboardPage::DashboardPage(std::string templatePath, DashboardPageType type, const Ref<DashboardWindow>& window)
    : TypeProperty(New<Property<DashboardPageType>>(type)), _templatePath(std::move(templatePath)), _window(window) {}

void DashboardPage::SetVisible(bool visible) {
    SetVisibleAsync(visible);
}

// The property changes before the hook is awaited, so a second call with the same value returns at
// once even while the first hook is still running. A hook that throws leaves the new value in
// place.
Task<> DashboardPage::SetVisibleAsync(bool visible) {
    if (IsVisible() == visible)
        co_return;
    try {
        IsVisibleProperty->SetValue(visible);
        if (visible)
            co_await OnShowingAsync();
        else
            co_await OnHidingAsync();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

DashboardTab::DashboardTab(std::string templatePath, const Ref<DashboardPage>& page, ClickCallback onClick)
    : PageVariableContext(New<VariableContext<DashboardPage>>(page)),
      OnClickEvent(std::move(onClick)),
      _templatePath(std::move(templatePath)) {}

void DashboardTab::OnClick() {
    if (!IsLockedProperty->GetValue())
        OnClickEvent(this);
}

DashboardWindow::DashboardWindow() : Window("UI/DashboardWindow/DashboardWindow", true) {}

void DashboardWindow::Setup() {
    Window::Setup();
    CurrentDayVariableContext->SetValue(_questsData->CurrentDay());
    _questsData->CurrentDayChangedEvent.Subscribe(this, &DashboardWindow::OnCurrentDayChanged);
}

Task<> DashboardWindow::OnCreateAsync() {
    // The bar has to exist before a page is selected by type, since that switch calls it without a
    // null check.
    DayProgressBarVariableContext->SetValue(_instantiator->Create<DayProgressBar>());
    const auto quests = _instantiator->Create<QuestsPage>(Ref<DashboardWindow>(this));
    const auto notes = _instantiator->Create<NotesPage>(Ref<DashboardWindow>(this));
    Pages->Add(quests);
    Pages->Add(notes);
    const DashboardTab::ClickCallback onClick(this, &DashboardWindow::OnTabClick);
    AddTab("UI/DashboardWindow/TasksTabItem", quests, onClick);
    AddTab("UI/DashboardWindow/NotesTabItem", notes, onClick);
    // The switch is started and not awaited: it waits for the window to become visible, while this
    // task is complete at once.
    SetCurrentPage(DashboardPageType::Quests);
    return {};
}

void DashboardWindow::AddTab(const std::string& templatePath, const Ref<DashboardPage>& page,
                             DashboardTab::ClickCallback onClick) {
    // The highlighted form gets no click callback. Both forms are added together, so one index
    // means the same page in both lists, which ShowPage relies on.
    SelectedTabs->Add(New<DashboardTab>(templatePath, page, nullptr));
    NotSelectedTabs->Add(New<DashboardTab>(templatePath, page, std::move(onClick)));
}

Ref<DayProgressBar> DashboardWindow::GetDayProgressBar() const {
    return DayProgressBarVariableContext->Value();
}

void DashboardWindow::SetCurrentPage(DashboardPageType type) {
    SetCurrentPageAsync(type);
}

void DashboardWindow::SetCurrentPage(Ref<DashboardPage> page) {
    SetCurrentPageAsync(std::move(page));
}

Task<> DashboardWindow::SetCurrentPageAsync(DashboardPageType type) {
    try {
        Ref<DashboardPage> page;
        for (const Ref<DashboardPage>& candidate : Pages->Items()) {
            if (candidate->Type() == type) {
                page = candidate;
                break;
            }
        }
        // Thrown and caught in this same method: an unknown type is logged and the page shown
        // stays as it was.
        if (!page)
            throw std::invalid_argument("The dashboard has no page " + std::string(EnumName(type)));
        {
            // The lock ends with this block, before GiveRewardsAsync takes its own and releases it
            // for the reward window.
            DisableAllElementsScope locked;
            co_await ShowPage(page);
            // The page is already in place when the window appears. The token ends the wait if the
            // window goes first, so the bar and the animations are not touched then.
            co_await WaitUntil([this] { return State() == VisibilityState::Visible; }, LifetimeCts().Token());
            GetDayProgressBar()->UpdateDisplayedProgress();
            co_await page->AnimateOldItems();
            co_await page->AnimateNewItems();
        }
        co_await GetDayProgressBar()->GiveRewardsAsync();
    } catch (const OperationCancelled&) {
        // The window went before it was shown.
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<> DashboardWindow::SetCurrentPageAsync(Ref<DashboardPage> page) {
    try {
        co_await ShowPage(std::move(page));
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

// Selecting the page that is already current hides it and shows it again, so its hooks run once
// more.
Task<> DashboardWindow::ShowPage(Ref<DashboardPage> page) {
    // The old page is hidden while it is still the current one; on the first selection there is
    // none.
    if (const Ref<DashboardPage> current = GetCurrentPage())
        co_await current->SetVisibleAsync(false);
    CurrentPageVariableContext->SetValue(page);
    const std::vector<Ref<DashboardTab>> plain = NotSelectedTabs->Items();
    const std::vector<Ref<DashboardTab>> highlighted = SelectedTabs->Items();
    for (size_t i = 0; i < plain.size(); ++i) {
        // The two forms carry opposite flags. With quests current, the plain tabs read true and
        // false, and the highlighted ones false and true.
        const bool isCurrent = plain[i]->GetPage() == GetCurrentPage();
        plain[i]->IsSelectedProperty->SetValue(isCurrent);
        if (i < highlighted.size())
            highlighted[i]->IsSelectedProperty->SetValue(!isCurrent);
    }
    co_await GetCurrentPage()->SetVisibleAsync(true);
}

// The clickable tabs are the plain ones, whose flag is true for the page shown.
void DashboardWindow::OnTabClick(Ref<DashboardTab> tab) {
    if (!tab->IsSelected())
        SetCurrentPage(tab->GetPage());
}

// With no page selected yet, going back closes the window too.
void DashboardWindow::OnBackButtonClick() {
    const Ref<DashboardPage> current = GetCurrentPage();
    if (!current || current->Type() == DashboardPageType::Quests)
        Destroy();
    else
        SetCurrentPage(DashboardPageType::Quests);
}

// The current page is kept while the window is inactive, so the same one is shown again on return.
void DashboardWindow::OnActiveChanged(bool isActive) {
    if (const Ref<DashboardPage> current = GetCurrentPage())
        current->SetVisible(isActive);
}

void DashboardWindow::OnCurrentDayChanged(const Ref<DayData>&) {
    CurrentDayVariableContext->SetValue(_questsData->CurrentDay());
}

void DashboardWindow::Dispose() {
    _questsData->CurrentDayChangedEvent.Unsubscribe(this, &DashboardWindow::OnCurrentDayChanged);
    // The bar has subscriptions of its own that its Dispose ends. It is null when the window goes
    // before OnCreateAsync has made it.
    if (const Ref<DayProgressBar> bar = GetDayProgressBar())
        bar->Dispose();
    Window::Dispose();
}

Ref<Window> DashboardWindows::GetDashboard() {
    return _windows->GetScreen<DashboardWindow>();
}

void InstallDashboard(Container& container) {
    container.Bind<DashboardWindows>().As<IDashboardWindows>();
}

} // namespace TansyBrook
