#pragma once

#include <string>
#include <vector>

#include "binding/collection.h"
#include "binding/property.h"
#include "core/cheats/cheat_menu.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class CheatsGenerator;
class ICheat;
struct SessionStats;

/// A category's tab in the menu.
class CategoryButton final : public Context {
public:
    CategoryButton(std::string category, Callback<void(Ref<CategoryButton>)> onClick);

    void OnClick();

    const Ref<Property<std::string>> CategoryProperty;
    const Ref<Property<bool>> IsSelectedProperty = New<Property<bool>>();

private:
    Callback<void(Ref<CategoryButton>)> _onClick;
};

/// A command's button, with its name and lock as they were when it was made. A tap runs the command, locked or not.
class CheatButton final : public Context {
public:
    explicit CheatButton(Ref<ICheat> cheat);

    void OnClick();
    /// Reads the command's name and icon again.
    void Update();
    const Ref<ICheat>& Cheat() const { return _cheat; }

    const Ref<Property<std::string>> NameProperty;
    const Ref<Property<std::string>> IconProperty;
    const Ref<Property<bool>> HasIconProperty;
    const Ref<Property<bool>> IsLockedProperty = New<Property<bool>>();

private:
    Ref<ICheat> _cheat;
};

/// The testers' menu: a row of categories, a filter and the commands of the category, or, while the filter has text,
/// the commands of every category whose name it matches. It also keeps the switches of the testers' mode, which last
/// until the game restarts.
class CheatWindow final : public Window {
    DESCRIBED(CheatWindow);

public:
    CheatWindow();

    static constexpr std::string_view IgnoreCloudStateOncePrefKey = "cheats.ignore-cloud-state-once";

    /// Unlocked with the access code; locked again at every start.
    static bool CheatRegimeEnabled();
    static void SetCheatRegimeEnabled(bool enabled);
    /// The marketing mode: the interface may be hidden for shots, and analytics send nothing until the game restarts.
    static bool ForMarketing();
    static void SetForMarketing(bool forMarketing);
    /// The interface camera was switched off by a command; the cheat button switches it on again.
    static bool UIHidden();
    static void SetUIHidden(bool hidden);
    /// The next start's check of the save server keeps the local state, once.
    static bool IgnoreCloudStateOnce();
    static void SetIgnoreCloudStateOnce(bool ignore);

    /// Closes the open menu, if any; the commands that are done with it call this.
    static void Close();
    /// Whether a menu is open now.
    static bool IsOpen();
    /// Reads the open menu's names and locks anew; the switches call this. The buttons stay while the list shows the
    /// same commands, so that a tap across a refresh still lands; they are made again when it does not.
    static void Refresh();

    void SelectCategory(const std::string& category);
    /// Shows the category's buttons for an empty filter, else a button for every command that matches it. A filter
    /// that is no valid pattern leaves the list as it was.
    void RebuildFilteredItems(const std::string& filter);
    void OnCloseButtonClick() { Destroy(); }

    const std::string& CurrentCategory() const { return _currentCategory; }

    const Ref<Collection<CategoryButton>> Categories = New<Collection<CategoryButton>>();
    const Ref<Collection<CheatButton>> FilteredItems = New<Collection<CheatButton>>();
    const Ref<Property<std::string>> FilterProperty = New<Property<std::string>>();

private:
    void Setup() override;
    void Dispose() override;
    void OnCategoryButtonClick(const Ref<CategoryButton>& button);
    void OnFilterPropertyChanged() { RebuildFilteredItems(FilterProperty->GetValue()); }
    void RefreshShown();

    Inject<CheatsGenerator> _generator;
    Inject<SessionStats> _sessionStats;
    std::vector<Ref<CheatButton>> _categoryItems;
    std::string _currentCategory;
};

/// The menu for the commands in the features' folders.
class CheatMenuService final : public ICheatMenu {
public:
    void Close() override { CheatWindow::Close(); }
    void Refresh() override { CheatWindow::Refresh(); }
    bool IsOpen() const override { return CheatWindow::IsOpen(); }
};

} // namespace TansyBrook
