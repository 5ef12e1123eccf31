/*
 * Runs the library's album screens inside a live game and checks what they show. A test puts
 * pictures into the catalogue and into albums, opens the library window at one tab by command, and
 * then reads the page's data, its scene objects or its windows. Changes on screen take game time,
 * so seconds or frames are run between an action and its check. The catalogue, the albums and the
 * definitions are shared services found through Resolve, which is why data and screen size are set
 * up before the window opens.
 */
#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/pictures/levels_data.h"
#include "catalogue/rewards/picture_reward_results.h"
#include "core/commands/command_executor.h"
#include "defs/ab_tests/ab_tests_data.h"
#include "defs/catalogue/levels_collection_def.h"
#include "defs/game_def.h"
#include "defs/liveops/subscription_def.h"
#include "engine/host/screen.h"
#include "library/albums/collection_set_window.h"
#include "library/albums/collections_pages.h"
#include "library/empty_feed_state.h"
#include "library/feed_filter.h"
#include "library/levels_feed_window.h"
#include "library/levels_in_progress_page.h"
#include "library/no_paintings_window.h"
#include "library/picture_strip.h"
#include "library/show_levels_feed_window_command.h"
#include "model/liveops/subscription_data.h"
#include "monetisation/in_apps/in_app_service.h"
#include "notices/downloading_failed_message_window.h"
#include "rewards/reward_drop_commands.h"
#include "rooms/touch_progress_menu.h"
#include "support/main_screen_test.h"
#include "support/pictures.h"
#include "ui/recycled/drum_strips.h"

namespace TansyBrook {
namespace {

class AlbumScreensTest : public MainScreenTest {
protected:
    AlbumScreensTest() { Screen::SetSize({1080, 1920}); }

    static Ref<LevelsCollectionSetData> Album(const std::string& id) {
        return Resolve<LevelsCollectionData>()->GetCollection(id);
    }
    // The catalogue's size serves as the index, so the picture goes to the end. It has to be in
    // the catalogue before GetLevel can find it for the album. The album must already exist under
    // the given id.
    static Ref<LevelData> Own(const std::string& album, const std::string& id) {
        const auto catalogue = Resolve<LevelsData>();
        catalogue->Add(catalogue->Levels().size(), TestPictures::Def(id, "", 4), TestPictures::File({2, 2}));
        Album(album)->CurrentLevels->Add(catalogue->GetLevel(id));
        return catalogue->GetLevel(id);
    }
    // The command is awaited so that the window exists when it is looked up. The tab change then
    // gets 0.6 seconds before a test reads the page.
    Ref<LevelsFeedWindow> Open(LevelsFeedWindowTabType tab) {
        Await(Resolve<CommandExecutor>()->ExecuteAsync<ShowLevelsFeedWindowCommand>());
        const auto library = Resolve<WindowManager>()->GetWindow<LevelsFeedWindow>();
        library->SelectTab(tab);
        RunSeconds(0.6);
        return library;
    }
};

TEST_F(AlbumScreensTest, SubscriptionAlbumsComeFirstAndTheDefaultOneNever) {
    const auto club = New<LevelsCollectionSetData>("Seaside", New<SubscriptionLevelsCollectionSetDef>());
    club->SetIsOwned(true);
    // The album already known as "Seaside" goes first, because Own finds albums by id and must
    // reach the subscription one added next.
    Resolve<LevelsCollectionData>()->RemoveCollection(Album("Seaside"));
    Resolve<LevelsCollectionData>()->Collections->Add(club);
    // Seaside gets two pictures and Garden one. Sorted by ascending size alone Seaside would come
    // after Garden, so its first place below shows that a subscription album goes ahead of the
    // size order.
    for (const char* id : {"a", "b"})
        Own("Seaside", id);
    Own("Garden", "c");
    const auto page = Open(LevelsFeedWindowTabType::CollectionsFeed)->GetPage<LevelsCollectionsPage>();
    page->Filter()->SetOrder(LevelsFeedOrderType::SizeAscending);
    std::vector<std::string> ids;
    for (const Ref<CollectionSetItem>& item : *page->Collections)
        ids.push_back(item->Data->Id);
    EXPECT_EQ(ids, (std::vector<std::string>{"Seaside", "Woodland", "Teatime", "Garden"}));

    page->Collections->At(0)->OnClick();
    RunSeconds(0.5);
    Shot("subscription_album");
    EXPECT_TRUE(Resolve<WindowManager>()->GetWindow<CollectionSetWindow>()->Path().ends_with(
        "/SubscriptionCollectionSetWindow"));
}

TEST_F(AlbumScreensTest, TheClubsBannerStandsOverAListOfAlbumsForThoseItMayBeOfferedTo) {
    Resolve<IInAppService>()->Initialize();
    RunFrames(3);
    // Open to everyone who is no member, without the pictures that the shipped club asks for first.
    const RestrictionList shipped = std::exchange(Resolve<GameDef>()->Subscription->Restriction, {});
    const auto page = Open(LevelsFeedWindowTabType::CollectionsFeed)->GetPage<LevelsCollectionsPage>();
    ASSERT_TRUE(page->Collections->HasItems());
    Shot("club_banner");
    EXPECT_TRUE(page->SceneObject()->Find("Subscription")->ActiveInHierarchy());

    // Each change of the subscription counts at once.
    const auto subscription = Resolve<SubscriptionData>();
    struct Case {
        bool Member;
        bool Canceled;
        bool Shown;
    };
    // Membership alone decides: both member rows hide the offer and both others show it, whatever
    // the canceled flag says. Naming Case in the first row gives the whole list its element type.
    // The last row leaves a non-member, which the next check builds on.
    for (const auto [member, canceled, shown] :
         {Case{true, false, false}, {true, true, false}, {false, true, true}, {false, false, true}}) {
        subscription->HasSubscriptionProperty->SetValue(member);
        subscription->SubscriptionCanceledProperty->SetValue(canceled);
        EXPECT_EQ(page->ShowSubscriptionOffer(), shown) << "member " << member << ", canceled " << canceled;
    }

    Resolve<GameDef>()->Subscription->Restriction = shipped;
    // The player is still a non-member here, so a hidden offer can come only from the restriction
    // just put back.
    page->UpdateSubscriptionOfferVisibilityState();
    EXPECT_FALSE(page->ShowSubscriptionOffer()) << "the club is closed to a new player";
    Resolve<GameDef>()->Subscription->Restriction.clear();

    // With every album done the list is empty, and the banner goes with it.
    for (const Ref<LevelsCollectionSetData>& album : *Resolve<LevelsCollectionData>()->Collections)
        album->SetIsOwned(false);
    // Ownership was changed on the albums themselves, so the filter is run again to bring the
    // page's list up to date before the empty state is asked to follow it.
    page->Filter()->Update();
    // This only schedules the change, so time has to run before CurrentEmptyState is read.
    page->EmptyState()->ScheduleStateUpdate();
    RunSeconds(0.5);
    ASSERT_TRUE(page->EmptyState()->CurrentEmptyState());
    EXPECT_FALSE(page->ShowSubscriptionOffer());
    RunFrames();
    EXPECT_FALSE(page->SceneObject()->Find("Subscription")->ActiveInHierarchy());
}

TEST_F(AlbumScreensTest, ALongStripIsOrderedByProgressAndSnapsToAnyOfItsPictures) {
    for (int index = 0; index < 40; ++index)
        Own("Starter", std::to_string(index))->Progress = index == 7 ? 0.5f : 0;
    const auto done = Resolve<LevelsData>()->GetLevel("0");
    done->ProgressState = ProgressStateType::Completed;
    Album("Starter")->TryMoveLevelToCompletedCollection(done);
    const auto library = Open(LevelsFeedWindowTabType::LevelsInProgressFeed);
    const auto strip = library->GetPage<LevelsInProgressPage>()->Strip();
    // The three ids are joined into one string: "7" is half done and leads, "1" is the first of
    // the untouched ones, and "0", being completed, sits last at index 39.
    EXPECT_EQ(strip->Levels->At(0)->Id() + strip->Levels->At(1)->Id() + strip->Levels->At(39)->Id(), "710");

    const auto view = library->Node()->GetComponentInChildren<InProgressPageRoulette>();
    // Release points are counted in pitches and the strip moves left, hence the minus sign. A half
    // goes to the even neighbour, so 2.5 rests at 2 and 3.5 at 4. Points beyond the ends are held
    // inside the list: -0.7 rests at 0, and 39.8 at 39 rather than 40.
    for (const auto& [released, rest] : {std::pair{2.5f, 2}, {3.5f, 4}, {30.4f, 30}, {-0.7f, 0}, {39.8f, 39}}) {
        view->Node()->SetAnchoredPosition({-released * view->Pitch, 0});
        RunSeconds(0.5);
        EXPECT_EQ(strip->CurrentLevelIndexProperty->GetValue(), rest);
        EXPECT_NEAR(view->Node()->AnchoredPosition().x, -rest * view->Pitch, 4);
        // Forty pictures share a handful of views, so the number of live items must stay small
        // wherever the strip rests.
        EXPECT_LE(view->VisibleItems().size(), 7u);
    }
    // The last release left the strip at index 39, the completed picture, which offers nothing to
    // continue.
    EXPECT_FALSE(strip->ContinueAvailableProperty->GetValue());

    // Valid indexes run from 0 to 39, so 40 is the first one past the end and must be reported
    // with both numbers.
    strip->CurrentLevelIndexProperty->SetValue(40);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"CurrentLevelIndex = [40], Levels.Count = [40]"});
}

TEST_F(AlbumScreensTest, OnAWideScreenTheShelfOfTheEnergyGroupKeepsItsCardsApart) {
    // The group and the wide size, which replaces the fixture's portrait one, are both set before
    // the window is opened and the shelf laid out.
    Resolve<AbTestsData>()->SetGroupIdx("020_EnergyRoulette", 1);
    Screen::SetSize({1920, 1080});
    const auto library = Open(LevelsFeedWindowTabType::CollectionsFeed);
    RunSeconds(1);
    Shot("wide_shelf");
    const auto shelf = library->Node()->GetComponentInChildren<RecycableGridAlbums>();
    std::vector<Ref<SceneObject>> cards;
    for (const Ref<SceneObject>& card : shelf->Node()->Children())
        cards.push_back(card);
    ASSERT_GE(cards.size(), 3u);
    // Neighbours are judged by position, since the order of the children need not be their order
    // on screen.
    std::ranges::sort(cards, {}, [](const Ref<SceneObject>& card) { return card->AnchoredPosition().x; });
    for (size_t index = 1; index < cards.size(); ++index) {
        const SceneObject& left = *cards[index - 1];
        const SceneObject& right = *cards[index];
        // The left edge of the right card minus the right edge of the left one, taking positions
        // as centres and widths after scaling. Cards 200 wide at 0 and 300 give 300 - 100 - (0 +
        // 100) = 100; touching cards give 0 and fail.
        const float gap = right.AnchoredPosition().x - right.Size().x * right.LocalScale().x / 2 -
                          (left.AnchoredPosition().x + left.Size().x * left.LocalScale().x / 2);
        EXPECT_GT(gap, 0) << "between cards " << index - 1 << " and " << index;
    }
}

TEST_F(AlbumScreensTest, AnAlbumCanBeAPageAndFliesWithItsCover) {
    Own("Garden", "a");
    const auto library = Open(LevelsFeedWindowTabType::LevelsFeed);
    const auto page = library->ShowOrInstantiatePage<CollectionSetPage>(library, Album("Garden"));
    RunFrames(5);
    EXPECT_EQ(page->SceneObject()->GetComponentInChildren<RecycledView>()->VisibleItems().size(), 1u);

    // The task is kept instead of awaited at once, so that a picture can be taken 0.65 seconds
    // into the flight. Awaiting it afterwards lets the command finish before the library is
    // checked.
    const Task<> flight = Resolve<CommandExecutor>()->ExecuteAsync<PlayRewardsDropEffectsCommand>(
        RewardResultList{New<LevelsCollectionRewardResult>(Album("Garden"))});
    RunSeconds(0.65);
    Shot("album_flight");
    Await(flight);
    EXPECT_TRUE(library->IsDestroyed());
}

TEST_F(AlbumScreensTest, TheSmallWindowsOpenAndAFailedDownloadTellsRetryFromClose) {
    using enum DownloadingFailedMessageWindow::OpenWindowResultType;
    const auto windows = Resolve<IWindowsService>();
    for (const auto answer : {RetryRequested, Closed}) {
        const auto window = windows->GetScreen<DownloadingFailedMessageWindow>(true);
        // The wait is not taken up here, because the test itself has to press a button first. The
        // answer is read later through UntilClosed, after the window has had time to close.
        window->ActivateAndWaitUntilClosed();
        RunSeconds(0.5);
        Shot("download_failed");
        // The first button asks for a retry, while the close button gives Closed.
        answer == Closed ? window->OnCloseButtonClick() : window->Buttons->At(0)->OnClick();
        RunSeconds(0.5);
        EXPECT_EQ(Await(window->UntilClosed()), answer);
    }

    windows->GetScreen<NoPaintingsWindow>()->Activate();
    const auto dial = windows->GetScreen<TouchProgressMenu>();
    dial->Activate();
    dial->SetProgress(0.7f);
    RunSeconds(0.5);
    Shot("no_paintings_and_dial");
}

} // namespace
} // namespace TansyBrook
