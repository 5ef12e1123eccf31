/*
 * Fills the library window with tabs and switches between its pages. Selecting a tab makes its
 * page if needed, while a page without a tab enters through ProcessPageActivation; both ways lead
 * to ActivatePage and ShowSelectedPage. The selection in Pages changes at once, but _shownPage
 * follows only when the old page has finished leaving. _lastPage remembers the selection before
 * the latest activation, for the back button.
 */
#include "library/levels_feed_window.h"

#include <fmt/format.h>

#include "catalogue/pictures/level_item.h"
#include "defs/ab_tests/ab_tests_data.h"
#include "level/gameplay_energy/gameplay_energy_controller.h"
#include "library/albums/collections_pages.h"
#include "library/default_collection_set_page.h"
#include "library/levels_in_progress_page.h"
#include "library/levels_set/levels_set_purchases.h"
#include "library/roulette_page.h"
#include "library/stories/levels_stories_page.h"
#include "model/liveops/events_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(LevelsFeedWindow, Window) {
    PROPERTY(Tabs);
    PROPERTY(Pages);
    PROPERTY(IsTabPageShownProperty);
    PROPERTY(PageNameProperty);
    PROPERTY(HasEnoughGameplayEnergyProperty);
    COMMAND(OnBackButtonClick);
    COMMAND(OnCloseButtonClick);
}

// The same test picks the pages in CreatePage, so the roulette layout goes with the roulette
// pages.
LevelsFeedWindow::LevelsFeedWindow()
    : Window(AbTestsData::ENERGY() ? "UI/LevelsFeedWindow/LevelsFeedRouletteWindow"
                                   : "UI/LevelsFeedWindow/LevelsFeedWindow",
             true) {}

Task<> LevelsFeedWindow::OnCreateAsync() {
    HasEnoughGameplayEnergyProperty->SetValue(_gameplayEnergy->HasEnoughEnergyToRoll());
    // Subscribed before the selection at the end, which through this handler makes and shows the
    // first page.
    Tabs->OnSelectionChange.Subscribe(this, &LevelsFeedWindow::HandleTabSelection);
    Tabs->Add(_container->Create<DefaultCollectionSetTabItem>(Tabs, !AbTestsData::ENERGY()));
    Tabs->Add(_container->Create<LevelsCollectionTabItem>(Tabs));
    // This tab shifts the one after it: the tab for pictures in progress has index 3 with stories
    // and 2 without. SelectTab therefore looks tabs up by type.
    if (LevelsStoriesPage::HasStories(*_events))
        Tabs->Add(_container->Create<StoryBooksTabItem>(Tabs));
    Tabs->Add(_container->Create<LevelsInProgressTabItem>(Tabs));
    Tabs->SelectItem(0);
    return {};
}

Ref<LevelsFeedWindowPage> LevelsFeedWindow::CreatePage(LevelsFeedWindowTabType type) {
    switch (type) {
    case LevelsFeedWindowTabType::LevelsFeed:
        if (AbTestsData::ENERGY())
            return _container->Create<DefaultCollectionSetRoulettePage>(this);
        return _container->Create<DefaultCollectionSetPage>(this);
    case LevelsFeedWindowTabType::CollectionsFeed:
        if (AbTestsData::ENERGY())
            return _container->Create<LevelsCollectionsRoulettePage>(this);
        return _container->Create<LevelsCollectionsPage>(this);
    case LevelsFeedWindowTabType::LevelsInProgressFeed: return _container->Create<LevelsInProgressPage>(this);
    case LevelsFeedWindowTabType::StoriesFeed: return _container->Create<LevelsStoriesPage>(this);
    default: return nullptr;
    }
}

void LevelsFeedWindow::Dispose() {
    Window::Dispose();
    Tabs->OnSelectionChange.UnsubscribeAll(this);
    for (const Ref<LevelsFeedWindowBaseTabItem>& tab : *Tabs)
        tab->Dispose();
    // Pages also holds those opened without a tab, which the tabs could not lead to.
    for (const Ref<LevelsFeedWindowPage>& page : *Pages)
        page->Dispose();
}

void LevelsFeedWindow::OnActiveChanged(bool isActive) {
    if (_shownPage)
        _shownPage->SetVisible(isActive);
    if (isActive)
        UpdateNotifications();
}

void LevelsFeedWindow::SelectTab(LevelsFeedWindowTabType type) {
    const auto tab = Tabs->Find([type](const auto& candidate) { return candidate->TabType == type; });
    if (!tab)
        throw std::invalid_argument(fmt::format("The library has no tab of type {}", static_cast<int>(type)));
    Tabs->SelectItem(Tabs->IndexOf(tab));
}

void LevelsFeedWindow::OnBackButtonClick() {
    // The local reference keeps hold of the page while ActivatePage overwrites _lastPage with the
    // page being left. Going back from B to A thus makes B the last page, and going back again
    // returns to B.
    if (const Ref<LevelsFeedWindowPage> page = _lastPage)
        ProcessPageActivation(page);
}

void LevelsFeedWindow::HandleTabSelection() {
    const Ref<LevelsFeedWindowBaseTabItem> selected = Tabs->SelectedItem();
    if (selected && !selected->Page) {
        selected->Page = CreatePage(selected->TabType);
        if (selected->Page)
            Pages->Add(selected->Page);
    }
    for (const Ref<LevelsFeedWindowBaseTabItem>& tab : *Tabs)
        tab->SetIsSelected(tab == selected);
    // A type without a page gives null here, which hides the tab page area and still goes through
    // ActivatePage, so that the old page leaves.
    const Ref<LevelsFeedWindowPage> page = selected ? selected->Page : nullptr;
    IsTabPageShownProperty->SetValue(page != nullptr);
    ActivatePage(page);
    UpdateNotifications();
}

void LevelsFeedWindow::ProcessPageActivation(const Ref<LevelsFeedWindowPage>& page) {
    // A page with a tab is reached by selecting the tab, and HandleTabSelection does the rest.
    // Activating it directly would leave the tab row marking another tab.
    if (const auto tab = Tabs->Find([&](const auto& candidate) { return candidate->Page == page; }))
        return Tabs->SelectItem(Tabs->IndexOf(tab));
    IsTabPageShownProperty->SetValue(false);
    ActivatePage(page);
}

void LevelsFeedWindow::ActivatePage(const Ref<LevelsFeedWindowPage>& page) {
    // Must be read before the next line replaces the selection.
    _lastPage = Pages->SelectedItem();
    Pages->SelectItem(Pages->IndexOf(page));
    // While a page is leaving, the run that waits for it will pick up this selection. If C is
    // chosen while A leaves for B, only C is activated; a second run would deactivate A twice.
    if (!_isPageLeaving)
        ShowSelectedPage();
}

/// The selection is read again once the old page has left, so the latest choice wins.
Task<> LevelsFeedWindow::ShowSelectedPage() {
    if (_shownPage && _shownPage != Pages->SelectedItem()) {
        _isPageLeaving = true;
        // Resets the flag even if Deactivate throws. Its scope ends before the new page is
        // activated, so a selection made from then on starts a run of its own.
        const Finally left([this] { _isPageLeaving = false; });
        co_await _shownPage->Deactivate();
    }
    // The window may have been destroyed during the wait, and then no page is activated.
    _shownPage = IsDestroyed() ? nullptr : Pages->SelectedItem();
    if (_shownPage) {
        _shownPage->Activate();
        PageNameProperty->SetValue(_shownPage->Name());
    }
}

void LevelsFeedWindow::UpdateNotifications() {
    for (const Ref<LevelsFeedWindowBaseTabItem>& tab : *Tabs)
        tab->UpdateNotifications();
}

// DefaultCollectionSetPage has its LevelItemFactory injected, so this must run before such a page
// is created.
void InstallLibrary(Container& container) {
    container.Bind<LevelItemFactory>();
    container.Bind<LevelsSetOfferPurchases>();
}

} // namespace TansyBrook
