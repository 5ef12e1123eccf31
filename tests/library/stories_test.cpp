/*
 * Starts the game on an events file of its own and checks when the library offers its stories tab,
 * what the page behind it lists and which book a card opens. The fixture writes five records and
 * restarts; a test then marks some as completed, opens the library and compares the tabs or the
 * cards. Books are completed before the window is opened, and one test closes and reopens it to
 * see the tab appear.
 */
#include <fmt/format.h>

#include "catalogue/collections/levels_collection_data.h"
#include "core/commands/command_executor.h"
#include "defs/liveops/story_book_offer_event_def.h"
#include "engine/host/screen.h"
#include "library/levels_feed_window.h"
#include "library/show_levels_feed_window_command.h"
#include "library/stories/levels_stories_page.h"
#include "liveops/story_books/story_book_window.h"
#include "model/liveops/events_data.h"
#include "runtime/types/describe.h"
#include "support/main_screen_test.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;

/// Some other offer made from the story book, which the stories never list.
struct DerivedStoryBookOfferEventDef final : StoryBookOfferEventDef {};
// The description makes the kind known by name, so that "$Type" in the events file can create it.
DESCRIBE(DerivedStoryBookOfferEventDef, StoryBookOfferEventDef) {}

// Doubled braces come out of the format as single ones. The chapters go in as ready JSON between
// the array's brackets, so several must already be joined by commas.
std::string Book(const std::string& id, const std::string& type, const std::string& chapters) {
    return fmt::format(R"({{"Id": "{}", "GroupId": "Default", "Schedule": {{"$Type": "ForeverScheduleDef"}},
        "Event": {{"$Type": "{}", "ProductId": "offer_spring_fair", "WidgetId": "StoryBook",
                   "TitleKey": "ui.story_book.1.title", "Chapters": [{}]}}}})",
                       id, type, chapters);
}

// The first chapter has no product. The albums' order here is the order in which a card names
// them.
constexpr char Chapters[] = R"({"LevelsCollectionSetId": "Garden"},
    {"ProductId": "offer_spring_fair", "LevelsCollectionSetId": "Woodland"},
    {"ProductId": "offer_weekend_chest", "LevelsCollectionSetId": "Teatime"})";

/// In definition order: a book, a kind made from it, a record without an event, a book still to be read, and a short
/// book whose second chapter names no album.
class StoriesPageTest : public MainScreenTest {
protected:
    StoriesPageTest() {
        Screen::SetSize({1080, 1920});
        WriteContent("Defs/Events.json", R"({"Groups": {"Default": {"$Type": "DefaultEventGroupDef"}}, "Records": [)" +
                                             Book("Fair", "StoryBookOfferEventDef", Chapters) + "," +
                                             Book("Derived", "DerivedStoryBookOfferEventDef", Chapters) + "," +
                                             R"({"Id": "Bare", "GroupId": "Default",
                                                 "Schedule": {"$Type": "ForeverScheduleDef"}},)" +
                                             Book("Unread", "StoryBookOfferEventDef", Chapters) + "," +
                                             Book("Short", "StoryBookOfferEventDef",
                                                  R"({"LevelsCollectionSetId": "Woodland"},
                                                     {"ProductId": "offer_weekend_chest",
                                                      "LevelsCollectionSetId": "NoSuchAlbum"})") +
                                             "]}");
        // The definitions are read at the start, so the file must be written before this restart
        // to take effect.
        Restart();
    }

    // Writes the history directly, so an id may be listed twice or out of definition order, which
    // the page test uses.
    static void Complete(const std::vector<std::string>& ids) {
        for (const std::string& id : ids)
            Resolve<EventsData>()->CompletedEvents.push_back(id);
    }
    static Ref<LevelsFeedWindow> Library() { return Resolve<WindowManager>()->GetWindow<LevelsFeedWindow>(); }
    void Open() {
        Await(Resolve<CommandExecutor>()->ExecuteAsync<ShowLevelsFeedWindowCommand>());
        RunSeconds(0.6);
    }
    static std::vector<LevelsFeedWindowTabType> Tabs() {
        std::vector<LevelsFeedWindowTabType> types;
        for (const Ref<LevelsFeedWindowBaseTabItem>& tab : *Library()->Tabs)
            types.push_back(tab->TabType);
        return types;
    }
    /// Each card as the ids of its albums, "-" for one that is missing.
    static std::vector<std::string> Cards(const LevelsStoriesPage& page) {
        std::vector<std::string> cards;
        for (const Ref<StoryBookSetItem>& item : *page.Collections) {
            // A missing album stays in the card's data as a null entry, so the later ones keep
            // their places: the short book reads "Woodland -", not "Woodland".
            std::string albums;
            for (const Ref<LevelsCollectionSetData>& album : item->Data)
                albums += (albums.empty() ? "" : " ") + (album ? album->Id : "-");
            cards.push_back(albums);
        }
        return cards;
    }
};

TEST_F(StoriesPageTest, TheStoriesTabComesOnlyOnceABookIsCompletedAndCountsNothing) {
    using enum LevelsFeedWindowTabType;
    // Both ids are in the history and in the definitions, but one is of a derived kind and the
    // other has no event, so neither counts as a book.
    Complete({"Derived", "Bare"});
    Open();
    EXPECT_THAT(Tabs(), ElementsAre(LevelsFeed, CollectionsFeed, LevelsInProgressFeed))
        << "nothing the page would list, so no tab for it";
    // The old window has to be gone before the command runs again, so that a new one builds its
    // tabs from the changed history.
    Await(Library()->DestroyAsync());
    RunFrames(2);

    Complete({"Fair"});
    Open();
    EXPECT_THAT(Tabs(), ElementsAre(LevelsFeed, CollectionsFeed, StoriesFeed, LevelsInProgressFeed));
    const Ref<LevelsFeedWindowBaseTabItem> stories = Library()->Tabs->At(2);
    stories->OnClick();
    RunSeconds(0.6);
    EXPECT_TRUE(stories->IsEnabledProperty->GetValue());
    // Asked to count again with a completed book on its page, the tab still reports 0.
    stories->UpdateNotifications();
    EXPECT_EQ(stories->NotificationsCountProperty->GetValue(), 0);
    EXPECT_EQ(Library()->PageNameProperty->GetValue(), "ui.LevelsFeedTab.StoriesFeed");
}

TEST_F(StoriesPageTest, ThePageListsTheCompletedBooksInDefinitionOrderAndATapOpensTheBook) {
    // Fair stands before Short in the definitions, so it comes first although Short was completed
    // first. The second Short adds no card, and Unread, which is not in the list, has none.
    Complete({"Short", "Bare", "Derived", "Fair", "Short"});
    Open();
    Library()->SelectTab(LevelsFeedWindowTabType::StoriesFeed);
    RunSeconds(0.6);
    const Ref<LevelsStoriesPage> page = Library()->GetPage<LevelsStoriesPage>();
    ASSERT_TRUE(page);
    EXPECT_THAT(Cards(*page), ElementsAre("Garden Woodland Teatime", "Woodland -"))
        << "not in the order of completion, once each, and neither the derived kind nor the bare record";

    const Ref<StoryBookSetItem> shortBook = page->Collections->At(1);
    // The card takes its name from the album of the first chapter, not from the event's title key.
    EXPECT_EQ(shortBook->Name(), "ui.collection.Woodland");
    EXPECT_FALSE(shortBook->CoverTexture(1)) << "the missing album leaves its cover empty";
    EXPECT_FALSE(shortBook->CoverTexture(2)) << "so does the chapter the book lacks";

    page->Collections->At(0)->OnClick();
    RunSeconds(1);
    const Ref<StoryBookWindow> book = Resolve<WindowManager>()->GetWindow<StoryBookWindow>();
    ASSERT_TRUE(book);
    EXPECT_TRUE(book->IsActive());
    EXPECT_EQ(book->Def()->WidgetId, "StoryBook");
    // Fair and Unread have the same widget and chapters, so the widget id above cannot tell them
    // apart; comparing with the event of Fair's own record does.
    EXPECT_EQ(book->Def(), Resolve<EventsData>()->Def()->GetRecord("Fair")->Event);
    EXPECT_FALSE(book->EventData()) << "a completed book no longer runs";
}

} // namespace
} // namespace TansyBrook
