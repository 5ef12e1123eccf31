/*
 * Runs a three-chapter story book through a test store, from its first opening to its completion.
 * The fixture writes the event definitions, starts the services and then opens the book's window,
 * and the tests judge it by row locks, window properties, album ownership and the analytics sent.
 * Album ownership and picture progress are the shared state behind the window; tests set them
 * directly or reach them by unlock clicks and purchases. Sent events gather until they are taken,
 * so a test drains them before the step it wants to check.
 */
#include <gmock/gmock.h>

#include "analytics/events/offer_events.h"
#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/pictures/levels_data.h"
#include "catalogue/pictures/load_paintings_task.h"
#include "catalogue/pictures/lobby_data.h"
#include "defs/liveops/story_book_offer_event_def.h"
#include "drive/pointer.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "level/start/start_game_window.h"
#include "liveops/events/events_controller.h"
#include "liveops/story_books/story_book_window.h"
#include "model/liveops/events_data.h"
#include "model/liveops/offer_event_data.h"
#include "support/sent_events.h"
#include "support/services_test.h"
#include "support/store_test.h"
#include "ui/flow/tween_target.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The JSON below spells the same id out again, in the record and in its restriction. If they drift
// apart, Def() finds no record and returns null.
constexpr char BookId[] = "StoryBook1OfferEvent";

/// The shipped book, running from the first start for `duration` seconds; a negative one runs for ever.
std::string Events(int duration) {
    // Events(600) yields a fixed schedule with "Duration": 600, while Events(-1) yields the
    // endless one with no duration at all. Zero counts as a fixed duration.
    const std::string schedule =
        duration < 0 ? R"({"$Type": "ForeverScheduleDef"})"
                     : R"({"$Type": "FixedTimeScheduleDef", "Duration": )" + std::to_string(duration) + "}";
    // The first chapter has no ProductId, and its row is expected to be free; the other two each
    // name a product. The book's own ProductId repeats that of the second chapter.
    return R"({"Groups": {"Default": {"$Type": "DefaultEventGroupDef"}},
        "Records": [{"Id": "StoryBook1OfferEvent", "GroupId": "Default", "Schedule": )" +
           schedule + R"(, "Placements": ["Meta"],
            "Restriction": [{"$Type": "EventNeverStartedRestrictionDef", "EventId": "StoryBook1OfferEvent"}],
            "IgnoreRestrictionWhenActive": true,
            "Event": {"$Type": "StoryBookOfferEventDef", "AnalyticsId": "bramble_fair",
                "ProductId": "story_book_1_chapter_2", "PopupPeriod": 1, "PopupMaxCount": 3,
                "TitleKey": "ui.story_book.1.title",
                "Chapters": [{"LevelsCollectionSetId": "StoryBook1Chapter1"},
                             {"ProductId": "story_book_1_chapter_2", "LevelsCollectionSetId": "StoryBook1Chapter2"},
                             {"ProductId": "story_book_1_chapter_3", "LevelsCollectionSetId": "StoryBook1Chapter3"}]}}]})";
}

using StoryPicturesEventTest = ServicesTest;

TEST_F(StoryPicturesEventTest, SendsTheStepTextAndThePackByName) {
    using Step = StoryPicturesEvent::Step;
    using Pack = StoryPicturesEvent::Pack;
    struct Case {
        Step Step;
        int Slot;
        std::string Text;
    };
    // The slot matters just to the two slot steps, where it takes the place of N: Slot_N_start
    // with 3 gives "Slot_3_start", and 0 is printed like any other number. The other steps are
    // passed -1, which must not show up in their text.
    for (const Case& c :
         {Case{Step::Activation_by_calendar, -1, "01_Activation_by_calendar"},
          Case{Step::Activation_by_player, -1, "02_Activation_by_player"},
          Case{Step::Click_buy_pack, -1, "03_Click_buy_pack"}, Case{Step::Pack_purchased, -1, "04_Pack_purchased"},
          Case{Step::Gift_pack_activated, -1, "05_Gift_pack_activated"},
          Case{Step::Stories_tab_activated, -1, "06_Stories_tab_activated"},
          Case{Step::Stories_button_click, -1, "07_Stories_button_click"}, Case{Step::Album_view, -1, "08_Album_view"},
          Case{Step::Slot_N_start, 3, "Slot_3_start"}, Case{Step::Slot_N_end, 0, "Slot_0_end"}})
        EXPECT_EQ(StoryPicturesEvent::ConvertStep(c.Step, c.Slot), c.Text);

    // The slot has no parameter of its own. The 5 is seen only inside step_id, as "Slot_5_start".
    const EventParameters parameters =
        New<StoryPicturesEvent>("bramble_fair", Step::Slot_N_start, Pack::free_bonus, 5, "story_book_1_05")
            ->OwnParameters();
    // Copied into plain pairs so that one ElementsAre checks keys, values and their order
    // together. A parameter without a value would show as an empty string.
    std::vector<std::pair<std::string, std::string>> sent;
    for (const EventParameter& parameter : parameters)
        sent.emplace_back(parameter.Key, parameter.Value.value_or(""));
    EXPECT_THAT(sent,
                ElementsAre(std::pair("story_id", "bramble_fair"), std::pair("step_id", "Slot_5_start"),
                            std::pair("pack_type", "free_bonus"), std::pair("current_level_name", "story_book_1_05")));

    // Building such an event must still succeed, because New stands outside EXPECT_THROW; the
    // refusal comes when the parameters are asked for. The 11 is cast to cover a number that is
    // not among the steps listed above.
    for (const Step step : {Step::Unknown, static_cast<Step>(11)}) {
        const Ref<StoryPicturesEvent> event = New<StoryPicturesEvent>("bramble_fair", step, Pack::trial);
        EXPECT_THROW(event->OwnParameters(), std::logic_error);
    }
    // EXPECT_THROW does not look at the message, so the exception is caught by hand to compare its
    // text.
    try {
        StoryPicturesEvent::ConvertStep(Step::Unknown, -1);
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Unknown Step [Unknown]");
    }
}

/// Notes, as the window answers, whether its book is completed by then.
Task<> NoteCompletionOnAnswer(Ref<StoryBookWindow> window, Ref<EventsData> events, Ref<Property<bool>> completed) {
    // The coroutine is suspended here until the window answers, and its parameters are taken by
    // value so that they live in its frame meanwhile. Counting to exactly 1 also rejects a book
    // noted as completed twice.
    co_await window->UntilResult();
    completed->SetValue(std::ranges::count(events->CompletedEvents, BookId) == 1);
}

// Starts the services with one running book and offers shortcuts to its parts. The static helpers
// resolve their data at every call, so they still give the current objects after a test has called
// Start() again.
class StoryBookTest : public StoreTest {
protected:
    // The definitions have to be written before Start() brings up the services that read them. The
    // default 600 seconds outlast the short runs of most tests; the purchase test runs 700 seconds
    // to get past them.
    explicit StoryBookTest(int duration = 600) {
        WriteContent("Defs/Events.json", Events(duration));
        Start();
    }

    // Also called in the middle of a test to play the next launch of the game. Events sent while
    // starting are thrown away last, so a test sees just what its own steps send.
    void Start() {
        StartStore();
        Await(RootContainer().Create<LoadPaintingsTask>()->RunAsync({}, {}));
        Resolve<IEventsController>()->UpdateEvents();
        TakeSentEvents();
    }
    // Gives null once the book is completed, which tests use to ask whether it is still there.
    static Ref<OfferEventData> Book() {
        const Ref<IEventData> event = Resolve<EventsData>()->FindEvent(BookId);
        return event.As<OfferEventData>();
    }
    // Searches the definition records and not the running events, so a window can still be opened
    // for a book that has already been completed.
    static Ref<StoryBookOfferEventDef> Def() {
        for (const Ref<EventRecordDef>& record : Resolve<EventsData>()->Def()->Records) {
            if (record->Id == BookId)
                return record->Event.As<StoryBookOfferEventDef>();
        }
        return nullptr;
    }
    // Chapters are numbered from 1 here, while the pictures in the list and the window's rows
    // count from 0: Chapter(1)[1] is the second picture of the first chapter.
    static const LevelList& Chapter(int number) {
        return Resolve<LevelsData>()->GetLevelsWithTag("StoryBook1Chapter" + std::to_string(number));
    }
    // The album's id is the same text as the tag of its pictures, so Album(2) and Chapter(2) both
    // go by "StoryBook1Chapter2".
    static Ref<LevelsCollectionSetData> Album(int number) {
        return Resolve<LevelsCollectionData>()->GetCollection("StoryBook1Chapter" + std::to_string(number));
    }
    // Paints from the front of the chapter: Finish(1, 2) completes pictures 0 and 1 and leaves the
    // rest as they were. The count must not exceed the chapter's pictures, four in this book, as
    // the index is not checked.
    static void Finish(int chapter, int pictures) {
        for (int i = 0; i < pictures; ++i)
            Chapter(chapter)[i]->SetProgressState(ProgressStateType::Completed);
    }
    // The context says where the window is opened from, and several tests depend on it: "QuitCore"
    // settles a picture started earlier, and "LevelsFeed" shows a completed book. The half second
    // lets the opening settle, and the caller has to destroy the window.
    Ref<StoryBookWindow> Open(std::string context = "Widget") {
        const auto window = Resolve<IWindowsService>()->GetScreen<StoryBookWindow>(Def(), false, std::move(context));
        Await(window->CreateAndActivateAsync());
        RunSeconds(0.5);
        return window;
    }
    // Reading takes the events away, so a second call reports just what was sent in between. The
    // checks for an empty list rest on this.
    static std::vector<std::string> Steps() { return TakeSentValues("StoryPictures", "step_id"); }
    static std::vector<std::string> Packs() { return TakeSentValues("StoryPictures", "pack_type"); }
    // Diverted input is the sign that the store's sheet is up; tapping earlier would miss it. The
    // sheet is looked for in the scene's last root, and the frames afterwards let the answer reach
    // the game.
    void AnswerSheet(const std::string& button) {
        RunUntil([] { return Input::IsDiverted(); });
        Pointer::Tap(Scene::Current().Roots().back()->Find(button));
        RunFrames(3);
    }
    /// Each row's lock, its unlock button's, and its tiles' locks, as "L u ##.." with '#' locked and '.' open.
    static std::vector<std::string> Locks(const StoryBookWindow& window) {
        // The lock and the button are read separately, so a row can be open and still show 'u'.
        // With the first chapter owned and nothing painted, its row reads "- u .###".
        std::vector<std::string> rows;
        for (const Ref<StoryBookChapterItem>& row : window.Chapters->Items()) {
            std::string text = row->IsLockedProperty->GetValue() ? "L" : "-";
            text += row->IsUnlockAvailableProperty->GetValue() ? " u " : " - ";
            for (const Ref<StoryBookLevelItem>& tile : row->Levels->Items())
                text += tile->IsLocked() ? '#' : '.';
            rows.push_back(text);
        }
        return rows;
    }
};

// Two gates are checked apart. A row's unlock becomes available when the chapter before it is
// owned, painted or not. A tile opens when its own chapter is owned and the painting has come as
// far as it, and for a chapter's first tile that means the whole chapter before.
TEST_F(StoryBookTest, AChapterOpensAfterTheOneBeforeAndItsFirstPictureAfterTheirLastPictures) {
    struct Case {
        std::string Name;
        std::vector<int> Owned;
        std::vector<std::pair<int, int>> Finished;
        std::vector<std::string> Locks;
    };
    // A painted tile and the next one to paint both read '.'. With {1, 2} finished, two painted
    // tiles and the third make "...#"; with three finished the row is already "....".
    const std::vector<Case> cases = {
        {"nothing", {}, {}, {"L u ####", "L - ####", "L - ####"}},
        {"the first chapter", {1}, {}, {"- u .###", "L u ####", "L - ####"}},
        {"two of its pictures", {1}, {{1, 2}}, {"- u ...#", "L u ####", "L - ####"}},
        // Bought, the second chapter still waits for the first chapter's last picture, even with its own painted.
        {"the second chapter", {1, 2}, {{1, 3}, {2, 2}}, {"- u ....", "- u ####", "L u ####"}},
        {"the first chapter painted", {1, 2}, {{1, 4}}, {"- u ....", "- u .###", "L u ####"}},
        {"all but the last picture", {1, 2, 3}, {{1, 4}, {2, 4}, {3, 3}}, {"- u ....", "- u ....", "- u ...."}},
    };
    for (const Case& c : cases) {
        // The cases share one set of services, so ownership and progress are put back for all
        // three chapters first. Finish() just adds painted pictures and could not undo those of
        // the case before.
        Resolve<LevelsCollectionData>()->Reset();
        for (const int chapter : {1, 2, 3}) {
            Album(chapter)->SetIsOwned(std::ranges::find(c.Owned, chapter) != c.Owned.end());
            for (const Ref<LevelData>& level : Chapter(chapter))
                level->SetProgressState(ProgressStateType::New);
        }
        for (const auto& [chapter, pictures] : c.Finished)
            Finish(chapter, pictures);
        // Opened after the state is in place and destroyed before the next case, so that the locks
        // are read from newly built rows.
        const Ref<StoryBookWindow> window = Open();
        EXPECT_EQ(Locks(*window), c.Locks) << c.Name;
        // This holds for the last case too: eleven of the twelve pictures are painted there, and
        // one missing picture is enough to keep the running look.
        EXPECT_EQ(window->Path(), StoryBookWindow::RunningTemplate) << c.Name;
        Await(window->DestroyAsync());
    }
    TakeSentEvents();
}

// With the three chapters owned from the start, painting alone decides where the list goes.
TEST_F(StoryBookTest, TheListComesToTheChapterWithTheNextPictureToPaint) {
    for (const int chapter : {1, 2, 3})
        Album(chapter)->SetIsOwned(true);
    // Progress adds up over the two rounds. With 1 nothing is painted yet; with 3 the first two
    // chapters are finished, which leaves the third as the place to go on.
    for (const int current : {1, 3}) {
        for (int chapter = 1; chapter < current; ++chapter)
            Finish(chapter, 4);
        const Ref<StoryBookWindow> window = Open();
        // Target names count rows from 1 and Chapters->At() from 0, so "StoryBook/Chapters/3" and
        // At(2) must be the same scene object.
        const Ref<SceneObject> row = TweenTarget::Get(fmt::format("StoryBook/Chapters/{}", current));
        ASSERT_TRUE(row) << current;
        EXPECT_EQ(Ref(window->ScrollItemProperty->GetValue()), row) << current;
        EXPECT_EQ(row, Ref(window->Chapters->At(current - 1)->SceneObject())) << current;
        Await(window->DestroyAsync());
    }
    TakeSentEvents();
}

TEST_F(StoryBookTest, TheFirstChapterOpensForFreeAndTheRowsNumberAndPriceTheChapters) {
    Ref<StoryBookWindow> window = Open();
    ASSERT_EQ(window->Chapters->Count(), 3);
    Ref<StoryBookChapterItem> first = window->Chapters->At(0);
    Ref<StoryBookChapterItem> second = window->Chapters->At(1);
    EXPECT_TRUE(first->IsFree);
    EXPECT_EQ(first->Cost, "");
    EXPECT_FALSE(second->IsFree);
    // A non-breaking space stands between the currency sign and the amount, so an ordinary space
    // would not match.
    EXPECT_EQ(second->Cost, "$\u00A01.99");
    // Pictures are numbered from 1 through the whole book. Four belong to the first chapter, so
    // the second one begins at 5.
    EXPECT_EQ(second->Levels->At(0)->LevelIndex, 5);
    EXPECT_TRUE(window->Chapters->At(2)->IsLast);
    EXPECT_TRUE(window->ShowTimerProperty->GetValue());
    EXPECT_EQ(window->EndTimeProperty->GetValue(), Book()->EndTime());

    // No store sheet has to be answered for the free chapter; a few frames after the click it is
    // owned. The pack is "trial" as long as no paid chapter is.
    first->OnUnlockClick();
    RunFrames(3);
    EXPECT_TRUE(Album(1)->IsOwned());
    EXPECT_FALSE(Album(2)->IsOwned());
    EXPECT_THAT(TakeSentEvents("StoryPictures"),
                ElementsAre(HasSubstr("step_id=02_Activation_by_player pack_type=trial")));
    // Unlocked while the window is open, the row plays its unlock and opens its first picture.
    EXPECT_TRUE(first->PlayUnlockAnimationProperty->GetValue());
    RunSeconds(1);
    EXPECT_FALSE(first->Levels->At(0)->IsLocked());
    EXPECT_TRUE(first->Levels->At(1)->IsLocked());
    // The button's handler can still be called on an owned row, and a second call must not report
    // another activation.
    first->OnUnlockClick();
    RunFrames(3);
    EXPECT_THAT(Steps(), IsEmpty()) << "once only";
    Await(window->DestroyAsync());
    TakeSentEvents();

    // Saved at once: the next start finds the chapter open.
    window = nullptr;
    // The rows and the window belong to the first run, so the test lets go of them before the
    // services are started anew.
    first = second = nullptr;
    Start();
    EXPECT_TRUE(Album(1)->IsOwned());
    window = Open();
    EXPECT_THAT(Locks(*window), ElementsAre("- u .###", "L u ####", "L - ####"));
    Await(window->DestroyAsync());
}

// Follows a successful purchase through the store, the book's end time and the window, and then
// past the moment at which the book would have ended.
TEST_F(StoryBookTest, BuyingAChapterStopsTheBooksTimeAndOpensItOnceTheChapterBeforeIsPainted) {
    const Ref<StoryBookWindow> window = Open();
    ASSERT_GT(Book()->EndTime(), 0);
    // The free chapter is taken first because the second row cannot be unlocked before it. Its
    // events are then dropped, which leaves the purchase steps alone in the check below.
    window->Chapters->At(0)->OnUnlockClick();
    RunSeconds(1);
    TakeSentEvents();
    window->Chapters->At(1)->OnUnlockClick();
    AnswerSheet("Buy");
    RunUntil([] { return static_cast<bool>(Resolve<WindowManager>()->GetWindow<PurchaseSucceedWindow>()); });
    EXPECT_TRUE(Album(2)->IsOwned()) << "the store gives the chapter";
    // An end time of 0 means that the book has no end; the window hides its timer for it.
    EXPECT_EQ(Book()->EndTime(), 0);
    EXPECT_THAT(Steps(), ElementsAre("03_Click_buy_pack", "04_Pack_purchased"));
    Await(Resolve<WindowManager>()->GetWindow<PurchaseSucceedWindow>()->DestroyAsync());
    RunSeconds(1);
    EXPECT_FALSE(window->ShowTimerProperty->GetValue());
    EXPECT_EQ(window->EndTimeProperty->GetValue(), 0);
    EXPECT_TRUE(window->Chapters->At(1)->PlayUnlockAnimationProperty->GetValue());
    // Buying opens the row but not its pictures: none of the first chapter's four is painted, so
    // even the first tile here stays locked.
    EXPECT_TRUE(window->Chapters->At(1)->Levels->At(0)->IsLocked()) << "the first chapter is not painted";
    EXPECT_FALSE(window->IsDestroyed());
    Await(window->DestroyAsync());
    // The view is reported once for the window, and its result is that of the purchase made from
    // it.
    EXPECT_THAT(TakeSentEvents("OfferView"), ElementsAre(HasSubstr("result=Successful")));

    // The book no longer runs out.
    RunSeconds(700);
    Resolve<IEventsController>()->UpdateEvents();
    EXPECT_NE(Book(), nullptr);
}

// Repeats one purchase against each failing store setup. The chapter, the timer and the window
// must be left as they were, and of the two purchase steps just the click is sent.
TEST_F(StoryBookTest, AFailedPurchaseTellsWhyAndLeavesTheChapterLockedAndTheTimeRunning) {
    for (const FailingStore& store : FailingStores) {
        // The steps of Start() are repeated here because the store needs its settings at launch.
        StartStore(store.Settings);
        Await(RootContainer().Create<LoadPaintingsTask>()->RunAsync({}, {}));
        Resolve<IEventsController>()->UpdateEvents();
        // Without the first chapter the second row's unlock would not be available.
        Album(1)->SetIsOwned(true);
        TakeSentEvents();
        Ref<StoryBookWindow> window = Open();
        window->Chapters->At(1)->OnUnlockClick();
        // An empty answer marks a setup that fails with no sheet to tap; waiting for one in
        // AnswerSheet() would be waiting in vain.
        if (!store.SheetAnswer.empty())
            AnswerSheet(store.SheetAnswer);
        RunUntil([] { return static_cast<bool>(FailureNotice()); });
        // Compared in both directions: the no-internet window must appear for the setups marked so
        // and must not for the others.
        EXPECT_EQ(static_cast<bool>(Resolve<WindowManager>()->GetWindow<NoInternetWindow>()), store.IsNoInternet)
            << store.Settings;
        if (store.IsNoInternet)
            EXPECT_EQ(Resolve<WindowManager>()->GetWindow<NoInternetWindow>()->ErrorCode, "SBW");
        TakeErrors();
        Await(FailureNotice()->DestroyAsync());
        RunSeconds(1);
        EXPECT_FALSE(Album(2)->IsOwned()) << store.Settings;
        EXPECT_GT(Book()->EndTime(), 0) << store.Settings;
        EXPECT_TRUE(window->ShowTimerProperty->GetValue()) << store.Settings;
        EXPECT_TRUE(window->Chapters->At(1)->IsLockedProperty->GetValue()) << store.Settings;
        EXPECT_FALSE(window->IsDestroyed()) << store.Settings;
        EXPECT_THAT(Steps(), ElementsAre("03_Click_buy_pack")) << store.Settings;
        Await(window->DestroyAsync());
        EXPECT_THAT(TakeSentEvents("OfferView"), ElementsAre(HasSubstr("result=Failed"))) << store.Settings;
        // Let go before the next round starts the services again.
        window = nullptr;
    }
}

// Covers a paid chapter that is owned while the free one is not. Opening the window then gives the
// free chapter without a click.
TEST_F(StoryBookTest, BoughtBeforeTheFirstChapterIsOpenTheBookOpensItForFree) {
    Album(2)->SetIsOwned(true);
    const Ref<StoryBookWindow> window = Open();
    EXPECT_TRUE(Album(1)->IsOwned());
    EXPECT_THAT(TakeSentEvents("StoryPictures"),
                ElementsAre(HasSubstr("step_id=02_Activation_by_player pack_type=paid")));
    // The second row was set before the first chapter opened, and owned it needs no unlock.
    EXPECT_THAT(Locks(*window), ElementsAre("- u .###", "- - ####", "L u ####"));
    Await(window->DestroyAsync());
    TakeSentEvents();
    // The pack follows the furthest chapter owned: none paid gives "trial", the second "paid", and
    // the third "free_bonus" although the second is owned as well. The first chapter is taken back
    // so that the next opening activates it again and sends an event to read.
    Album(3)->SetIsOwned(true);
    Album(1)->SetIsOwned(false);
    Await(Open()->DestroyAsync());
    EXPECT_THAT(Packs(), ElementsAre("free_bonus")) << "the last chapter owned";
}

// A book of 30 seconds, short enough for a test to run past its end.
class ShortStoryBookTest : public StoryBookTest {
protected:
    ShortStoryBookTest() : StoryBookTest(30) {}
};

TEST_F(ShortStoryBookTest, AnOpenWindowClosesAtTheBooksEnd) {
    const Ref<StoryBookWindow> window = Open();
    // Open() has already run half a second, so this reaches about 28.5 of the 30 seconds, and the
    // two seconds below go just beyond the end.
    RunSeconds(28);
    EXPECT_FALSE(window->IsDestroyed());
    RunSeconds(2);
    EXPECT_TRUE(window->IsDestroyed());
    // Running out counts as an ordinary close, so whoever awaits the window gets an answer and is
    // not left waiting.
    EXPECT_EQ(window->UntilResult().Result(), OfferEventWindowResult::Closed);
}

// The sheet is left unanswered until the book's 30 seconds are over, so the purchase has to finish
// without the window that began it.
TEST_F(ShortStoryBookTest, ABookEndingWhileAChapterIsBoughtStillFinishesThePurchase) {
    Album(1)->SetIsOwned(true);
    Open()->Chapters->At(1)->OnUnlockClick();
    RunSeconds(31);
    EXPECT_FALSE(Resolve<WindowManager>()->GetWindow<StoryBookWindow>()) << "closed at the book's end";
    AnswerSheet("Buy");
    RunUntil([] { return static_cast<bool>(Resolve<WindowManager>()->GetWindow<PurchaseSucceedWindow>()); });
    EXPECT_TRUE(Album(2)->IsOwned());
    Await(Resolve<WindowManager>()->GetWindow<PurchaseSucceedWindow>()->DestroyAsync());
    RunSeconds(1);
    TakeErrors();
    // This update would be the one to drop a book whose time is up. The purchase has set its end
    // to 0, so the book stays.
    Resolve<IEventsController>()->UpdateEvents();
    ASSERT_NE(Book(), nullptr) << "a bought chapter keeps the book";
    EXPECT_EQ(Book()->EndTime(), 0);
}

// The negative duration selects the schedule without an end.
class EndlessStoryBookTest : public StoryBookTest {
protected:
    EndlessStoryBookTest() : StoryBookTest(-1) {}
};

TEST_F(EndlessStoryBookTest, ABookWithoutAnEndShowsNoTimeAndStaysOpen) {
    const Ref<StoryBookWindow> window = Open();
    EXPECT_FALSE(window->ShowTimerProperty->GetValue());
    RunSeconds(120);
    EXPECT_FALSE(window->IsDestroyed());
    Await(window->DestroyAsync());
}

// The final face belongs to the closing that completes the book; a later opening from the stories
// shows the completed face and changes nothing.
TEST_F(StoryBookTest, ThePaintedBookShowsItsFinalFaceAndClosingItCompletesTheBookOnce) {
    for (const int chapter : {1, 2, 3}) {
        Album(chapter)->SetIsOwned(true);
        Finish(chapter, 4);
    }
    Ref<StoryBookWindow> window = Open();
    EXPECT_EQ(window->Path(), StoryBookWindow::FinalTemplate);
    EXPECT_EQ(window->Chapters->At(0)->TemplatePath(), StoryBookChapterItem::CompletedTemplate);
    EXPECT_TRUE(window->Chapters->At(0)->IsCompleted);
    TakeSentEvents();
    const auto completedWhenAnswered = New<Property<bool>>();
    // Begun before the window is destroyed, so that it is already waiting when the answer comes.
    // The task is kept in a variable because the coroutine has to live until then.
    const Task<> answer = NoteCompletionOnAnswer(window, Resolve<EventsData>(), completedWhenAnswered);
    Await(window->DestroyAsync());
    // Completing the book takes it out of the running events, so the window opened below relies on
    // Def() finding the record.
    EXPECT_EQ(Book(), nullptr);
    EXPECT_EQ(std::ranges::count(Resolve<EventsData>()->CompletedEvents, BookId), 1);
    EXPECT_TRUE(completedWhenAnswered->GetValue()) << "whoever waits for the window finds the book completed";
    EXPECT_THAT(Steps(), ElementsAre("06_Stories_tab_activated"));

    // From the stories the book opens done, and closing it completes nothing.
    window = Open("LevelsFeed");
    EXPECT_EQ(window->Path(), StoryBookWindow::CompletedTemplate);
    EXPECT_FALSE(window->ShowTimerProperty->GetValue());
    EXPECT_THAT(Steps(), ElementsAre("08_Album_view"));
    Await(window->DestroyAsync());
    EXPECT_EQ(std::ranges::count(Resolve<EventsData>()->CompletedEvents, BookId), 1);
    EXPECT_THAT(Steps(), IsEmpty());
}

// A started picture is remembered by name beyond the window's life. The next opening compares it
// with what was completed, sends the end if it fits, and forgets the name either way.
TEST_F(StoryBookTest, APictureStartedFromTheBookIsReportedStartedAndThenEndedOnce) {
    Album(1)->SetIsOwned(true);
    // With the first picture painted the second is next, so one test can try both a finished tile
    // and an open one.
    Finish(1, 1);
    const auto startSecond = [this] {
        const Ref<StoryBookWindow> window = Open();
        window->Chapters->At(0)->Levels->At(1)->OnLevelClick();
        RunSeconds(0.5);
        const Ref<StartGameWindow> start = Resolve<WindowManager>()->GetWindow<StartGameWindow>();
        EXPECT_NE(start, nullptr);
        // The start window is already up, so this click must bring neither a second one nor a
        // replacement.
        window->Chapters->At(0)->Levels->At(1)->OnLevelClick();
        RunSeconds(0.5);
        EXPECT_EQ(Resolve<WindowManager>()->GetWindow<StartGameWindow>(), start) << "one start at a time";
        // Started from its window, the picture closes the book.
        start->OnPlayCallback.Raise();
        RunSeconds(0.5);
        EXPECT_TRUE(window->IsDestroyed());
        // The picture is not really played here, so the test removes the start window itself.
        Await(start->DestroyAsync());
    };

    const Ref<StoryBookWindow> window = Open();
    window->Chapters->At(0)->Levels->At(0)->OnLevelClick();
    RunSeconds(0.5);
    EXPECT_EQ(Resolve<WindowManager>()->GetWindow<StartGameWindow>(), nullptr) << "a finished picture";
    Await(window->DestroyAsync());
    TakeSentEvents();

    // Back from the picture unfinished: no end.
    startSecond();
    EXPECT_EQ(StoryBookWindow::StartedLevelName(), "story_book_1_02");
    EXPECT_THAT(Steps(), ElementsAre("Slot_2_start"));
    // Nothing was completed since the start, so this opening sends no end, yet it clears the
    // remembered name.
    Await(Open("QuitCore")->DestroyAsync());
    EXPECT_THAT(Steps(), IsEmpty());
    EXPECT_EQ(StoryBookWindow::StartedLevelName(), "");

    // Finished: its end, once, with the same slot.
    startSecond();
    Finish(1, 2);
    // The picture is now both painted and the last one completed, as it would be on coming back
    // from it. The start event is dropped next, leaving the end to be checked alone.
    Resolve<LobbyData>()->SetLastCompletedLevel(Chapter(1)[1]);
    TakeSentEvents();
    Await(Open("QuitCore")->DestroyAsync());
    EXPECT_THAT(TakeSentEvents("StoryPictures"),
                ElementsAre(HasSubstr("step_id=Slot_2_end pack_type=trial current_level_name=story_book_1_02")));
    // The opening before has used up the remembered name, so the same completed picture is not
    // reported again.
    Await(Open("QuitCore")->DestroyAsync());
    EXPECT_THAT(Steps(), IsEmpty());
}

TEST_F(StoryBookTest, InTheLessonEveryChapterOpensForFreeAndTheTopAndRowsAreRevealed) {
    // Open() is not used because StartTutorial() must run between getting the window and
    // activating it.
    const Ref<StoryBookWindow> window =
        Resolve<IWindowsService>()->GetScreen<StoryBookWindow>(Def(), false, std::string("Tutorial"));
    const int shown = Book()->PopupCounter();
    EXPECT_EQ(window->StartTutorial(), window);
    EXPECT_EQ(Book()->PopupCounter(), shown + 1);
    EXPECT_FALSE(window->ShowCloseProperty->GetValue());
    EXPECT_FALSE(window->ShowTimerProperty->GetValue());
    EXPECT_TRUE(window->PlayHiddenTopAnimationProperty->GetValue());
    // Before the reveal the rows follow the usual rules: with nothing owned, the first alone can
    // be unlocked.
    EXPECT_THAT(Locks(*window), ElementsAre("L u ####", "L - ####", "L - ####"));
    Await(window->CreateAndActivateAsync());
    window->ShowTopAndChapters();
    RunSeconds(1);
    EXPECT_TRUE(window->PlayShowTopAnimationProperty->GetValue());
    for (const Ref<StoryBookChapterItem>& row : window->Chapters->Items())
        EXPECT_TRUE(row->PlayShowAnimationProperty->GetValue());

    // The paid chapter opens for free too, with its first picture.
    window->Chapters->At(1)->OnUnlockClick();
    RunSeconds(1);
    EXPECT_TRUE(Album(2)->IsOwned());
    // A store sheet would divert the input, as AnswerSheet() relies on, so undiverted input shows
    // that none came up.
    EXPECT_FALSE(Input::IsDiverted()) << "no store";
    EXPECT_FALSE(window->Chapters->At(1)->Levels->At(0)->IsLocked());
    EXPECT_THAT(Steps(), ElementsAre("05_Gift_pack_activated"));
    Await(window->DestroyAsync());
    EXPECT_THAT(TakeSentEvents("OfferView"), ElementsAre(HasSubstr("offer_id=StoryBook1OfferEvent")));
}

} // namespace
} // namespace TansyBrook
