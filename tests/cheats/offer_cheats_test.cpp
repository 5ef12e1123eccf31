/*
 * Covers the cheats for offers and ads: forgetting the no-ads offers, moving the banner and
 * locking ads. Each test puts the shared state into a known start, runs cheats made by the root
 * container and reads that same state back. The offer test works on the events model, the banner
 * test on a position shared by the whole class, and the ad test on the resolved provider.
 */
#include "defs/game_def.h"
#include "defs/liveops/events_def.h"
#include "defs/liveops/offer_event_def.h"
#include "liveops/offers/offer_cheats.h"
#include "model/liveops/events_data.h"
#include "monetisation/ads/ads_cheats.h"
#include "monetisation/ads/providers/ad_provider.h"
#include "monetisation/ads/providers/mediation_banner_unit.h"
#include "support/services_test.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;

class OfferCheats : public ServicesTest {
protected:
    // Builds a running event around a bare record. The record must have its id and event
    // definition before CreateEvent, which is called on that definition and is handed the record
    // itself.
    static Ref<IEventData> Running(const std::string& id) {
        const auto record = New<EventRecordDef>();
        record->Id = id;
        record->Event = New<OfferEventDef>();
        return record->Event->CreateEvent(0, record, ScheduleResult(0, 100));
    }
    static std::vector<std::string> RunningIds(const EventsData& events) {
        std::vector<std::string> ids;
        for (int index = 0; index < events.Events->Count(); ++index)
            ids.push_back(events.Events->At(index)->RecordDef()->Id);
        return ids;
    }
};

TEST_F(OfferCheats, ClearingTheNoAdsStateForgetsOnlyTheNoAdsOffers) {
    const Ref<EventsData> events = Resolve<EventsData>();
    events->Events->Add(Running("NoAdsOfferEvent.v2"));
    events->Events->Add(Running("WeekendOfferEvent"));
    // Versions v1 and v2 both have to go, so the cheat cannot look for one exact id. The other ids
    // also end in OfferEvent and must stay, in all three lists.
    events->CompletedEvents = {"NoAdsOfferEvent.v1", "StarterPackOfferEvent", "NoAdsOfferEvent.v2"};
    events->ExpiredEvents = {"NoAdsOfferEvent.v2", "WeekendOfferEvent"};
    RootContainer().Create<ClearNoAdsEventCheat>()->Execute();
    EXPECT_THAT(RunningIds(*events), ElementsAre("WeekendOfferEvent"));
    EXPECT_THAT(events->CompletedEvents, ElementsAre("StarterPackOfferEvent"));
    EXPECT_THAT(events->ExpiredEvents, ElementsAre("WeekendOfferEvent"));

    // Also when it is the only one running.
    events->Events->Clear();
    events->Events->Add(Running("NoAdsOfferEvent.v2"));
    RootContainer().Create<ClearNoAdsEventCheat>()->Execute();
    EXPECT_EQ(events->Events->Count(), 0);
}

TEST_F(OfferCheats, TheBannerWalksThroughTheNinePlacesAndWraps) {
    // Position hands out a reference to a static value that outlives a single test, so the start
    // is set here rather than assumed.
    MediationBannerUnit::Position() = BannerPosition::BottomCenter;
    const Ref<SwitchBannerPositionCheat> cheat = RootContainer().Create<SwitchBannerPositionCheat>();
    EXPECT_EQ(cheat->Name(), "Switch banner position to BottomRight (Current: BottomCenter)");
    cheat->Execute();
    EXPECT_EQ(MediationBannerUnit::Position(), BannerPosition::BottomRight);
    // The same cheat object now names another step, so its name follows the current position.
    // BottomRight is the last place, and the next one is TopLeft again.
    EXPECT_EQ(cheat->Name(), "Switch banner position to TopLeft (Current: BottomRight)");
    cheat->Execute();
    EXPECT_EQ(MediationBannerUnit::Position(), BannerPosition::TopLeft);
}

TEST_F(OfferCheats, TheAdSwitchOffersTheOppositeOfTheStateAtItsMaking) {
    const Ref<ICheatableAdProvider> provider = Resolve<ICheatableAdProvider>();
    provider->IsAdsLocked = false;
    const Ref<SwitchAdAvailabilityCheat> lock = RootContainer().Create<SwitchAdAvailabilityCheat>(provider);
    EXPECT_EQ(lock->Name(), "Set ads unavailable");
    lock->Execute();
    EXPECT_TRUE(provider->IsAdsLocked);
    // A second cheat is made because each one settles its direction when it is created: the first
    // was made with ads unlocked and offers to lock them, this one finds them locked.
    const Ref<SwitchAdAvailabilityCheat> unlock = RootContainer().Create<SwitchAdAvailabilityCheat>(provider);
    EXPECT_EQ(unlock->Name(), "Set ads available");
    unlock->Execute();
    EXPECT_FALSE(provider->IsAdsLocked);
}

} // namespace
} // namespace TansyBrook
