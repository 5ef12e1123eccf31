// The dashboard's notes page: pages of short notes that the story unlocks.
#pragma once

#include <string>
#include <vector>

#include "binding/collection.h"
#include "binding/linked_context.h"
#include "binding/variable_context.h"
#include "quests/dashboard/dashboard_window.h"

namespace TansyBrook {

class GameDef;
struct NotesPageDef;

/// A note, by its id; its texts are `note.<id>.title` and `note.<id>.text`.
class NoteItem final : public Context {
public:
    explicit NoteItem(std::string id) : Id(std::move(id)) {}

    const std::string Id;
};

/// One page of notes, with those that are unlocked, in their order.
class NotesPageItem final : public BasePageContext {
public:
    explicit NotesPageItem(const NotesPageDef& def);

    const Ref<Collection<NoteItem>> ActiveNotes = New<Collection<NoteItem>>();
};

/// Shows the last unlocked page first; the restrictions are asked once, when the dashboard is made.
class NotesPage final : public DashboardPage {
    DESCRIBED(NotesPage);

public:
    explicit NotesPage(const Ref<DashboardWindow>& window);

    int TotalPages() const { return static_cast<int>(_pages.size()); }
    int CurrentPageNum() const { return CurrentPageNumProperty->GetValue(); }
    /// Counted from 1, clamped to the pages there are; 0 with none.
    void SetCurrentPageNum(int number);
    void OnNextPageButtonClick() { SetCurrentPageNum(CurrentPageNum() + 1); }
    void OnPrevPageButtonClick() { SetCurrentPageNum(CurrentPageNum() - 1); }

    const Ref<Property<int>> CurrentPageNumProperty = New<Property<int>>();
    const Ref<Property<bool>> ShowNextPageButton = New<Property<bool>>();
    const Ref<Property<bool>> ShowPrevPageButton = New<Property<bool>>();
    /// The TansyBrook::NotesPageItem shown; none while no page is unlocked.
    const Ref<Property<Ref<IPageContext>>> NotesPageItem = New<Property<Ref<IPageContext>>>();

protected:
    Task<> OnShowingAsync() override;

private:
    void Setup() override;

    Inject<GameDef> _gameDef;
    std::vector<Ref<TansyBrook::NotesPageItem>> _pages;
};

} // namespace TansyBrook
