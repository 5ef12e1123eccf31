/*
 * Checks the ways that lead into a story book: coming back from a picture, clicking its widget,
 * and the tutorial's actions, which also open the dashboard and the library. Two books with the
 * same chapters run at once, so a test can see which of them is chosen. The popup counter of each
 * tells whether it was shown. Tutorial actions run inside a small state machine whose move to
 * "Done" signals that the action has finished.
 */
#include <fmt/format.h>

#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/pictures/levels_data.h"
#include "catalogue/pictures/lobby_data.h"
#include "catalogue/pictures/playing_level_data.h"
#include "defs/ab_tests/ab_tests_data.h"
#include "defs/records/widgets_def.h"
#include "engine/graphs/state_machine.h"
#include "library/levels_feed_window.h"
#include "library/roulette_page.h"
#include "liveops/events/events_controller.h"
#include "liveops/story_books/story_book_tasks.h"
#include "liveops/story_books/story_book_widget.h"
#include "liveops/story_books/story_book_window.h"
#include "model/liveops/events_data.h"
#include "model/liveops/offer_event_data.h"
#include "quests/dashboard/dashboard_window.h"
#include "support/pictures.h"
#include "support/sent_events.h"
#include "support/store_test.h"

namespace TansyBrook {
namespace {

using testing::HasSubstr;

// The id ties a widget to its book through the event's WidgetId: "StoryBook" matches both books
// below, "Elsewhere" neither.
Ref<WidgetDef> Widget(std::string id) {
    const auto widget = New<WidgetDef>();
    widget->WidgetType = WidgetType::StoryBook;
    widget->WidgetId = std::move(id);
    return widget;
}

// The text goes through fmt, so the JSON's own braces are doubled and the single pair in "Id"
// takes the id. The two books differ in nothing else.
std::string Book(const std::string& id) {
    return fmt::format(R"({{"Id": "{}", "GroupId": "Default", "Schedule": {{"$Type": "FixedTimeScheduleDef",
        "Duration": 3600}}, "Placements": ["Meta"], "Event": {{"$Type": "StoryBookOfferEventDef",
        "ProductId": "offer_spring_fair", "WidgetId": "StoryBook", "TitleKey": "ui.story_book.1.title",
        "Chapters": [{{"LevelsCollectionSetId": "Garden"}},
            {{"ProductId": "offer_spring_fair", "LevelsCollectionSetId": "Woodland"}},
            {{"ProductId": "offer_weekend_chest", "LevelsCollectionSetId": "Teatime"}}]}}}})",
                       id);
}

/// Two running books with the same chapters; nothing else runs.
class StoryBookWaysTest : public StoreTest {
protected:
    // "First" is written before "Second", and the tests count on that order when both books fit.
    // The definitions must be in place before the store starts.
    StoryBookWaysTest() {
        WriteContent("Defs/Events.json", R"({"Groups": {"Default": {"$Type": "DefaultEventGroupDef"}}, "Records": [)" +
                                             Book("First") + "," + Book("Second") + "]}");
        StartStore();
        Resolve<IEventsController>()->UpdateEvents();
        TakeSentEvents();
    }
    // Runs before the fixture's destructor, so the graph is let go while the fixture is still
    // whole.
    void TearDown() override { _graph = nullptr; }

    static Ref<OfferEventData> Offer(const std::string& id) {
        return Resolve<EventsData>()->FindEvent(id).As<OfferEventData>();
    }
    static Ref<StoryBookWindow> OpenBook() { return Resolve<WindowManager>()->GetWindow<StoryBookWindow>(); }
    /// Back from a new picture of that album, or of none.
    static void PlayedIn(const std::string& albumId) {
        // The id comes from the catalogue's size, which grows by one with each call: with 40
        // pictures the new one is "picture40" and the next "picture41". Repeated calls in a test
        // therefore do not clash.
        const auto catalogue = Resolve<LevelsData>();
        const std::string id = "picture" + std::to_string(catalogue->Levels().size());
        catalogue->Add(catalogue->Levels().size(), TestPictures::Def(id), TestPictures::File({2, 2}));
        const Ref<LevelData> level = catalogue->GetLevel(id);
        if (!albumId.empty())
            Resolve<LevelsCollectionData>()->GetCollection(albumId)->CurrentLevels->Add(level);
        Resolve<LobbyData>()->SetLastPlayedLevel(level);
    }
    // The extra half second gives a book time to appear, so finding no window afterwards means
    // that none was opened.
    void RunAfterPicture() {
        Await(RootContainer().Create<TryAutoShowStoryBookAfterCoreTask>()->RunAsync({}, {}));
        RunSeconds(0.5);
    }
    void Close(const Ref<Window>& window) {
        Await(window->DestroyAsync());
        RunFrames(2);
    }
    // Puts the action into the state "Step", which moves to "Done" on the event "Met". An action
    // given "Met" as its FinishEvent thus shows its end in ActiveStateName(). The graph of an
    // earlier call is destroyed first, and one frame lets the new one begin.
    Ref<StateMachine> Play(const std::string& action) {
        if (_graph)
            _graph->Destroy();
        _graph = Instantiate(fmt::format(R"({{"StateMachine": {{"States": {{
            "Step": {{"Actions": [{}], "Transitions": {{"Met": "Done"}}}}, "Done": {{}}}}}},
            "StateMachineAutoInjector": {{}}}})",
                                         action));
        RunFrames(1);
        return _graph->GetComponent<StateMachine>();
    }

    // Keeps the latest graph alive between calls, since the state machine that Play() returns is a
    // component of it.
    Ref<SceneObject> _graph;
};

// Both books contain "Woodland", so the counters 1 and 0 show that the search stops at the first
// match and does not touch the second book.
TEST_F(StoryBookWaysTest, BackFromAChapterOfARunningBookShowsTheFirstSuchBookOnce) {
    PlayedIn("Woodland");
    RunAfterPicture();
    const Ref<StoryBookWindow> window = OpenBook();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->EventData(), Offer("First"));
    EXPECT_EQ(Offer("First")->PopupCounter(), 1);
    EXPECT_EQ(Offer("Second")->PopupCounter(), 0);
    Close(window);
    EXPECT_THAT(TakeSentEvents("OfferView").at(0), HasSubstr("purchase_placement=QuitCore"));
}

TEST_F(StoryBookWaysTest, BackFromAPictureOfNoRunningBookShowsNothing) {
    struct Case {
        const char* Album;
        bool BooksRun;
    };
    // The cases are a picture in no album, one in an album that neither book has, and one that
    // would fit if the books still ran. The last expires both books for good, so it has to stay at
    // the end.
    for (const Case& c : {Case{"", true}, Case{"Starter", true}, Case{"Woodland", false}}) {
        if (!c.BooksRun) {
            Resolve<IEventsController>()->ExpireEvent("First");
            Resolve<IEventsController>()->ExpireEvent("Second");
        }
        PlayedIn(c.Album);
        RunAfterPicture();
        EXPECT_FALSE(OpenBook()) << c.Album;
    }
    Resolve<LobbyData>()->SetLastPlayedLevel(nullptr);
    RunAfterPicture();
    EXPECT_FALSE(OpenBook()) << "no picture played yet";
}

TEST_F(StoryBookWaysTest, APictureStartedEarlierInTheQueueIsNotCoveredByTheBook) {
    PlayedIn("Woodland");
    // A current colouring means that another picture is already being played. The book must then
    // hold back, and its popup counter must not be used up.
    Resolve<LobbyData>()->CurrentColoring = New<PlayingLevelData>();
    RunAfterPicture();
    EXPECT_FALSE(OpenBook());
    EXPECT_EQ(Offer("First")->PopupCounter(), 0);
    Resolve<LobbyData>()->CurrentColoring = nullptr;
}

TEST_F(StoryBookWaysTest, TheWidgetFollowsItsBooksEndAndOpensItUntilItIsCompleted) {
    auto widget = RootContainer().Create<StoryBookWidget>(Widget("StoryBook"));
    EXPECT_TRUE(widget->IsEnabledProperty->GetValue());
    EXPECT_EQ(widget->EndTimeProperty->GetValue(), Offer("First")->EndTime());
    EXPECT_TRUE(widget->ShowTimerProperty->GetValue());
    // The widget is not rebuilt here; it has to take over the new end time by itself, and 0 hides
    // the timer.
    Resolve<IEventsController>()->RemoveEndTimeSchedule("First");
    EXPECT_EQ(widget->EndTimeProperty->GetValue(), 0);
    EXPECT_FALSE(widget->ShowTimerProperty->GetValue()) << "a bought book no longer runs out";

    widget->OnClick();
    RunSeconds(0.5);
    ASSERT_TRUE(OpenBook());
    EXPECT_EQ(Offer("First")->PopupCounter(), 1);
    Close(OpenBook());
    EXPECT_THAT(TakeSentEvents("OfferView").at(0), HasSubstr("open_type=Manual"));

    // Set by hand while the event itself still runs, so it is the completed list alone that stops
    // the click.
    Resolve<EventsData>()->CompletedEvents.push_back("First");
    widget->OnClick();
    RunSeconds(0.5);
    EXPECT_FALSE(OpenBook()) << "a completed book opens nothing";

    auto other = RootContainer().Create<StoryBookWidget>(Widget("Elsewhere"));
    EXPECT_FALSE(other->IsEnabledProperty->GetValue());
    // Without a book the end time is -1, which keeps this case apart from 0, a book that has no
    // end.
    EXPECT_EQ(other->EndTimeProperty->GetValue(), -1);
    widget->Dispose();
    other->Dispose();
}

// Opens the book through one action and reveals its chapters through another, then tries the first
// again with both books expired.
TEST_F(StoryBookWaysTest, TheTutorialOpensTheBookInItsModeOrFinishesAtOnceWithoutOne) {
    const Ref<StateMachine> fsm = Play(R"({"$Type": "OpenStoryBookWindowWithTutorialAction", "FinishEvent": "Met"})");
    RunUntil([&] { return fsm->ActiveStateName() == "Done"; });
    const Ref<StoryBookWindow> window = OpenBook();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->ShowCloseProperty->GetValue());
    EXPECT_EQ(Offer("First")->PopupCounter(), 1);
    // Play() destroys the graph that opened the book, but the window stays open for this action to
    // find.
    const Ref<StateMachine> reveal = Play(R"({"$Type": "ShowStoryBookWindowChaptersAction"})");
    RunSeconds(1);
    EXPECT_TRUE(window->PlayShowTopAnimationProperty->GetValue());
    Close(window);

    Resolve<IEventsController>()->ExpireEvent("First");
    Resolve<IEventsController>()->ExpireEvent("Second");
    const Ref<StateMachine> alone = Play(R"({"$Type": "OpenStoryBookWindowWithTutorialAction", "FinishEvent": "Met"})");
    // Checked without RunUntil: with no book to show, the action has to finish within the single
    // frame that Play() runs.
    EXPECT_EQ(alone->ActiveStateName(), "Done") << "no book to wait for";
    RunSeconds(0.5);
    EXPECT_FALSE(OpenBook());
}

TEST_F(StoryBookWaysTest, TheTutorialOpensTheDashboardAndTheLibraryAndLeadsOn) {
    const Ref<StateMachine> dashboard = Play(R"({"$Type": "OpenDashboardWindowAction", "FinishEvent": "Met"})");
    // The action finishes some frames later, so the state is polled before the window is looked
    // for.
    RunUntil([&] { return dashboard->ActiveStateName() == "Done"; });
    ASSERT_TRUE(Resolve<WindowManager>()->GetWindow<DashboardWindow>());
    Close(Resolve<WindowManager>()->GetWindow<DashboardWindow>());

    const Ref<StateMachine> library = Play(R"({"$Type": "OpenLevelsFeedWindowAction", "FinishEvent": "Met"})");
    RunUntil([&] { return library->ActiveStateName() == "Done"; });
    const Ref<LevelsFeedWindow> window = Resolve<WindowManager>()->GetWindow<LevelsFeedWindow>();
    ASSERT_TRUE(window);
    // "Done" must not come before the library is active, as the tutorial's next step builds on it.
    EXPECT_TRUE(window->IsActive());
}

TEST_F(StoryBookWaysTest, TheTutorialSlidesTheRoulettesOfferIntoTheLibrary) {
    // The group is chosen before the library is opened, so that the window comes up with the
    // roulette's page.
    Resolve<AbTestsData>()->SetGroupIdx("020_EnergyRoulette", 1);
    const Ref<StateMachine> library = Play(R"({"$Type": "OpenLevelsFeedWindowAction", "FinishEvent": "Met"})");
    RunUntil([&] { return library->ActiveStateName() == "Done"; });
    const Ref<LevelsFeedWindow> window = Resolve<WindowManager>()->GetWindow<LevelsFeedWindow>();
    ASSERT_TRUE(window);
    const Ref<DefaultCollectionSetRoulettePage> roulette = window->GetPage<DefaultCollectionSetRoulettePage>();
    ASSERT_TRUE(roulette);
    // The slide has to be under way by the time the action reports its end; no further frames are
    // run before this check.
    EXPECT_TRUE(roulette->PlaySlideAnimationProperty->GetValue());
    EXPECT_TRUE(window->IsActive());
}

} // namespace
} // namespace TansyBrook
