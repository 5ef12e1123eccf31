/*
 * Checks the rules behind the special albums without opening their windows: how the two events run
 * and end, what the widgets show of them, and how a paid set is mended. The first fixture starts
 * both albums and moves the device clock past their ends, then reads the outcome from EventsData
 * and from the widgets. The second writes its own mall, records purchases by hand and runs the
 * repair task over them. In both, content has to be written and the store started before anything
 * is resolved.
 */
#include <gmock/gmock.h>

#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/collections/levels_collection_set_data.h"
#include "catalogue/pictures/load_paintings_task.h"
#include "core/time/time_provider.h"
#include "defs/records/widgets_def.h"
#include "liveops/events/events_controller.h"
#include "liveops/offers/offer_windows.h"
#include "liveops/special_albums/paid_albums_repair.h"
#include "liveops/special_albums/special_album_offer.h"
#include "liveops/special_albums/special_album_widget.h"
#include "model/liveops/events_data.h"
#include "model/liveops/offer_event_data.h"
#include "model/player/in_apps_data.h"
#include "support/store_test.h"

namespace TansyBrook {
namespace {

constexpr char WinterAlbum[] = "WinterAlbumOfferEvent";
constexpr char SeasonsAlbum[] = "SeasonsAlbumOfferEvent";

class SpecialAlbumsTest : public StoreTest {
protected:
    /// Both albums of the shipped events run from the sixteenth finished picture on.
    void StartAlbums() {
        StartStore();
        Resolve<LevelsCollectionData>()->Stats.Completed = 16;
        Resolve<IEventsController>()->UpdateEvents();
    }
    static int Now() { return Resolve<ITimeProvider>()->GetUtcTime(); }
    // The clock alone changes nothing; the frames run afterwards let the timers see the new time.
    void SkipSeconds(int seconds) {
        DeviceClock().Advance(seconds);
        RunFrames();
    }
    static Ref<OfferEventData> Offer(const std::string& id) {
        return Resolve<EventsData>()->FindEvent(id).As<OfferEventData>();
    }
    // Goes through the general widget factory, so the definition's type decides the class and the
    // id decides which album it follows. The id is the set's name, without the suffix of the
    // event. The caller disposes of the widget.
    static Ref<SpecialAlbumEventWidget> MakeWidget(const std::string& widgetId) {
        const auto definition = New<WidgetDef>();
        definition->WidgetType = WidgetType::SpecialAlbum;
        definition->WidgetId = widgetId;
        return WidgetBase::Create(*Resolve<Container>(), definition).As<SpecialAlbumEventWidget>();
    }
};

TEST_F(SpecialAlbumsTest, AChainAlbumPastItsEndGoesOnWithoutOneAndForcesItsPopupWhileTheSpecialAlbumEnds) {
    StartAlbums();
    const Ref<OfferEventData> chain = Offer(SeasonsAlbum);
    ASSERT_TRUE(chain && Offer(WinterAlbum));
    EXPECT_TRUE(chain->Def().Is<ChainAlbumOfferEventDef>());
    EXPECT_GT(chain->EndTime(), Now());
    // While a timed end is still ahead, the popup is not forced.
    EXPECT_FALSE(chain->Def().As<ChainAlbumOfferEventDef>()->ShouldForceShowPopup(Now(), chain)) << "timed";

    // Shown up to its maximum, a timed album no longer opens by itself.
    for (int shown = 0; shown < chain->PopupMaxCount(); ++shown)
        chain->IncrementDisplaysCounter(Now());
    // Forcing is allowed here by the last argument, yet the popup is not due, since a timed album
    // keeps to its maximum.
    EXPECT_FALSE(IsOfferPopupDue(*chain, Now(), true));

    // Its timer continues it; the special album, timed for longer, still runs.
    SkipSeconds(chain->EndTime() - Now() + 1);
    RunFrames(2);
    // Compares the object and not just the id, so the event was carried on and not ended and
    // started anew.
    EXPECT_EQ(Offer(SeasonsAlbum), chain) << "the same event goes on";
    EXPECT_EQ(chain->EndTime(), -1);
    EXPECT_TRUE(chain->IsDurationExpired());
    EXPECT_TRUE(IsOfferPopupDue(*chain, Now(), true)) << "forced past its maximum and its delay";
    EXPECT_FALSE(IsOfferPopupDue(*chain, Now(), false)) << "only where pop-ups may be forced";

    // An update finds it due again and keeps it; the special album's own end expires it.
    SkipSeconds(Offer(WinterAlbum)->EndTime() - Now() + 1);
    Resolve<IEventsController>()->UpdateEvents();
    EXPECT_EQ(Offer(SeasonsAlbum), chain);
    EXPECT_EQ(chain->EndTime(), -1);
    EXPECT_FALSE(Offer(WinterAlbum));
    EXPECT_THAT(Resolve<EventsData>()->ExpiredEvents, testing::Contains(WinterAlbum));
    EXPECT_THAT(Resolve<EventsData>()->ExpiredEvents, testing::Not(testing::Contains(SeasonsAlbum)));

    // Let go, it ends for good.
    Resolve<IEventsController>()->ExpireEvent(SeasonsAlbum);
    Resolve<IEventsController>()->UpdateEvents();
    // The update before this would bring the album back if letting it go had not been remembered.
    EXPECT_FALSE(Offer(SeasonsAlbum));
}

TEST_F(SpecialAlbumsTest, TheWidgetFollowsItsOwnAlbumAndReadsItsEndOnlyWhenTheRunningEventsChange) {
    StartStore();
    const Ref<SpecialAlbumEventWidget> winter = MakeWidget("WinterAlbum");
    const Ref<SpecialAlbumEventWidget> seasons = MakeWidget("SeasonsAlbum");
    // Made as a special album widget like the others, but with an id that belongs to no album, so
    // it has to stay disabled throughout.
    const Ref<SpecialAlbumEventWidget> other = MakeWidget("StarterPack");
    // No event runs yet, and a widget without an album shows -1 as its end.
    for (const auto& widget : {winter, seasons, other}) {
        EXPECT_FALSE(widget->IsEnabledProperty->GetValue());
        EXPECT_EQ(widget->EndTimeProperty->GetValue(), -1);
    }

    Resolve<LevelsCollectionData>()->Stats.Completed = 16;
    Resolve<IEventsController>()->UpdateEvents();
    EXPECT_TRUE(winter->IsEnabledProperty->GetValue());
    EXPECT_EQ(winter->EndTimeProperty->GetValue(), Offer(WinterAlbum)->EndTime());
    EXPECT_TRUE(seasons->IsEnabledProperty->GetValue());
    EXPECT_FALSE(other->IsEnabledProperty->GetValue()) << "the starter pack is no album";

    // The chain album goes on; the widget keeps the end it read until the running events change.
    const int end = Offer(SeasonsAlbum)->EndTime();
    SkipSeconds(end - Now() + 1);
    RunFrames(2);
    // The event's own end is -1 by now, while the widget still holds the old one.
    EXPECT_EQ(seasons->EndTimeProperty->GetValue(), end);
    // Ending the other album changes the running events, and that makes the seasons widget read
    // its end again: it stays enabled and goes to -1.
    Resolve<IEventsController>()->ExpireEvent(WinterAlbum);
    EXPECT_TRUE(seasons->IsEnabledProperty->GetValue());
    EXPECT_EQ(seasons->EndTimeProperty->GetValue(), -1);
    EXPECT_FALSE(winter->IsEnabledProperty->GetValue());
    EXPECT_EQ(winter->EndTimeProperty->GetValue(), -1);
    for (const auto& widget : {winter, seasons, other})
        widget->Dispose();
}

class PaidAlbumsRepairTest : public StoreTest {
protected:
    void SetUp() override {
        // The wardrobe comes first, so the first pictures store is the second entry. Its blank and
        // unknown products stand before the good one, so the repair has to get past them to reach
        // the winter album. The seasons album is sold only by the later pictures store.
        WriteContent("Defs/Mall.json", R"({"Stores": [
            {"$Type": "WardrobeStoreDef", "Name": "ui.mall.wardrobe"},
            {"$Type": "PicturesStoreDef", "Name": "ui.mall.pictures", "Offers": [
                {"$Type": "CollectionSetOfferDef", "ProductId": " "},
                {"$Type": "CollectionSetOfferDef", "ProductId": "no_such_product"},
                {"$Type": "CollectionSetOfferDef", "ProductId": "album_winter_cottage"}]},
            {"$Type": "PicturesStoreDef", "Name": "ui.mall.more", "Offers": [
                {"$Type": "CollectionSetOfferDef", "ProductId": "album_seasons"}]}]})");
        StartStore();
        Await(New<LoadPaintingsTask>()->RunAsync({}, {}));
    }
    static Ref<LevelsCollectionSetData> Album(const std::string& id) {
        return Resolve<LevelsCollectionData>()->GetCollection(id);
    }
    // A set that does not exist counts as zero pictures, so a test can compare sizes without
    // checking for null.
    static size_t Pictures(const std::string& id) {
        const Ref<LevelsCollectionSetData> album = Album(id);
        return album ? static_cast<size_t>(album->CollectionSize()) : 0;
    }
    // Creates a new task for each run, as a new start of the game would, so nothing is carried
    // over but the player's data.
    void Repair() { Await(Resolve<Container>()->Create<FixMissingPicturesInPaidAlbumsTask>()->RunAsync({}, {})); }
};

TEST_F(PaidAlbumsRepairTest, ABoughtSetIsOwnedAndGetsItsMissingPicturesBackOnlyFromTheFirstPicturesStore) {
    // Only the purchases are recorded; neither set is marked as owned, and that is what the repair
    // has to make good.
    Resolve<InAppsData>()->Purchases.push_back({.ProductId = "album_winter_cottage"});
    Resolve<InAppsData>()->Purchases.push_back({.ProductId = "album_seasons"});
    Repair();
    ASSERT_TRUE(Album("WinterAlbum"));
    EXPECT_TRUE(Album("WinterAlbum")->IsOwned());
    EXPECT_EQ(Pictures("WinterAlbum"), 6u);
    // Holds whether the set is missing altogether or present but not owned.
    EXPECT_FALSE(Album("SeasonsAlbum") && Album("SeasonsAlbum")->IsOwned()) << "sold by a later store";

    // Mended once, a second start finds nothing to add.
    Repair();
    // Still 6 and not 12, so the pictures were not added a second time.
    EXPECT_EQ(Pictures("WinterAlbum"), 6u);
}

} // namespace
} // namespace TansyBrook
