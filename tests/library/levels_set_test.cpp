/*
 * Follows the offer of a self-picked set of pictures from the first selection to delivery,
 * including cancelled, failed and interrupted purchases. Start brings up a game with a known
 * catalogue, Open shows the offer, PickAll goes through its selections and StartPurchase brings up
 * the store's sheet. Picks wait as pending ids from the start of a purchase until it is delivered,
 * when the pictures join the default collection and the pending ids are dropped. Calling Start
 * again within a test plays the part of the player restarting the game, so what it finds
 * afterwards must have been saved.
 */
#include "library/levels_set/levels_set_offer_window.h"

#include <set>

#include "catalogue/collections/levels_collection_controller.h"
#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/pictures/level_item.h"
#include "catalogue/pictures/levels_data.h"
#include "core/commands/command_executor.h"
#include "defs/catalogue/level_def.h"
#include "defs/catalogue/levels_collection_def.h"
#include "drive/pointer.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "library/levels_feed_window.h"
#include "library/levels_set/levels_set_purchases.h"
#include "library/levels_set/open_levels_set_command.h"
#include "support/pictures.h"
#include "support/sent_events.h"
#include "support/store_test.h"

namespace TansyBrook {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The catalogue holds untagged pictures u0, u1 and so on, one owned picture and a tagged one; the offer is the
/// shipped one, five picks of two.
class LevelsSetTest : public StoreTest {
protected:
    // Enough for the shipped offer, whose five selections of two use 10 of the 12.
    static constexpr int Untagged = 12;

    LevelsSetTest() {
        Screen::SetSize({1080, 1920});
        Start();
    }

    /// As the start does: the pictures, the saved state, the saved picks, then the store.
    void Start(std::string_view store = "{}") {
        // The store's settings go in before the restart, so the new game comes up with them. A
        // call without an argument returns to the plain store.
        Options.Config.Set("Store", Json::Parse(store));
        Restart();
        for (int i = 0; i < Untagged; ++i)
            AddPicture("u" + std::to_string(i));
        AddPicture("tagged", "Garden");
        // This picture is given on each start, so it must never turn up as a candidate, and the
        // lists of owned pictures expected below begin with it.
        Resolve<LevelsCollectionData>()->GetDefaultCollection()->CurrentLevels->Add(AddPicture("owned"));
        Await(Resolve<IGameStateController>()->RestoreLastState());
        Resolve<IGameStateController>()->SetEnabled(true);
        // The picks are loaded before the store starts, so that a purchase delivered during
        // Initialize finds the pictures it paid for.
        Resolve<LevelsSetOfferPurchases>()->RestoreReward();
        Resolve<IInAppService>()->Initialize();
        RunFrames(3);
    }
    static Ref<LevelData> AddPicture(const std::string& id, const std::string& tag = {}) {
        const auto catalogue = Resolve<LevelsData>();
        catalogue->Add(catalogue->Levels().size(), TestPictures::Def(id, tag), TestPictures::File({2, 2}));
        return catalogue->GetLevel(id);
    }
    static Ref<LevelsSetOfferDef> Offer() {
        return Resolve<LevelsCollectionData>()->Def()->EmptyCollectionFeatureDef->LevelsSetOfferDef;
    }
    static Ref<LevelsSetOfferWindow> OfferWindow() {
        return Resolve<WindowManager>()->GetWindow<LevelsSetOfferWindow>();
    }
    static std::vector<std::string> Owned() {
        std::vector<std::string> ids;
        for (const Ref<LevelData>& level : Resolve<LevelsCollectionData>()->GetDefaultCollection()->AllLevels())
            ids.push_back(level->Def->Id);
        return ids;
    }
    // The ids of the selection now on offer. The list changes with each pick, so a test that needs
    // the earlier ids copies them first.
    static std::vector<std::string> Candidates() {
        std::vector<std::string> ids;
        for (const Ref<SetChooseLevelItem>& item : *OfferWindow()->ChooseItems)
            ids.push_back(item->Id());
        return ids;
    }
    static std::vector<std::string> Ids(const Collection<LevelItem>& tiles) {
        std::vector<std::string> ids;
        for (const Ref<LevelItem>& tile : tiles)
            ids.push_back(tile->Id());
        return ids;
    }

    // ASSERT_TRUE returns from the function it stands in, which therefore has to return void.
    void Open() {
        Resolve<CommandExecutor>()->Execute<OpenLevelsSetCreationWindowCommand>(false, "levels_feed");
        RunSeconds(1);
        ASSERT_TRUE(OfferWindow());
    }
    /// Picks the candidate of each selection that `choose` names by its place, until none is offered; returns what
    /// each selection offered.
    std::vector<std::vector<std::string>> PickAll(int choose = 1) {
        // The place counts from 0 and must be below the size of a selection; the default 1 takes
        // the second candidate.
        std::vector<std::vector<std::string>> offered;
        while (OfferWindow()->ChooseItems->HasItems()) {
            // Noted before the pick, because selecting replaces the candidates.
            offered.push_back(Candidates());
            OfferWindow()->ChooseItems->At(choose)->Select();
            // Gives the pick time to land and the next selection time to appear; the loop
            // condition then reads the new state.
            RunSeconds(1.5);
        }
        // Extra time after the last pick, so that callers find the window settled with its
        // purchase panel.
        RunSeconds(2);
        return offered;
    }
    /// Starts the purchase and waits for the store's sheet.
    void StartPurchase() {
        OfferWindow()->OnPurchaseButtonClick();
        // The sheet takes over input when it appears, which is the sign that it can be tapped.
        RunUntil([] { return Input::IsDiverted(); });
    }
    // The sheet is looked for under the newest root of the scene, so it has to be up already: call
    // StartPurchase first.
    static void TapSheet(std::string_view name) { Pointer::Tap(Scene::Current().Roots().back()->Find(name)); }
};

TEST_F(LevelsSetTest, CandidatesAreUnownedUntaggedPicturesOfferedOnceInSelectionsOfTheirCount) {
    struct Case {
        int ChooseFromCount;
        int Available;
        size_t Selections;
    };
    // Five selections of two need 10 of the 12 pictures. With 7 left there are three full pairs,
    // and the odd picture is not offered. The last row expects three selections of three, nine
    // different pictures.
    for (const Case& test : {Case{2, Untagged, 5}, Case{2, 7, 3}, Case{3, Untagged, 3}}) {
        // A new game for each row, so that pictures owned and picks made in the row before do not
        // count.
        Start();
        Offer()->ChooseFromCount = test.ChooseFromCount;
        // Owning the pictures from Available upwards leaves the lower numbers free: with 7, u7 to
        // u11 are owned and u0 to u6 can be offered.
        for (int i = test.Available; i < Untagged; ++i)
            Resolve<LevelsCollectionData>()->GetDefaultCollection()->CurrentLevels->Add(
                Resolve<LevelsData>()->GetLevel("u" + std::to_string(i)));
        Open();
        std::vector<std::string> messages = {OfferWindow()->PickMessageProperty->GetValue()};
        OfferWindow()->CollectedItemsCountProperty->OnChange.Subscribe(
            OfferWindow(), [&] { messages.push_back(OfferWindow()->PickMessageProperty->GetValue()); });
        const auto offered = PickAll();

        ASSERT_EQ(offered.size(), test.Selections) << test.ChooseFromCount << " of " << test.Available;
        std::set<std::string> seen;
        for (const auto& selection : offered) {
            EXPECT_EQ(std::ssize(selection), test.ChooseFromCount);
            for (const std::string& id : selection) {
                // The first letter rules out "tagged" and "owned", and the number below it rules
                // out the pictures handed to the player above.
                EXPECT_EQ(id[0], 'u') << id;
                EXPECT_LT(std::stoi(id.substr(1)), test.Available) << id;
                EXPECT_TRUE(seen.insert(id).second) << id << " was offered twice";
            }
        }
        EXPECT_EQ(OfferWindow()->CollectedItemsCountProperty->GetValue(), static_cast<int>(test.Selections));
        // Compared in order, so the pictures to be bought must match the collected ones place by
        // place.
        EXPECT_EQ(Ids(*OfferWindow()->CollectedItems), Ids(*OfferWindow()->PurchaseItems));
        EXPECT_TRUE(OfferWindow()->ShowPrepurchasePanelProperty->GetValue());
        EXPECT_EQ(OfferWindow()->PickMessageProperty->GetValue(),
                  LevelsSetOfferWindow::PickMessageFor(static_cast<int>(test.Selections)));
        // Empties the record of sent events before the next row.
        TakeSentEvents();
    }
    // The message follows the count only in steps: 0 gives message1, 4 and 6 both give message5, 7
    // gives message6, and a count as large as 42 still gets a message, message8.
    EXPECT_EQ(LevelsSetOfferWindow::PickMessageFor(0), "ui.levelssetwindow.pick.message1");
    EXPECT_EQ(LevelsSetOfferWindow::PickMessageFor(4), "ui.levelssetwindow.pick.message5");
    EXPECT_EQ(LevelsSetOfferWindow::PickMessageFor(6), "ui.levelssetwindow.pick.message5");
    EXPECT_EQ(LevelsSetOfferWindow::PickMessageFor(7), "ui.levelssetwindow.pick.message6");
    EXPECT_EQ(LevelsSetOfferWindow::PickMessageFor(42), "ui.levelssetwindow.pick.message8");
}

TEST_F(LevelsSetTest, ASecondTapInASelectionPicksNothing) {
    Open();
    const std::vector<std::string> first = Candidates();
    // Held by reference before the first pick, so that it can still be tapped once the selection
    // has been decided.
    const Ref<SetChooseLevelItem> passedOver = OfferWindow()->ChooseItems->At(0);
    OfferWindow()->ChooseItems->At(1)->Select();
    // No frame runs between the two taps, so the second arrives while the first pick is still
    // under way.
    passedOver->Select();
    RunSeconds(1.5);
    EXPECT_EQ(Ids(*OfferWindow()->PurchaseItems), std::vector{first[1]});
    EXPECT_EQ(OfferWindow()->CollectedItemsCountProperty->GetValue(), 1);
}

TEST_F(LevelsSetTest, BoughtTheSetGivesExactlyThePicksAndDropsThemOnceDelivered) {
    Open();
    PickAll(0);
    // Copied now, because the window that holds the list is closed later in the test.
    const std::vector<std::string> picks = Ids(*OfferWindow()->PurchaseItems);
    StartPurchase();
    // Saved before the store has answered.
    EXPECT_EQ(Resolve<LevelsSetOfferPurchases>()->PendingLevelsIds(), picks);
    TapSheet("Buy");
    RunUntil([] { return static_cast<bool>(Resolve<WindowManager>()->GetWindow<PurchaseSucceedWindow>()); });

    std::vector<std::string> expected = {"owned"};
    expected.insert(expected.end(), picks.begin(), picks.end());
    // The order is free but the count is not: a picture given twice would make the list too long
    // and fail.
    EXPECT_THAT(Owned(), testing::UnorderedElementsAreArray(expected));
    EXPECT_THAT(Resolve<LevelsSetOfferPurchases>()->PendingLevelsIds(), IsEmpty());
    // Closing the success window ends the whole offer and brings the player back to the library.
    Resolve<WindowManager>()->GetWindow<PurchaseSucceedWindow>()->OnCloseButtonClick();
    RunSeconds(2);
    EXPECT_FALSE(OfferWindow());
    EXPECT_TRUE(Resolve<WindowManager>()->GetWindow<LevelsFeedWindow>());
    const std::vector<std::string> events = TakeSentEvents();
    EXPECT_THAT(events, Contains(AllOf(HasSubstr("OfferView "), HasSubstr("result=Successful"),
                                       HasSubstr("purchase_placement=levels_feed"))));
    EXPECT_THAT(events, Contains(AllOf(HasSubstr("PicturesSelected "), HasSubstr("is_purchased=True"))));

    // After a restart the pictures must come back from the saved state, and the finished purchase
    // must not be delivered a second time.
    Start();
    EXPECT_THAT(Owned(), testing::UnorderedElementsAreArray(expected));
    EXPECT_THAT(Resolve<LevelsSetOfferPurchases>()->PendingLevelsIds(), IsEmpty());
}

TEST_F(LevelsSetTest, APurchaseDeliveredAfterAKillGivesThePicksOnce) {
    Open();
    PickAll();
    const std::vector<std::string> picks = Ids(*OfferWindow()->PurchaseItems);
    StartPurchase();
    // Killed with the sheet up, after the store took the money and before it told the game.
    Start();
    StoreReceipts receipts;
    // A paid entry for the offer that the game has not yet finished, which the next start must
    // deliver.
    receipts.Transactions.push_back({"paid", "levels_set_offer", 0, false});
    WriteReceipts(receipts);
    Start();

    std::vector<std::string> expected = {"owned"};
    expected.insert(expected.end(), picks.begin(), picks.end());
    EXPECT_THAT(Owned(), testing::UnorderedElementsAreArray(expected));
    EXPECT_THAT(Resolve<LevelsSetOfferPurchases>()->PendingLevelsIds(), IsEmpty());
    // Delivery has to be reported back to the store, or the same entry would come again on the
    // next start.
    EXPECT_TRUE(Receipts().Transactions.back().Finished);

    Start();
    EXPECT_THAT(Owned(), testing::UnorderedElementsAreArray(expected));
    EXPECT_THAT(Resolve<LevelsSetOfferPurchases>()->PendingLevelsIds(), IsEmpty());
}

TEST_F(LevelsSetTest, WithoutAConnectionTheOfferSaysLsoAndKeepsThePicks) {
    // Replaces the game started by the constructor with one whose store cannot be reached.
    Start(R"({"Unreachable": true})");
    Open();
    PickAll();
    const std::vector<std::string> picks = Ids(*OfferWindow()->PurchaseItems);
    OfferWindow()->OnPurchaseButtonClick();
    RunUntil([] { return static_cast<bool>(FailureNotice()); });

    ASSERT_TRUE(Resolve<WindowManager>()->GetWindow<NoInternetWindow>());
    EXPECT_EQ(Resolve<WindowManager>()->GetWindow<NoInternetWindow>()->ErrorCode, "LSO");
    // The failure leaves the offer open with its picks and purchase panel, so the player can try
    // again without choosing anew.
    ASSERT_TRUE(OfferWindow());
    EXPECT_EQ(Ids(*OfferWindow()->PurchaseItems), picks);
    EXPECT_TRUE(OfferWindow()->ShowPrepurchasePanelProperty->GetValue());
    EXPECT_THAT(Owned(), ElementsAre("owned"));
}

TEST_F(LevelsSetTest, TheCancelWindowReturnsToThePicksOrLeavesWithThem) {
    Open();
    const std::vector<std::string> first = Candidates();
    OfferWindow()->ChooseItems->At(0)->Select();
    RunSeconds(1.5);
    const std::vector<std::string> picks = Ids(*OfferWindow()->PurchaseItems);

    // With a pick already made, closing asks first: the offer stays behind the cancel window until
    // the answer.
    OfferWindow()->OnCloseButtonClick();
    RunSeconds(1);
    Ref<LevelsSetOfferCancelWindow> cancel = Resolve<WindowManager>()->GetWindow<LevelsSetOfferCancelWindow>();
    ASSERT_TRUE(cancel);
    // Closing the cancel window means going back. The first pick is kept and the second selection
    // still offers its two candidates.
    cancel->OnCloseButtonClick();
    RunSeconds(1);
    ASSERT_TRUE(OfferWindow());
    EXPECT_EQ(Ids(*OfferWindow()->PurchaseItems), picks);
    EXPECT_EQ(Candidates().size(), 2u);
    // The view is reported when the offer is left, so nothing may have been sent while the player
    // only hesitated.
    EXPECT_THAT(TakeSentEvents("OfferView"), IsEmpty());

    OfferWindow()->OnCloseButtonClick();
    RunSeconds(1);
    cancel = Resolve<WindowManager>()->GetWindow<LevelsSetOfferCancelWindow>();
    ASSERT_TRUE(cancel);
    cancel->OnConfirmButtonClick();
    RunSeconds(1);
    EXPECT_FALSE(OfferWindow());
    EXPECT_FALSE(Resolve<WindowManager>()->GetWindow<LevelsSetOfferCancelWindow>());
    const std::vector<std::string> events = TakeSentEvents();
    EXPECT_THAT(events,
                Contains(AllOf(HasSubstr("OfferView "), HasSubstr("result=None"), HasSubstr("popup_counter=1"))));
    // Each candidate of the selection is reported with 1 if picked and 0 if passed over. With u3
    // and u8 on offer and the first one taken, the text is {{u3:1,u8:0}}.
    EXPECT_THAT(events, Contains(AllOf(HasSubstr("PicturesSelected "), HasSubstr("is_purchased=False"),
                                       HasSubstr("pictures_selections={{" + first[0] + ":1," + first[1] + ":0}}"))));
    EXPECT_EQ(Resolve<LevelsCollectionData>()->LevelsSetOffer.OfferViewsCount, 1);

    // Left while a pick is in the air: nothing fills the lists of the window that has gone.
    Open();
    OfferWindow()->ChooseItems->At(0)->Select();
    // Two frames are far less than the 1.5 seconds given to a pick elsewhere, so the window is
    // destroyed before the pick lands.
    RunFrames(2);
    OfferWindow()->Destroy();
    // Longer than a pick takes, so anything still due to happen after the window's end would
    // happen here.
    RunSeconds(3);
    EXPECT_FALSE(OfferWindow());
    // The second opening counts as a view too, although it ended without the cancel window.
    EXPECT_EQ(Resolve<LevelsCollectionData>()->LevelsSetOffer.OfferViewsCount, 2);
}

TEST_F(LevelsSetTest, AnOfferThatCannotWorkSaysWhyAndShowsNothing) {
    struct Case {
        float Discount;
        int ChooseFromCount;
        const char* Error;
    };
    // A discount may be 0 but not 100, so the first row sits exactly on the excluded end and the
    // second lies below the range. The third has a valid discount and a size of 5, but no
    // candidates to choose from.
    for (const Case& test : {Case{100, 2, "must be at least 0 and below 100, not 100"},
                             Case{-5, 2, "must be at least 0 and below 100, not -5"},
                             Case{40, 0, "needs a size and candidates, not 5 of 0"}}) {
        Offer()->Discount = test.Discount;
        Offer()->ChooseFromCount = test.ChooseFromCount;
        Resolve<CommandExecutor>()->Execute<OpenLevelsSetCreationWindowCommand>(false, "mall");
        RunSeconds(1);
        EXPECT_FALSE(OfferWindow()) << test.Error;
        // Exactly one error per row. Taking it also clears the list, so that the next row is
        // judged by its own error.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(test.Error)));
    }
    // An offer that was refused must not count as seen.
    EXPECT_EQ(Resolve<LevelsCollectionData>()->LevelsSetOffer.OfferViewsCount, 0);
}

} // namespace
} // namespace TansyBrook
