/*
 * Opens the two shipped special albums in their window, over a built garden, and checks what the
 * player sees and what the window answers its caller. A test calls Start, opens an album by Show
 * and usually takes the UntilResult task before it presses a button, so that it can tell when the
 * answer comes. It then runs frames until the next window stands, answers that window, and
 * compares the result with the running event, the ownership of the set and the sent OfferView
 * events. Store, events, slots and windows are shared through the container, so whatever one step
 * changes, the next one sees.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/collections/levels_collection_set_data.h"
#include "catalogue/pictures/load_paintings_task.h"
#include "core/time/time_provider.h"
#include "defs/rooms/slots_def.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "liveops/events/events_controller.h"
#include "liveops/offers/offer_windows.h"
#include "liveops/special_albums/special_album_mall_window.h"
#include "model/liveops/events_data.h"
#include "model/liveops/offer_event_data.h"
#include "model/player/in_apps_data.h"
#include "model/rooms/decor_controller.h"
#include "model/rooms/room_data.h"
#include "model/rooms/slots_data.h"
#include "model/scenes/locations_data.h"
#include "notices/purchase_result_windows.h"
#include "notices/simple_notices.h"
#include "rooms/camera/gallery_camera.h"
#include "rooms/selector/slot_preview_window.h"
#include "rooms/selector/slot_selector_contexts.h"
#include "rooms/selector/slot_selector_window.h"
#include "rooms/selector/slot_upgrade_commands.h"
#include "rooms/slots_controller.h"
#include "rooms/views/room_view.h"
#include "rooms/views/rooms_controller.h"
#include "rooms/views/slot_view.h"
#include "rooms/views/slot_view_controller.h"
#include "support/sent_events.h"
#include "support/store_test.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {
namespace {

using testing::HasSubstr;

// These are event ids. The picture set each album sells goes by the same name without the suffix,
// so WinterAlbumOfferEvent sells the set "WinterAlbum" in LevelsCollectionData.
constexpr char WinterAlbum[] = "WinterAlbumOfferEvent";
constexpr char SeasonsAlbum[] = "SeasonsAlbumOfferEvent";

/// The garden under the gallery camera, bound as the world binds it, so that its slots can be decorated.
class BuiltGarden final : public IRoomsController {
public:
    // Room must be set before this or any other lookup here is called, because View reads it
    // without a check.
    std::vector<Ref<RoomView>> GetViews() const override { return {View()}; }
    bool TryFindView(const std::string& locationId, Ref<RoomView>& view) const override {
        // For any other location the caller's view is left as it was.
        if (locationId != "Garden")
            return false;
        view = View();
        return true;
    }
    Ref<SlotView> FindSlotView(const std::string& slotId) const override { return View()->GetSlotView(slotId); }
    Ref<RoomView> View() const { return Room->GetComponent<RoomView>(); }

    // Weak, so that binding this controller does not keep the room alive; the fixture's destructor
    // looks whether it is still there before destroying it.
    Weak<SceneObject> Room;
};

/// Both shipped albums run, on the store's shipped offers, beside the garden.
class SpecialAlbumWindowTest : public StoreTest {
protected:
    // Room and rig were instantiated by hand, so they are destroyed by hand. Each is checked
    // first, since a test may end before BuildGarden has made them.
    ~SpecialAlbumWindowTest() override {
        if (_garden && _garden->Room)
            _garden->Room->Destroy();
        if (_rig)
            _rig->Destroy();
    }
    // The store JSON configures the fake store for one test; the default leaves it as it is. The
    // garden stands before the events are updated, so an album never starts without the slot its
    // decoration goes to.
    void Start(std::string_view store = "{}") {
        StartStore(store);
        Await(New<LoadPaintingsTask>()->RunAsync({}, {}));
        BuildGarden();
        // Sixteen finished pictures are what both albums ask for, and the update that follows
        // starts them. What was sent up to here is then thrown away, so that a test counts the
        // OfferView events of its own windows alone.
        Resolve<LevelsCollectionData>()->Stats.Completed = 16;
        Resolve<IEventsController>()->UpdateEvents();
        TakeSentEvents();
    }
    /// After the start, since a restart ends all that the game before it made.
    void BuildGarden() {
        _garden = New<BuiltGarden>();
        _rig = Template::Load("Rooms/SelectorRig")->Instantiate();
        // The garden is bound while its Room is still empty, because the room created below is
        // given this container. Nothing may ask the garden for its view until Room is assigned.
        RootContainer().BindInstance(_garden).As<IRoomsController>();
        RootContainer().BindInstance(Ref<GalleryCamera>(_rig->Find("Pivot/Rig")->GetComponent<GalleryCamera>()));
        // Slots and decors are brought up first, from the model, and the views built on them after
        // that.
        Resolve<SlotsController>()->Initialize();
        Resolve<DecorController>()->UpdateDecors();
        const Ref<RoomData> data = Resolve<LocationsData>()->FindLocationDataById("Garden");
        _garden->Room = Template::Load(data->Def->Prefab)->Instantiate(nullptr, Ref(&RootContainer()));
        // The room view gets its data before the decor and slot controllers are set up on the same
        // object. The slot controller finishes asynchronously, so it is awaited before a test can
        // look for a slot.
        _garden->View()->Initialize(data);
        _garden->Room->GetComponent<DecorViewController>()->Initialize(data);
        Await(_garden->Room->AddComponent<SlotViewController>()->InitializeAsync(_garden->Room));
        RunFrames(2);
    }
    static int Now() { return Resolve<ITimeProvider>()->GetUtcTime(); }
    // Null when the event is not running, which is how the tests see that an album was sold or let
    // go.
    static Ref<OfferEventData> Offer(const std::string& id) {
        return Resolve<EventsData>()->FindEvent(id).As<OfferEventData>();
    }
    // Null while no such window is open, so it serves both as the condition to wait for and as the
    // check that nothing opened.
    template <class T>
    static Ref<T> Open() {
        return Resolve<WindowManager>()->GetWindow<T>();
    }
    // The answer need not be an album window: for an owned set it is another kind of
    // IOfferEventWindow. Callers therefore cast it and check the cast.
    Ref<IOfferEventWindow> Show(const std::string& id, bool automatically, const std::string& context) {
        const Ref<IOfferEventWindow> window = Await(
            OfferEventWindowsHelper::ShowOfferWindow(Offer(id), automatically, context, Resolve<IWindowsService>()));
        // Time for the window to finish appearing; tests compare its state with Visible or Hidden
        // afterwards.
        RunSeconds(0.5);
        return window;
    }
    // Waits for the window to be destroyed, then gives two frames to those who were waiting for it
    // to go.
    void Close(const Ref<Window>& window) {
        Await(window->DestroyAsync());
        RunFrames(2);
    }
    static Ref<SpecialAlbumCollectionSetOfferPage> Page(const SpecialAlbumMallWindow& window) {
        return window.CurrentPage().As<SpecialAlbumCollectionSetOfferPage>();
    }

private:
    Ref<BuiltGarden> _garden;
    Ref<SceneObject> _rig;
};

// Follows one purchase through its whole chain: the sheet, the success window, the flying rewards,
// the slot selector and at last the answer.
TEST_F(SpecialAlbumWindowTest, BuyingDropsTheRewardsAndOffersTheDecorationForItsSlot) {
    Start();
    const int gold = Gold()->Amount();
    const Ref<IOfferEventWindow> shown = Show(WinterAlbum, false, "Widget");
    const Ref<SpecialAlbumMallWindow> window = shown.As<SpecialAlbumMallWindow>();
    ASSERT_TRUE(window && Open<SpecialAlbumMallWindow>() == window);
    Shot("winter_album");
    const Ref<SpecialAlbumCollectionSetOfferPage> page = Page(*window);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->TitleKey, "offers.winter_album.title");
    EXPECT_EQ(page->DescriptionKey, "offers.winter_album.description");
    EXPECT_EQ(page->DecorIcon(), "Icons/Slots/Garden_Door_Wreath");
    EXPECT_EQ(page->PrefabPath(), "SpecialAlbum/WinterAlbumPage");
    EXPECT_EQ(page->Levels->Count(), 6);
    EXPECT_FALSE(window->ShowLastChance());
    EXPECT_EQ(window->EndTimeProperty, Offer(WinterAlbum)->EndTimeProperty) << "the offer's own, not a copy";

    // Taken but not awaited, because the task ends only after the steps below. Awaiting it here
    // would never return.
    const Task<OfferEventWindowResult> result = window->UntilResult();
    page->OnOfferPurchaseButtonClick();
    OnSheet("Buy");
    RunUntil([] { return static_cast<bool>(Open<PurchaseSucceedWindow>()); });
    RunSeconds(0.5);
    EXPECT_EQ(window->State(), VisibilityState::Hidden) << "hidden under the success";
    Close(Open<PurchaseSucceedWindow>());
    // The rewards fly, then the wreath, in its slot at once, is offered there with the paid items shown.
    RunUntil(
        [] { return Open<SlotSelectorWindow>() && Open<SlotSelectorWindow>()->State() == VisibilityState::Visible; },
        10);
    // The goods are already paid for at this point, yet the answer is held back while the selector
    // is open.
    EXPECT_FALSE(result.IsCompleted()) << "until the decoration is settled";
    EXPECT_EQ(Open<SlotSelectorWindow>()->Slot->Id(), "Garden_Door");
    EXPECT_EQ(Open<SlotSelectorWindow>()->Slot->GetSelectedItem()->Id, "Garden_Door_Wreath");
    // Going back settles the decoration without choosing another one, so the wreath remains the
    // door's current item, as checked below.
    Open<SlotSelectorWindow>()->OnBackButtonClick();
    EXPECT_EQ(Await(result), OfferEventWindowResult::Purchased);
    RunSeconds(2);
    EXPECT_TRUE(window->IsDestroyed());
    // The album brings 500 gold on top of what there was before, so a player with 100 ends with
    // 600.
    EXPECT_EQ(Gold()->Amount(), gold + 500);
    EXPECT_TRUE(Resolve<LevelsCollectionData>()->GetCollection("WinterAlbum")->IsOwned());
    EXPECT_TRUE(Resolve<SlotsData>()->GetSlot("Garden_Door")->IsCurrentItem("Garden_Door_Wreath"));
    EXPECT_FALSE(Offer(WinterAlbum));
    const std::vector<std::string> views = TakeSentEvents("OfferView");
    // One showing sends one event, although the window was hidden and other windows stood over it
    // in between.
    ASSERT_EQ(views.size(), 1u);
    EXPECT_THAT(views[0], HasSubstr("result=Successful"));
    EXPECT_THAT(views[0], HasSubstr("open_type=Manual"));
    EXPECT_THAT(views[0], HasSubstr("purchase_placement=Widget"));
}

// The wreath is tried on its door with the album out of the way, which comes back once the preview is closed; an album
// that brings no decoration has nothing to try on.
TEST_F(SpecialAlbumWindowTest, ThePreviewPutsTheAlbumAwayUntilTheDecorationHasBeenSeen) {
    Start();
    const Ref<SpecialAlbumMallWindow> window = Show(WinterAlbum, false, "Widget").As<SpecialAlbumMallWindow>();
    ASSERT_TRUE(window);
    // The task lasts as long as the preview is open, so it is kept and awaited only after OnClose.
    const Task<> preview = window->NotifyPreviewDecor();
    RunUntil([] { return Open<SlotPreviewWindow>() && Open<SlotPreviewWindow>()->IsActive(); }, 10);
    EXPECT_EQ(window->State(), VisibilityState::Hidden);
    EXPECT_FALSE(preview.IsCompleted());
    Open<SlotPreviewWindow>()->OnClose();
    // Once the preview has ended, the album needs a moment to show itself again before its state
    // is read.
    Await(preview);
    RunSeconds(0.5);
    EXPECT_EQ(window->State(), VisibilityState::Visible);
    EXPECT_FALSE(window->IsDestroyed());
    EXPECT_FALSE(Resolve<SlotsData>()->GetSlot("Garden_Door")->IsCurrentItem("Garden_Door_Wreath")) << "only tried on";
    Close(window);

    const Ref<SpecialAlbumMallWindow> chain = Show(SeasonsAlbum, false, "Widget").As<SpecialAlbumMallWindow>();
    ASSERT_TRUE(chain);
    EXPECT_FALSE(chain->SlotItemReward());
    // With no decoration among the rewards the task is complete on return, and the album never
    // leaves the screen.
    const Task<> none = chain->NotifyPreviewDecor();
    EXPECT_TRUE(none.IsCompleted());
    RunFrames(2);
    EXPECT_FALSE(Open<SlotPreviewWindow>());
    EXPECT_EQ(chain->State(), VisibilityState::Visible);
}

TEST_F(SpecialAlbumWindowTest, AFaultAfterThePurchaseIsLoggedAndTheWindowStillAnswersPurchased) {
    // The success window cannot be built, so the sequence after the purchase fails at its first step.
    WriteContent("Templates/UI/PurchaseSucceedWindow/PurchaseSucceedWindow.json", "{ not a template");
    Start();
    const Ref<SpecialAlbumMallWindow> window = Show(WinterAlbum, true, "auto").As<SpecialAlbumMallWindow>();
    ASSERT_TRUE(window);
    const Task<OfferEventWindowResult> result = window->UntilResult();
    // Goes straight to the window's handler, where the purchase test above presses the button of
    // the page.
    window->NotifyOfferPurchaseButtonClick();
    OnSheet("Buy");
    // Waits for the answer itself, since the success window that would otherwise mark progress
    // never appears here.
    RunUntil([&] { return result.IsCompleted(); });
    EXPECT_EQ(Await(result), OfferEventWindowResult::Purchased);
    // The fault has to reach the log under the name of the window that failed, even though the
    // caller is told Purchased.
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("PurchaseSucceedWindow")));
    RunFrames(2);
    EXPECT_TRUE(window->IsDestroyed()) << "those who wait for it go on";
    EXPECT_TRUE(Resolve<LevelsCollectionData>()->GetCollection("WinterAlbum")->IsOwned()) << "bought all the same";
    EXPECT_FALSE(Offer(WinterAlbum));
}

TEST_F(SpecialAlbumWindowTest, AnAlbumWhoseSetIsOwnedOpensNoWindowAndAnswersClosed) {
    Start();
    // Ownership is set directly, without a purchase, so the event still runs while there is
    // nothing left to sell.
    Resolve<LevelsCollectionData>()->GetCollection("WinterAlbum")->SetIsOwned(true);
    const Ref<IOfferEventWindow> window = Show(WinterAlbum, true, "auto");
    // The caller still gets an object to wait on, and its result is complete at once, so a queue
    // of pop-ups is not held up by it.
    ASSERT_TRUE(window);
    const Task<OfferEventWindowResult> result = window->UntilResult();
    ASSERT_TRUE(result.IsCompleted());
    EXPECT_EQ(Await(result), OfferEventWindowResult::Closed);
    EXPECT_FALSE(Open<SpecialAlbumMallWindow>());
}

TEST_F(SpecialAlbumWindowTest, AChainAlbumPastItsEndShowsTheLastChanceAndOnlyAConfirmedCloseLetsItGo) {
    Start();
    // Moves the clock one second past the end: with the end at 1000 and now at 400 it advances
    // 601, to 1001. The frames let the timer notice.
    DeviceClock().Advance(Offer(SeasonsAlbum)->EndTime() - Now() + 1);
    RunFrames(2);
    // An end of -1 means the event goes on without a timer.
    ASSERT_EQ(Offer(SeasonsAlbum)->EndTime(), -1);
    Ref<SpecialAlbumMallWindow> window = Show(SeasonsAlbum, true, "auto").As<SpecialAlbumMallWindow>();
    ASSERT_TRUE(window);
    Shot("seasons_album_last_chance");
    EXPECT_TRUE(window->ShowLastChance());
    EXPECT_EQ(Page(*window)->DecorIcon(), "") << "this album brings no decoration";
    const Task<OfferEventWindowResult> result = window->UntilResult();

    // Return keeps the window and the album.
    window->OnCloseButtonClick();
    RunUntil([] { return static_cast<bool>(Open<LastChanceWindow>()); });
    Open<LastChanceWindow>()->OnReturnButtonClick();
    RunSeconds(1);
    EXPECT_FALSE(Open<LastChanceWindow>());
    EXPECT_FALSE(window->IsDestroyed());
    // The same task stays pending through a refused close, so it can be used again for the second
    // attempt.
    EXPECT_FALSE(result.IsCompleted());
    EXPECT_TRUE(Offer(SeasonsAlbum));

    // Close lets it go for good.
    window->OnCloseButtonClick();
    RunUntil([] { return static_cast<bool>(Open<LastChanceWindow>()); });
    Open<LastChanceWindow>()->OnCloseButtonClick();
    EXPECT_EQ(Await(result), OfferEventWindowResult::Closed);
    RunSeconds(1);
    EXPECT_TRUE(window->IsDestroyed());
    EXPECT_FALSE(Offer(SeasonsAlbum));
    EXPECT_THAT(Resolve<EventsData>()->ExpiredEvents, testing::Contains(SeasonsAlbum));
    const std::vector<std::string> views = TakeSentEvents("OfferView");
    // Two presses of close and two questions still count as one showing.
    ASSERT_EQ(views.size(), 1u);
    EXPECT_THAT(views[0], HasSubstr("open_type=Auto"));
    // The context "auto" handed to Show is reported as "alert", while open_type comes from the
    // automatically flag.
    EXPECT_THAT(views[0], HasSubstr("purchase_placement=alert"));
    EXPECT_THAT(views[0], HasSubstr("is_duration_expired=1"));
}

// The album can be open twice at once, by its pop-up and by its widget, and its close pressed again before the question
// shows: the question is asked once, the album is let go once, and the other window then just closes.
TEST_F(SpecialAlbumWindowTest, AChainAlbumLetGoFromOneWindowLeavesTheOthersNothingToAskOrSell) {
    Start();
    DeviceClock().Advance(Offer(SeasonsAlbum)->EndTime() - Now() + 1);
    RunFrames(2);
    const Ref<SpecialAlbumMallWindow> popup = Show(SeasonsAlbum, true, "auto").As<SpecialAlbumMallWindow>();
    const Ref<SpecialAlbumMallWindow> widget = Show(SeasonsAlbum, false, "Widget").As<SpecialAlbumMallWindow>();
    ASSERT_TRUE(popup && widget);
    const Task<OfferEventWindowResult> popupResult = popup->UntilResult();
    const Task<OfferEventWindowResult> widgetResult = widget->UntilResult();
    // Counts the open windows, because Open can tell that a question is there but not that there
    // are two.
    const auto questions = [] {
        return std::ranges::count_if(Resolve<WindowManager>()->GetOpenedWindows(),
                                     [](const Ref<Window>& window) { return window.Is<LastChanceWindow>(); });
    };

    widget->OnCloseButtonClick();
    widget->OnCloseButtonClick();
    RunUntil([] { return static_cast<bool>(Open<LastChanceWindow>()); });
    // Leaves time for a second question to turn up, should the second press have raised one.
    RunSeconds(0.5);
    EXPECT_EQ(questions(), 1);
    Open<LastChanceWindow>()->OnCloseButtonClick();
    EXPECT_EQ(Await(widgetResult), OfferEventWindowResult::Closed);
    RunSeconds(1);
    EXPECT_EQ(questions(), 0);
    EXPECT_FALSE(Offer(SeasonsAlbum));

    popup->OnCloseButtonClick();
    EXPECT_EQ(Await(popupResult), OfferEventWindowResult::Closed);
    RunSeconds(1);
    EXPECT_EQ(questions(), 0) << "nothing is left to let go";
    EXPECT_TRUE(popup->IsDestroyed());
    // Both windows were closed, but the album may be entered as expired just once.
    EXPECT_EQ(std::ranges::count(Resolve<EventsData>()->ExpiredEvents, SeasonsAlbum), 1);

    // Let go elsewhere while its question is up, the album's confirmed close only closes the window; and a window
    // still showing the album buys nothing then, but closes.
    Resolve<IEventsController>()->ResetEvents();
    // After the reset the album runs again with a new timed end, so it has to be taken past that
    // end once more.
    DeviceClock().Advance(Offer(SeasonsAlbum)->EndTime() - Now() + 1);
    RunFrames(2);
    const Ref<SpecialAlbumMallWindow> again = Show(SeasonsAlbum, false, "Widget").As<SpecialAlbumMallWindow>();
    const Ref<SpecialAlbumMallWindow> stale = Show(SeasonsAlbum, true, "auto").As<SpecialAlbumMallWindow>();
    ASSERT_TRUE(again && stale);
    const Task<OfferEventWindowResult> againResult = again->UntilResult();
    const Task<OfferEventWindowResult> staleResult = stale->UntilResult();
    again->OnCloseButtonClick();
    RunUntil([] { return static_cast<bool>(Open<LastChanceWindow>()); });
    // Expires the album behind the open question, so the confirmation below finds nothing to let
    // go.
    Resolve<IEventsController>()->ExpireEvent(SeasonsAlbum);
    Open<LastChanceWindow>()->OnCloseButtonClick();
    EXPECT_EQ(Await(againResult), OfferEventWindowResult::Closed);
    const int gold = Gold()->Amount();
    stale->NotifyOfferPurchaseButtonClick();
    // No sheet is answered here, because the purchase stops before the store is asked. The answer
    // is Closed and not Failed, and the gold and the set stay as they were.
    EXPECT_EQ(Await(staleResult), OfferEventWindowResult::Closed);
    RunSeconds(1);
    EXPECT_TRUE(stale->IsDestroyed());
    EXPECT_EQ(Gold()->Amount(), gold);
    EXPECT_FALSE(Resolve<LevelsCollectionData>()->GetCollection("SeasonsAlbum")->IsOwned());
}

TEST_F(SpecialAlbumWindowTest, WithoutAConnectionTheWindowSaysSoAndStaysOpen) {
    Start(R"({"Unreachable": true})");
    const Ref<SpecialAlbumMallWindow> window = Show(WinterAlbum, true, "auto").As<SpecialAlbumMallWindow>();
    ASSERT_TRUE(window);
    const Task<OfferEventWindowResult> result = window->UntilResult();
    window->NotifyOfferPurchaseButtonClick();
    RunUntil([] { return static_cast<bool>(Open<NoInternetWindow>()); });
    EXPECT_EQ(Open<NoInternetWindow>()->ErrorCode, "SAMW");
    Close(Open<NoInternetWindow>());
    // Failed completes the result but leaves the window open with the album still running, so the
    // end of the task does not mean the end of the window.
    EXPECT_EQ(Await(result), OfferEventWindowResult::Failed);
    EXPECT_FALSE(window->IsDestroyed());
    EXPECT_TRUE(Offer(WinterAlbum));
    Close(window);
    // Read after the close and expected to be the single event of this showing, carrying the
    // failed result.
    EXPECT_THAT(TakeSentEvents("OfferView"), testing::ElementsAre(HasSubstr("result=Failed")));
}

// Any other failure shows the failure window with the album's icon, and answers only once that window is gone.
TEST_F(SpecialAlbumWindowTest, ACancelledPurchaseShowsTheFailureWithTheAlbumsIconAndStaysOpen) {
    Start();
    const Ref<SpecialAlbumMallWindow> window = Show(WinterAlbum, false, "Widget").As<SpecialAlbumMallWindow>();
    ASSERT_TRUE(window);
    const Task<OfferEventWindowResult> result = window->UntilResult();
    window->NotifyOfferPurchaseButtonClick();
    OnSheet("Cancel");
    // Takes away what the cancelled purchase logged; the test does not look at it.
    TakeErrors();
    RunUntil([] { return static_cast<bool>(Open<PurchaseFailedWindow>()); });
    // The failure window receives the product as a page context, and its template shows that the
    // icon is the album's own.
    const Ref<IPageContext> icon = Open<PurchaseFailedWindow>()->ProductProperty->GetValue();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->TemplatePath(), "SpecialAlbum/WinterAlbumIcon");
    EXPECT_FALSE(result.IsCompleted()) << "until the failure window is gone";
    Close(Open<PurchaseFailedWindow>());
    EXPECT_EQ(Await(result), OfferEventWindowResult::Failed);
    EXPECT_FALSE(window->IsDestroyed());
    EXPECT_TRUE(Offer(WinterAlbum));
    EXPECT_FALSE(Resolve<LevelsCollectionData>()->GetCollection("WinterAlbum")->IsOwned());
}

} // namespace
} // namespace TansyBrook
