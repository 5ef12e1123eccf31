/*
 * Drives the library window on a main screen and checks what its feed shows: which tiles exist, in
 * what order, and what a tap on one opens. A test adds pictures to the catalogue, puts them into
 * the default album either directly or through the collection controller, opens the window and
 * reads the tiles back as one short string. The helpers look the window up anew at each call, so
 * those for the feed and the grid need the window to be open. Frames or seconds are run between
 * steps, because layout, page changes and reveals take time.
 */
#include "catalogue/collections/levels_collection_controller.h"
#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/formats/dynamic_texture.h"
#include "catalogue/pictures/levels_data.h"
#include "core/commands/command_executor.h"
#include "defs/catalogue/levels_collection_def.h"
#include "drive/screen_view.h"
#include "engine/host/screen.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/canvas_group.h"
#include "level/start/start_game_window.h"
#include "library/default_collection_set_page.h"
#include "library/empty_feed_state.h"
#include "library/feed_filter.h"
#include "library/levels_feed_window.h"
#include "library/show_levels_feed_window_command.h"
#include "liveops/subscription/subscription_window.h"
#include "runtime/types/describe.h"
#include "support/main_screen_test.h"
#include "support/pictures.h"
#include "support/sent_events.h"
#include "ui/flow/tween_target.h"
#include "ui/recycled/recycable_grid.h"
#include "ui/sound/sound_on_click.h"

namespace TansyBrook {
namespace {

using enum LevelsFeedFilterType;
using enum LevelsFeedOrderType;

/// A page without a tab that takes its time to leave.
class LingeringLibraryPage final : public LevelsFeedWindowPage {
public:
    // The name goes with the template Templates/Lingering.json, which the test writes before it
    // shows this page.
    explicit LingeringLibraryPage(const Ref<LevelsFeedWindow>& window) : LevelsFeedWindowPage("Lingering", window) {}
    std::string Name() const override { return "ui.common.close"; }

private:
    // The 0.3 seconds leave room for two tab choices while the page is still leaving, and are over
    // well within the second that the test then runs.
    Task<> DeactivateProcess() override { return Delay(0.3); }
};
DESCRIBE(LingeringLibraryPage, LevelsFeedWindowPage) {}

/// The catalogue starts empty.
class LibraryTest : public MainScreenTest {
protected:
    // Set before any window is opened; the item size of 504 in the column test depends on this
    // width of 1080.
    LibraryTest() { Screen::SetSize({1080, 1920}); }

    static Ref<LevelsCollectionSetData> Album() { return Resolve<LevelsCollectionData>()->GetDefaultCollection(); }
    static Ref<LevelsFeedWindow> Library() { return Resolve<WindowManager>()->GetWindow<LevelsFeedWindow>(); }
    static Ref<DefaultCollectionSetPage> Feed() { return Library()->GetPage<DefaultCollectionSetPage>(); }
    static Ref<RecycableGrid> Grid() { return Library()->Node()->GetComponentInChildren<RecycableGrid>(); }

    // Adds the picture at the end of the catalogue only; it belongs to no album until Own or the
    // controller puts it there.
    static Ref<LevelData> Spare(const std::string& id, int cells = 4, std::string file = TestPictures::File({2, 2})) {
        const auto catalogue = Resolve<LevelsData>();
        catalogue->Add(catalogue->Levels().size(), TestPictures::Def(id, "", cells), std::move(file));
        return catalogue->GetLevel(id);
    }
    // Writes to the album directly, without the controller, and hands the same level back so that
    // a test can change its state in the same expression.
    static Ref<LevelData> Own(const Ref<LevelData>& level) {
        Album()->CurrentLevels->Add(level);
        return level;
    }
    // Sends the picture through the controller, as a gain in play. Arrivals that come this way
    // raise the tab's counter and can wait as hidden tiles.
    static Ref<LevelData> Gain(const std::string& id) {
        Resolve<ILevelsCollectionController>()->Add({Spare(id)}, nullptr, {"Test", "Test"});
        return Resolve<LevelsData>()->GetLevel(id);
    }

    void Open() {
        Await(Resolve<CommandExecutor>()->ExecuteAsync<ShowLevelsFeedWindowCommand>());
        RunFrames(5);
    }
    /// The ids of the tiles, those of hidden ones in brackets.
    static std::string Tiles() {
        // The ids are joined without a separator, so single letters read best: "(c)b" is a hidden
        // c above a visible b, and an empty feed gives an empty string.
        std::string ids;
        for (const Ref<LevelItem>& tile : *Feed()->Levels)
            ids += tile->IsHidden() ? "(" + tile->Id() + ")" : tile->Id();
        return ids;
    }
};

TEST_F(LibraryTest, AThousandPicturesCostOnlyTheTilesInView) {
    // Those in the middle are damaged, so decoding one would log an error.
    for (int index = 0; index < 1000; ++index)
        Own(index < 12 || index >= 988 ? Spare(std::to_string(index)) : Spare(std::to_string(index), 4, "damaged"));
    Open();
    EXPECT_EQ(Feed()->Levels->Count(), 1000);
    EXPECT_TRUE(TweenTarget::Exists("LevelsFeedWindow/0"));

    // The grid's own node is the content that scrolls. Its height less the viewport is the offset
    // of the very end, and setting it in one step jumps from the first pictures to the last
    // without showing the damaged ones between.
    const Ref<SceneObject> content = Grid()->Node();
    content->SetAnchoredPosition({0, content->Size().y - Grid()->GetViewportSize()});
    RunFrames(3);
    EXPECT_TRUE(TweenTarget::Exists("LevelsFeedWindow/999"));
    EXPECT_FALSE(TweenTarget::Exists("LevelsFeedWindow/0"));
    // The feed holds 1000 entries, yet the elements stay at ten or fewer, since the grid hands
    // them on from one picture to the next.
    EXPECT_LE(content->Children().size(), 10u);
    EXPECT_FALSE(exists(Album()->CurrentLevels->At(0)->ProgressFilePath()));
}

TEST_F(LibraryTest, AWiderWindowTakesAThirdColumn) {
    Open();
    // Two columns in a width of 1080 give (1080 - 96 + 24) / 2 = 504. At 1440 the same sum shared
    // by three columns gives 456.
    EXPECT_EQ(Grid()->CalculateItemSize(), Vector2(504));
    Screen::SetSize({1080, 1440});
    RunFrames(3);
    EXPECT_NEAR(Grid()->CalculateItemSize().x, (1440 - 96 + 24) / 3.0, 0.1);
}

TEST_F(LibraryTest, FiltersAndOrdersKeepTiesInTheAlbumsOrder) {
    Own(Spare("a", 20));
    Own(Spare("b", 10))->ProgressState = ProgressStateType::InProgress; // opened, but untouched
    // Unlike b, which has the state but no progress, c has both, so c alone passes the InProgress
    // filter below.
    const Ref<LevelData> started = Own(Spare("c", 20));
    started->ProgressState = ProgressStateType::InProgress;
    started->Progress = 0.004f;
    // The mark ends 100 seconds ahead, so d still counts as new in every case below.
    Own(Spare("d", 30))->NewStatusEndTime = Resolve<ITimeProvider>()->GetUtcTime() + 100;
    Album()->TryMoveLevelToCompletedCollection(Own(Spare("e")));
    Open();

    // Only d is marked new, so it leads NewestFirst and ends OldestFirst, while a, b and c tie and
    // keep their order. By size b has 10 cells, a and c 20, d 30: a stands before c both ascending
    // and descending, so one order is not simply the other reversed.
    const std::tuple<LevelsFeedFilterType, LevelsFeedOrderType, std::string> cases[] = {
        {NotFinished, NewestFirst, "dabc"},    {NotFinished, OldestFirst, "abcd"}, {NotFinished, SizeAscending, "bacd"},
        {NotFinished, SizeDescending, "dacb"}, {Finished, NewestFirst, "e"},       {InProgress, NewestFirst, "c"},
    };
    for (const auto& [kind, order, expected] : cases) {
        Feed()->Filter()->SetFilter(kind);
        Feed()->Filter()->SetOrder(order);
        EXPECT_EQ(Tiles(), expected);
    }
    // The last case leaves c alone in the feed, and its progress of 0.004 reads as 1 on the tile,
    // not as 0.
    EXPECT_EQ(Feed()->Levels->At(0)->ColoringProgress, 1);
}

TEST_F(LibraryTest, TheAlbumsFilterListsOwnedAlbumsByTheirState) {
    const auto albums = Resolve<LevelsCollectionData>();
    const auto garden = albums->GetCollection("Garden");
    // Garden holds one open and one completed picture, which makes it the album in progress.
    // Teatime counts as finished through its received reward, so the first listing leaves it out.
    garden->CurrentLevels->Add(Spare("a"));
    garden->CompletedLevels->Add(Spare("b"));
    albums->GetCollection("Teatime")->SetIsRewardReceived(true);

    std::string ids;
    const auto list = [&ids](const LevelsCollectionSetsFilter::Items& result) {
        // Each result replaces the one before; without the clearing, the lists would run together.
        ids.clear();
        for (const auto& album : result)
            ids += album->Id + " ";
    };
    const auto filter =
        New<LevelsCollectionSetsFilter>(albums, LevelsCollectionSetsFilter::ResultCallback(albums, list));
    // Only the first listing is asked for by hand; a change of order or filter reports its new
    // result itself.
    filter->Update();
    EXPECT_EQ(ids, "Garden Starter Woodland ");
    filter->SetOrder(OldestFirst);
    EXPECT_EQ(ids, "Starter Woodland Garden ");
    filter->SetFilter(InProgress);
    EXPECT_EQ(ids, "Garden ");
    filter->SetFilter(Finished);
    EXPECT_EQ(ids, "Teatime ");
}

TEST_F(LibraryTest, ArrivalsGetOneHiddenTileEachAndAreRevealedFromTheTop) {
    Own(Spare("z"));
    Open();
    Feed()->Filter()->SetFilter(Finished);
    Gain("a");
    const Ref<LevelData> flown = Gain("b");
    Gain("c");
    // The filter shows finished pictures only, so the arrivals are counted but get no tile yet.
    EXPECT_EQ(Library()->Tabs->At(0)->NotificationsCountProperty->GetValue(), 3);
    EXPECT_EQ(Tiles(), "");

    // Flushing also brings back the unfinished pictures, z among them, and puts the latest arrival
    // on top.
    Await(Feed()->FlushHiddenItemsBufferAsync());
    EXPECT_EQ(Tiles(), "(c)(b)(a)z");
    EXPECT_TRUE(TweenTarget::Exists("LevelsFeedWindow/b"));
    Feed()->UnHideLevelItem(flown);
    EXPECT_EQ(Tiles(), "(c)b(a)z");

    // The new list replaces the earlier hidden set: a and b lose their tiles, c is no longer in
    // the set and so becomes visible, and the unknown id is passed over.
    Feed()->HideLevelItems({"a", "b", "unknown"});
    EXPECT_EQ(Tiles(), "cz");
    // The task is kept and not awaited at once, so that the middle of the reveal can be seen:
    // after three frames a is visible and b still hidden.
    const Task<> reveal = Feed()->UnhideHiddenLevels();
    RunFrames(3);
    EXPECT_EQ(Tiles(), "a(b)cz");
    Await(reveal);
    EXPECT_EQ(Tiles(), "abcz");
    // The elements have changed pictures among themselves, and flights still find each.
    for (const auto& [index, element] : Grid()->VisibleItems())
        EXPECT_EQ(TweenTarget::Get("LevelsFeedWindow/" + Feed()->Levels->At(index)->Id()), element) << index;
}

TEST_F(LibraryTest, APictureThatLeavesLosesItsTileAndAnEmptyFeedSaysSo) {
    const Ref<LevelData> first = Own(Spare("a"));
    const Ref<LevelData> second = Own(Spare("b"));
    Open();
    Album()->CurrentLevels->Remove(first);
    EXPECT_EQ(Tiles(), "b");

    // With another tab in front the feed does not follow the album, so b keeps its tile until the
    // feed is shown again.
    Library()->SelectTab(LevelsFeedWindowTabType::CollectionsFeed);
    Album()->CurrentLevels->Remove(second);
    // A picture that arrives and leaves while the feed is away must not turn up as a tile later.
    Album()->CurrentLevels->Remove(Gain("c"));
    EXPECT_EQ(Tiles(), "b");
    // From another tab the back button leads to the feed; it does not close the library.
    Library()->OnBackButtonClick();
    RunSeconds(1);
    EXPECT_EQ(Tiles(), "");
    EXPECT_TRUE(Feed()->EmptyState()->ShowEmptyStatePanel());
    Shot("library_empty");

    Gain("d");
    EXPECT_FALSE(Feed()->EmptyState()->ShowEmptyStatePanel());
}

TEST_F(LibraryTest, ATapEndsTheNewMarkAndOpensOneStartWindow) {
    const Ref<LevelData> level = Gain("a");
    Own(Spare("b"))->SetLocked(true);
    Open();
    const Ref<LevelItem> tile = Feed()->Levels->At(0);
    const auto startWindow = [] { return Resolve<WindowManager>()->GetWindow<StartGameWindow>(); };
    EXPECT_FALSE(tile->IsViewed());
    // The second tile is the locked b, which opens no start window.
    Feed()->Levels->At(1)->OnClick();
    RunSeconds(1);
    EXPECT_FALSE(startWindow());

    // Two taps in a row must open a single window: once it is destroyed, none may be left. The
    // second round shows that a tap works again after the window has closed.
    for (int round = 0; round < 2; ++round) {
        tile->OnClick();
        tile->OnClick();
        RunSeconds(1);
        startWindow()->Destroy();
        RunSeconds(1);
        EXPECT_FALSE(startWindow());
    }
    // Reading the level back from disk shows that the end of the mark was saved, and not just
    // changed in memory.
    level->RestoreFromDisk();
    EXPECT_EQ(level->NewStatusEndTime, 0);
}

TEST_F(LibraryTest, ALockedPremiumPictureOffersTheSubscriptionOverTheLibrary) {
    const Ref<LevelData> premium = Own(Spare("p"));
    premium->IsPremium = true;
    premium->SetLocked(true);
    Open();
    Feed()->Levels->At(0)->OnClick();
    RunSeconds(1);
    const Ref<SubscriptionWindow> offer = Resolve<WindowManager>()->GetWindow<SubscriptionWindow>();
    ASSERT_TRUE(offer);
    EXPECT_FALSE(Resolve<WindowManager>()->GetWindow<StartGameWindow>());
    Await(offer->DestroyAsync());
    RunSeconds(1);
    EXPECT_TRUE(Library()) << "back in the library";
    // Exactly one offer view may be sent, so showing the library again must not report another.
    EXPECT_THAT(TakeSentValues("OfferView", "purchase_placement"), testing::ElementsAre("premium_picture"));
}

TEST_F(LibraryTest, TheLibraryAndItsCountersStayUntilTheCurtainCoversThem) {
    Own(Spare("a"));
    Open();
    Feed()->Levels->At(0)->OnClick();
    RunSeconds(1);
    const auto starsRect = [] {
        const std::optional<ScreenView::Target> stars = ScreenView().Find({"Counters/Stars"});
        return stars ? ScreenRectOf(*stars->Node) : Rect();
    };
    const Rect stars = starsRect();
    // A missing counter gives an empty rectangle. Without this check two empty ones would compare
    // equal below and prove nothing.
    EXPECT_GT(stars.width, 0);

    Resolve<WindowManager>()->GetWindow<StartGameWindow>()->OnStartButtonClick();
    // Six steps of 0.05 seconds follow the first 0.3 seconds after the start button; in each the
    // library is active and the stars have not moved.
    for (int step = 0; step < 6; ++step) {
        RunSeconds(0.05);
        ASSERT_TRUE(Library() && Library()->Node()->ActiveInHierarchy()) << "at step " << step;
        EXPECT_EQ(starsRect(), stars) << "at step " << step;
    }
    RunSeconds(5);
    EXPECT_FALSE(Library());
}

TEST_F(LibraryTest, AFinishedPictureIsInColourWithoutItsSavedCells) {
    const Ref<LevelData> level = Spare("a");
    // No cells were saved for this picture, so the completed state alone has to colour the
    // drawing.
    level->SetProgressState(ProgressStateType::Completed);
    EXPECT_EQ(level->DrawingTexture()->GetPixel({1, 1}).r, 1);
}

TEST_F(LibraryTest, AFinishedPictureTakesNoPress) {
    Own(Spare("a"));
    const Ref<LevelData> finished = Own(Spare("b"));
    finished->SetProgressState(ProgressStateType::Completed);
    Album()->TryMoveLevelToCompletedCollection(finished);
    Open();
    for (const auto& [kind, pressable] : {std::pair(NotFinished, true), {Finished, false}}) {
        Feed()->Filter()->SetFilter(kind);
        RunFrames(3);
        ASSERT_EQ(Tiles(), kind == Finished ? "b" : "a");
        // Inactive children are passed over, so that the element checked is the one now on view.
        const auto shown = std::ranges::find_if(Grid()->Node()->Children(), &SceneObject::ActiveInHierarchy);
        ASSERT_NE(shown, Grid()->Node()->Children().end());
        const Ref<SceneObject> tile = *shown;
        EXPECT_EQ(CanvasGroup::AllowsInteraction(*tile), pressable);
        EXPECT_EQ(tile->GetComponent<SoundOnClick>()->Enabled(), pressable);
    }
}

TEST_F(LibraryTest, TheLatestChoiceWinsWhileAPageIsLeaving) {
    WriteContent("Templates/Lingering.json", "{}");
    Own(Spare("a"));
    Open();
    Library()->OnBackButtonClick();
    EXPECT_TRUE(Feed()->IsVisible());
    // No story book is completed here, so the library has no stories tab to select.
    EXPECT_THROW(Library()->SelectTab(LevelsFeedWindowTabType::StoriesFeed), std::invalid_argument);

    const auto page = Library()->ShowOrInstantiatePage<LingeringLibraryPage>(Library());
    EXPECT_FALSE(Library()->IsTabPageShownProperty->GetValue());
    // Both choices fall into the 0.3 seconds in which the page is leaving. The feed stays out of
    // sight until that is over, and then the second choice is the one shown.
    Library()->SelectTab(LevelsFeedWindowTabType::CollectionsFeed);
    Library()->SelectTab(LevelsFeedWindowTabType::LevelsFeed);
    EXPECT_FALSE(Feed()->IsVisible());
    RunSeconds(1);
    EXPECT_TRUE(Feed()->IsVisible());
    EXPECT_FALSE(page->IsVisible());
    EXPECT_EQ(Library()->PageNameProperty->GetValue(), Feed()->Name());
}

} // namespace
} // namespace TansyBrook
