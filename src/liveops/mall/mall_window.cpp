/*
 * Runs the Mall's window: a list of stores that pass their restrictions, and one current page with
 * a history behind it. Taps, paths and back all end in OpenPage, which alone decides what is kept,
 * what is disposed and which title and info show. Pages for stores come from the factory, which
 * may give none, and that leads to the list. The current page lives in CurrentPageProperty and the
 * pages behind it in the history.
 */
#include "liveops/mall/mall_window.h"

#include <algorithm>

#include "defs/mall/mall_def.h"
#include "defs/restriction_def.h"
#include "liveops/mall/mall_pages.h"
#include "liveops/mall/mall_store_page_factory.h"
#include "model/mall/mall_data.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(MallStoreItem, Context) {
    PROPERTY(Name);
    COMMAND(OnClick);
}

DESCRIBE(MallWindow, Window) {
    PROPERTY(Stores);
    PROPERTY(PageNameProperty);
    PROPERTY(PageInfoProperty);
    PROPERTY(IsPageShownProperty);
    PROPERTY(CurrentPageProperty);
    COMMAND(OnBackButtonClick);
    COMMAND(OnCloseButtonClick);
}

std::string MallStoreItem::PrefabPath() const {
    return Def->ItemPrefab;
}

std::string MallStoreItem::Name() const {
    return Def->Name;
}

MallWindow::MallWindow() : MallWindow(TemplatePath) {}

MallWindow::MallWindow(std::string templatePath) : Window(std::move(templatePath), true) {}

void MallWindow::Setup() {
    _storePagesFactory = _container->Resolve<MallStorePageFactory>();
    CreateStoreItems();
    // Opening no page puts the default title and info in place before the base class sets up.
    OpenPage(nullptr, {}, true);
    Window::Setup();
}

void MallWindow::CreateStoreItems() {
    for (const Ref<MallStoreDef>& store : _mallData->Def().Stores) {
        if (!RestrictionDefUtils::IsPasses(store->Restriction))
            continue;
        auto item = New<MallStoreItem>(store);
        item->Clicked.Subscribe(this, &MallWindow::HandleStoreItemClick);
        Stores->Add(item);
    }
}

// Takes away stores whose restriction no longer passes; it does not add one that has begun to
// pass.
void MallWindow::UpdateStoreItems() {
    for (const Ref<MallStoreItem>& item : Stores->Items()) {
        if (!RestrictionDefUtils::IsPasses(item->Def->Restriction)) {
            item->Clicked.UnsubscribeAll(this);
            Stores->Remove(item);
        }
    }
}

Ref<MallWindowBasePage> MallWindow::CurrentPage() const {
    return CurrentPageProperty->GetValue().As<MallWindowBasePage>();
}

bool MallWindow::IsInHistory(const Ref<MallWindowBasePage>& page) const {
    return std::ranges::find(_pagesHistory, page) != _pagesHistory.end();
}

// For example, with A in the history and B open, opening C with saveHistory makes the history A,
// B. Back then takes B out and opens it without saving, so C is disposed and A is left in the
// history.
void MallWindow::OpenPage(const Ref<MallWindowBasePage>& page, const std::string& navigationPath, bool saveHistory) {
    const Ref<MallWindowBasePage> current = CurrentPage();
    if (!page) {
        // The pages that back would have returned to are not coming back.
        for (const Ref<MallWindowBasePage>& dropped : std::exchange(_pagesHistory, {})) {
            // The current page is left for the check below, which disposes it because the history
            // is empty by then.
            if (dropped != current)
                dropped->Dispose();
        }
    } else if (saveHistory && current && current != page) {
        // Opening the page that is already current adds nothing, or back would lead from the page
        // to itself.
        _pagesHistory.push_back(current);
    }
    // A page saved just above is found in the history and lives on.
    if (current && current != page && !IsInHistory(current))
        current->Dispose();

    CurrentPageProperty->SetValue(page);
    if (page)
        page->Navigate(navigationPath);

    IsPageShownProperty->SetValue(page != nullptr);
    if (page) {
        // A nested page keeps the title but still brings its own info text.
        if (!page->IsNestedPage())
            PageNameProperty->SetValue(page->Name());
        PageInfoProperty->SetValue(page->Info());
    } else {
        PageNameProperty->SetValue(DefaultTitleKey);
        PageInfoProperty->SetValue(DefaultInfoKey);
    }
}

void MallWindow::Navigate(const std::string& navigationPath) {
    if (navigationPath.empty())
        return;
    const Ref<MallStoreItem> item = Stores->Find([&navigationPath](const Ref<MallStoreItem>& candidate) {
        const std::string& prefix = candidate->Def->NavigationPath;
        // Every string starts with an empty one, so a store without a path would otherwise match
        // any request. A store with "A/" takes "A/B".
        return !prefix.empty() && navigationPath.starts_with(prefix);
    });
    if (item)
        OpenPage(_storePagesFactory->Create(item->Def, this), navigationPath, true);
}

// With no store the factory gives no page, so this shows the list.
void MallWindow::OpenStorePage(const Ref<MallStoreDef>& store, const std::string& navigationPath) {
    OpenPage(_storePagesFactory->Create(store, this), navigationPath, true);
}

void MallWindow::HandleStoreItemClick(Ref<MallStoreItem> item) {
    OpenPage(_storePagesFactory->Create(item->Def, this), {}, true);
}

void MallWindow::CloseCurrentPage() {
    OpenPage(nullptr, {}, true);
}

void MallWindow::OnBackButtonClick() {
    Ref<MallWindowBasePage> previous;
    if (!_pagesHistory.empty()) {
        previous = _pagesHistory.back();
        _pagesHistory.pop_back();
    }
    // The page left is not saved, or back would go to and fro between two pages. With an empty
    // history, previous is none and the list shows.
    OpenPage(previous, {}, false);
}

void MallWindow::OnActiveChanged(bool isActive) {
    Window::OnActiveChanged(isActive);
    // Restrictions are asked again both when the window shows and when it hides.
    UpdateStoreItems();
    if (const Ref<MallWindowBasePage> page = CurrentPage())
        page->OnWindowActiveChanged(isActive);
}

void MallWindow::Dispose() {
    Window::Dispose();
    const Ref<MallWindowBasePage> current = CurrentPage();
    if (current)
        current->Dispose();
    for (const Ref<MallWindowBasePage>& page : _pagesHistory) {
        // The current page can also stand in the history if it was opened again from there, and it
        // has been disposed above.
        if (page != current)
            page->Dispose();
    }
    for (const Ref<MallStoreItem>& item : *Stores)
        item->Clicked.UnsubscribeAll(this);
    _pagesHistory.clear();
    CurrentPageProperty->SetValue(nullptr);
}

} // namespace TansyBrook
