/*
 * Fills the menu with a tab for each tag the generator reports and a button for each command on
 * show, and keeps both in step with the game. Choosing a tab makes that category's buttons, then
 * the filter decides whether the list shows those or fresh ones for matches from the whole menu.
 * The static calls look up the open window first and do nothing without one, so commands can call
 * them at any time. A refresh updates buttons in place while the commands on show are unchanged,
 * and otherwise goes back through the category selection.
 */
#include "cheats/cheat_window.h"

#include "cheats/cheats_generator.h"
#include "core/cheats/cheat.h"
#include "core/cheats/cheat_mode.h"
#include "core/service_locator.h"
#include "engine/host/stored_settings.h"
#include "model/player/session_stats.h"
#include "runtime/text/pattern.h"
#include "runtime/text/text.h"
#include "runtime/types/describe.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {

namespace {

Ref<CheatWindow> OpenWindow() {
    const Ref<WindowManager> windows = ServiceLocatorHack::TryResolve<WindowManager>();
    return windows ? windows->GetWindow<CheatWindow>() : nullptr;
}

} // namespace

DESCRIBE(CategoryButton, Context) {
    PROPERTY(CategoryProperty);
    PROPERTY(IsSelectedProperty);
    COMMAND(OnClick);
}

DESCRIBE(CheatButton, Context) {
    PROPERTY(NameProperty);
    PROPERTY(IconProperty);
    PROPERTY(HasIconProperty);
    PROPERTY(IsLockedProperty);
    COMMAND(OnClick);
}

DESCRIBE(CheatWindow, Window) {
    PROPERTY(Categories);
    PROPERTY(FilteredItems);
    PROPERTY(FilterProperty);
    COMMAND(OnCloseButtonClick);
}

CategoryButton::CategoryButton(std::string category, Callback<void(Ref<CategoryButton>)> onClick)
    : CategoryProperty(New<Property<std::string>>(std::move(category))), _onClick(std::move(onClick)) {}

void CategoryButton::OnClick() {
    if (_onClick)
        _onClick(this);
}

// Members are initialised in the order they are declared, so `_cheat` must stay declared after the
// properties: they read `cheat` before it is moved from.
CheatButton::CheatButton(Ref<ICheat> cheat)
    : NameProperty(New<Property<std::string>>(cheat->Name())),
      IconProperty(New<Property<std::string>>(cheat->Icon())),
      HasIconProperty(New<Property<bool>>(!IsBlank(cheat->Icon()))),
      _cheat(std::move(cheat)) {}

void CheatButton::OnClick() {
    // The command may refresh the menu, which drops this button, or close it: it lives on by itself.
    const Ref<ICheat> cheat = _cheat;
    cheat->Execute();
}

// Leaves the lock alone, because it depends on the list: category buttons take it from the
// command, filter results do not.
void CheatButton::Update() {
    NameProperty->SetValue(_cheat->Name());
    IconProperty->SetValue(_cheat->Icon());
    HasIconProperty->SetValue(!IsBlank(_cheat->Icon()));
}

CheatWindow::CheatWindow() : Window("UI/CheatWindow/CheatWindow") {
    FilterProperty->OnChange.Subscribe(this, &CheatWindow::OnFilterPropertyChanged);
}

void CheatWindow::Setup() {
    // Opening the menu is enough to mark the session, even if no command is run.
    _sessionStats->CheatsUsed = true;
    const Callback<void(Ref<CategoryButton>)> onClick(this, &CheatWindow::OnCategoryButtonClick);
    for (std::string& tag : _generator->GetTags())
        Categories->Add(New<CategoryButton>(std::move(tag), onClick));
    if (Categories->Count() > 0)
        SelectCategory(Categories->Items().front()->CategoryProperty->GetValue());
    Window::Setup();
}

void CheatWindow::Dispose() {
    FilterProperty->OnChange.UnsubscribeAll(this);
    Window::Dispose();
}

void CheatWindow::OnCategoryButtonClick(const Ref<CategoryButton>& button) {
    SelectCategory(button->CategoryProperty->GetValue());
}

void CheatWindow::SelectCategory(const std::string& category) {
    _currentCategory = category;
    for (const Ref<CategoryButton>& button : Categories->Items())
        button->IsSelectedProperty->SetValue(button->CategoryProperty->GetValue() == category);
    _categoryItems.clear();
    for (const Ref<ICheat>& cheat : _generator->GetCheats({category})) {
        const auto button = New<CheatButton>(cheat);
        button->IsLockedProperty->SetValue(cheat->IsLocked());
        _categoryItems.push_back(button);
    }
    // Passing the current filter on keeps a typed search in force when the category changes.
    RebuildFilteredItems(FilterProperty->GetValue());
}

void CheatWindow::RebuildFilteredItems(const std::string& filter) {
    if (filter.empty()) {
        FilteredItems->Clear();
        // The list shares these button objects with the category, so updating one updates what is
        // shown.
        for (const Ref<CheatButton>& button : _categoryItems)
            FilteredItems->Add(button);
        return;
    }
    std::vector<Ref<ICheat>> found;
    try {
        // "Gold" becomes "^.*gold.*$", which finds "Add Gold" because the generator also tries
        // names in lower case. Text that starts with '^' is used as typed, capitals included.
        const Pattern pattern(filter.starts_with('^') ? filter : "^.*" + ToLower(filter) + ".*$");
        found = _generator->EnumerateCheats(pattern);
    } catch (const PatternError&) {
        return; // Half typed, most likely: the list stays until the text makes sense.
    }
    // Cleared only once the pattern has parsed and the search is done, so a bad filter cannot
    // empty the list.
    FilteredItems->Clear();
    for (const Ref<ICheat>& cheat : found)
        FilteredItems->Add(New<CheatButton>(cheat));
}

// This switch and the next two live in `CheatMode`, not in the window, so they outlast a closed
// menu.
bool CheatWindow::CheatRegimeEnabled() {
    return CheatMode::IsEnabled();
}

void CheatWindow::SetCheatRegimeEnabled(bool enabled) {
    CheatMode::SetEnabled(enabled);
}

bool CheatWindow::ForMarketing() {
    return CheatMode::IsForMarketing();
}

void CheatWindow::SetForMarketing(bool forMarketing) {
    CheatMode::SetForMarketing(forMarketing);
}

bool CheatWindow::UIHidden() {
    return CheatMode::IsUIHidden();
}

void CheatWindow::SetUIHidden(bool hidden) {
    CheatMode::SetUIHidden(hidden);
}

// Kept in the stored settings because the next start has to read it. Only a stored 1 counts as on.
bool CheatWindow::IgnoreCloudStateOnce() {
    return StoredSettings::Current().GetInt(IgnoreCloudStateOncePrefKey) == 1;
}

void CheatWindow::SetIgnoreCloudStateOnce(bool ignore) {
    StoredSettings::Current().SetInt(IgnoreCloudStateOncePrefKey, ignore ? 1 : 0);
}

void CheatWindow::Close() {
    if (const Ref<CheatWindow> window = OpenWindow())
        window->Destroy();
}

bool CheatWindow::IsOpen() {
    return OpenWindow() != nullptr;
}

void CheatWindow::Refresh() {
    if (const Ref<CheatWindow> window = OpenWindow())
        window->RefreshShown();
}

void CheatWindow::RefreshShown() {
    const std::string& filter = FilterProperty->GetValue();
    std::vector<Ref<ICheat>> shown;
    if (filter.empty()) {
        shown = _generator->GetCheats({_currentCategory});
    } else {
        try {
            shown = _generator->EnumerateCheats(
                Pattern(filter.starts_with('^') ? filter : "^.*" + ToLower(filter) + ".*$"));
        } catch (const PatternError&) {
            shown.clear();
        }
    }
    const std::vector<Ref<CheatButton>>& buttons = FilteredItems->Items();
    // Compares the commands and their order, not only how many there are. Under a filter the match
    // can change because a command's own name did.
    const bool same = shown.size() == buttons.size() &&
                      std::ranges::equal(shown, buttons, [](const Ref<ICheat>& cheat, const Ref<CheatButton>& button) {
                          return cheat == button->Cheat();
                      });
    if (!same) {
        // Makes the category's buttons again and then applies the filter. If the filter does not
        // parse, the list on show stays.
        SelectCategory(_currentCategory);
        return;
    }
    // The category's buttons are read anew also under a filter, so that they are right once it is cleared.
    for (const Ref<CheatButton>& button : _categoryItems) {
        button->Update();
        button->IsLockedProperty->SetValue(button->Cheat()->IsLocked());
    }
    if (filter.empty())
        return; // The list on show is the category's.
    // A filter's result shows every match unlocked, as when it was made.
    for (const Ref<CheatButton>& button : buttons)
        button->Update();
}

} // namespace TansyBrook
