/*
 * Collects the note pages whose restrictions pass and steps through them. Setup fills the list
 * once. After that, button clicks and each showing of the page go through SetCurrentPageNum, which
 * keeps the number, the two buttons and the shown item in agreement.
 */
#include "quests/dashboard/notes_page.h"

#include <algorithm>

#include "defs/game_def.h"
#include "defs/quests/notes_def.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(NoteItem, Context) {
    PROPERTY(Id);
    COMPUTED("TitleKey", "note." + self.Id + ".title");
    COMPUTED("TextKey", "note." + self.Id + ".text");
}

DESCRIBE(NotesPageItem, BasePageContext) {
    PROPERTY(ActiveNotes);
}

DESCRIBE(NotesPage, DashboardPage) {
    PROPERTY(CurrentPageNumProperty);
    COMPUTED("TotalPages", self.TotalPages());
    PROPERTY(ShowNextPageButton);
    PROPERTY(ShowPrevPageButton);
    PROPERTY(NotesPageItem);
    COMMAND(OnNextPageButtonClick);
    COMMAND(OnPrevPageButtonClick);
}

NotesPageItem::NotesPageItem(const NotesPageDef& def) : BasePageContext(def.Prefab) {
    for (const Ref<NoteDef>& note : def.Notes) {
        if (RestrictionDefUtils::IsPasses(note->Restriction))
            ActiveNotes->Add(New<NoteItem>(note->Id));
    }
}

NotesPage::NotesPage(const Ref<DashboardWindow>& window)
    : DashboardPage("UI/DashboardWindow/NotesPage/NotesPage", DashboardPageType::Notes, window) {}

void NotesPage::Setup() {
    DashboardPage::Setup();
    if (const Ref<NotesDef>& notes = _gameDef->Notes) {
        for (const Ref<NotesPageDef>& page : notes->Pages) {
            // The type is qualified because the member NotesPageItem hides its name inside this
            // class.
            if (RestrictionDefUtils::IsPasses(page->Restriction))
                _pages.push_back(New<TansyBrook::NotesPageItem>(*page));
        }
    }
    // Zero shows no page; OnShowingAsync picks the last one.
    SetCurrentPageNum(0);
}

// With 3 pages, 5 becomes 3: next is off, previous is on, and the item is _pages[2]. With no pages
// every number becomes 0 and both buttons are off.
void NotesPage::SetCurrentPageNum(int number) {
    number = std::clamp(number, 0, TotalPages());
    ShowNextPageButton->SetValue(number < TotalPages());
    ShowPrevPageButton->SetValue(number > 1);
    NotesPageItem->SetValue(number > 0 ? Ref<IPageContext>(_pages[number - 1]) : nullptr);
    CurrentPageNumProperty->SetValue(number);
}

Task<> NotesPage::OnShowingAsync() {
    SetCurrentPageNum(TotalPages());
    return {};
}

} // namespace TansyBrook
