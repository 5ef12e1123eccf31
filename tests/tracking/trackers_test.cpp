/*
 * Checks the analytics events that follow from playing pictures, spending resources and meeting
 * day targets, down to their order and text. The tests change the model or raise the lobby's
 * events, and then take what the mock service has collected. Figures for a level gather in a
 * shared tally, which the event at the level's end reports. Taking the events empties the list, so
 * each check covers what happened since the one before.
 */
#include <gmock/gmock.h>

#include "analytics/analytics_event.h"
#include "analytics/mock_analytics_service.h"
#include "analytics/trackers/analytics_core_collector.h"
#include "catalogue/collections/levels_collection_controller.h"
#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/pictures/levels_data.h"
#include "catalogue/pictures/playing_level_data.h"
#include "defs/config_deserializer.h"
#include "defs/records/day_target_def.h"
#include "level/lobby_controller.h"
#include "model/boosters/boosters_data.h"
#include "model/player/player_analytics_data.h"
#include "model/resources/resources_data.h"
#include "model/rewards/rewards_controller.h"
#include "painting/gameplay/game_events.h"
#include "support/model_test.h"
#include "support/pictures.h"
#include "support/sent_events.h"
#include "tracking/day_targets.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::StartsWith;
namespace Tally = AnalyticsCoreCollector;

class TrackersTest : public ModelTest {
protected:
    /// Gives the player an album of two pictures.
    static void GiveAlbum() {
        // The pictures get the indexes 1 and 2 and are 2 by 2 cells, which is where
        // pixels_at_picture=4 and picture_canvas=2 come from. They are added before the reward
        // that hands out their collection.
        for (int idx = 0; const char* id : {"sea1", "sea2"})
            Resolve<LevelsData>()->Add(++idx, TestPictures::Def(id, "Seaside"), TestPictures::File({2, 2}));
        Resolve<RewardsController>()->Apply(ConfigDeserializer::Deserialize<Ref<RewardDef>>(
                                                R"({"$Type": "LevelsCollectionSetRewardDef", "Id": "Seaside"})"),
                                            {"InApp", "Shop"});
    }
    // Stands in for a visit to a picture by raising the lobby's start and end events around
    // changes to the level. The picture must already be in LevelsData.
    void Play(const std::string& id, bool isCompleted) {
        const auto playing = New<PlayingLevelData>();
        playing->Level = Resolve<LevelsData>()->GetLevel(id);
        playing->Result = New<EndGameResult>();
        playing->Result->IsCompleted = isCompleted;
        Resolve<LobbyController>()->OnGameStarted.Raise({playing->Level, playing->Level->ProgressState});
        // The clock moves on by 2.2 seconds, which the end event reports as attempt_time=2. The
        // level's own TotalTime is raised by hand below and feeds the album's completion time
        // instead.
        RunSeconds(2.2);
        playing->Level->SavedPixelsCount = 1;
        playing->Level->TotalTime += 2;
        // The move comes before the end event is raised, which puts "PictureReceived ...
        // is_completed=1" between LevelStart and LevelEnd.
        if (isCompleted)
            Resolve<ILevelsCollectionController>()->MoveLevelToCompletedCollection(playing->Level);
        Resolve<LobbyController>()->OnGameEnded.Raise(playing);
    }
};

TEST_F(TrackersTest, AnAlbumIsReportedFromItsArrivalToItsCompletion) {
    GiveAlbum();
    EXPECT_THAT(TakeSentEvents(), ElementsAre("PictureReceived picture=sea1 is_completed=0",
                                              "PictureReceived picture=sea2 is_completed=0",
                                              "ResourceReceived resource=Picture amount=2 reason=InApp context=Shop"));

    // These three go into the tally before the level starts and still show in its LevelEnd as
    // spent_gold=30, pixels_misclicked=3 and spent_brush_booster=1, so the start of a level does
    // not clear them.
    Tally::RegisterResourceSpent(ResourceType::Gold, 30);
    Tally::IncreaseStat(AnalyticsCoreNames::PixelsMisclicked, 3);
    GameEvents::Register(GameEventType::BrushActivated);
    Play("sea1", false);
    EXPECT_THAT(
        TakeSentEvents(),
        ElementsAre(
            "LevelStart level_id=1 current_level_name=sea1 pixels_at_picture=4 is_continued=0 picture_source=Shop "
            "is_premium=False is_wheel_used=0 wheel_reward=Unknown attempt=1 is_saved=False saved_pixels=0 "
            "picture_size=S picture_canvas=2 offer_id= product_id= album_id=Seaside",
            "AlbumStarted album_id=Seaside offer_id= product_id=",
            "LevelEnd level_id=0 current_level_name=sea1 pixels_at_picture=4 status=exited_core_screen attempt=0 "
            "attempt_time=2 picture_source=Shop is_premium=False is_wheel_used=0 wheel_reward=Unknown spent_gold=30 "
            "spent_brush_booster=1 spent_search_booster=0 is_saved=True saved_pixels=1 picture_size=S "
            "picture_canvas=2 offer_id= product_id= album_id=Seaside pixels_misclicked=3"));

    // There is no second AlbumStarted: the album counts as started since the first picture.
    Play("sea2", true);
    EXPECT_THAT(TakeSentEvents(), ElementsAre(StartsWith("LevelStart"), "PictureReceived picture=sea2 is_completed=1",
                                              HasSubstr("status=win")));
    Play("sea1", true);
    // The time is the sum over the album's pictures: two visits to sea1 and one to sea2, at 2
    // seconds each, make 6.
    EXPECT_EQ(TakeSentEvents().back(), "AlbumCompleted album_id=Seaside offer_id= product_id= completion_time=6");
    // The abandoned first visit to sea1 does not count, so three visits give two completed levels.
    EXPECT_EQ(Resolve<PlayerAnalyticsData>()->GetIntKeyValue("levels_completed"), 2);
}

TEST_F(TrackersTest, ThePictureOfASoldAlbumNamesItsProductAndTheFirstOfferThatSellsIt) {
    // Only the second product rewards the album. The link from picture to product runs through
    // that reward's collection id.
    WriteContent("Defs/InApps.json", R"({"Products": [
        {"Id": "gold", "Type": "Consumable", "Sku": {"Android": [{"Sku": "gold"}]}},
        {"Id": "seaside_pack", "Type": "NonConsumable", "Sku": {"Android": [{"Sku": "seaside_pack"}]},
         "Rewards": [{"$Type": "LevelsCollectionSetRewardDef", "Id": "Seaside"}]}]})");
    // GoldOffer comes first but sells another product, so it must be passed over; of the two
    // offers for the album's product, the earlier one is to be named.
    WriteContent("Defs/Events.json", R"({"Groups": {"All": {"$Type": "DefaultEventGroupDef"}}, "Records": [
        {"Id": "GoldOffer", "GroupId": "All", "Schedule": {"$Type": "ForeverScheduleDef"},
         "Event": {"$Type": "OfferEventDef", "ProductId": "gold", "PopupPeriod": 1}},
        {"Id": "SeasideOffer", "GroupId": "All", "Schedule": {"$Type": "ForeverScheduleDef"},
         "Event": {"$Type": "OfferEventDef", "ProductId": "seaside_pack", "PopupPeriod": 1}},
        {"Id": "SeasideAgain", "GroupId": "All", "Schedule": {"$Type": "ForeverScheduleDef"},
         "Event": {"$Type": "OfferEventDef", "ProductId": "seaside_pack", "PopupPeriod": 1}}]})");
    // The definitions are written first and the model restarted after, so that it starts with
    // them; the album has to be given again in the new model.
    Restart();
    GiveAlbum();
    Play("sea1", false);
    EXPECT_THAT(TakeSentEvents().back(), HasSubstr("offer_id=SeasideOffer product_id=seaside_pack album_id=Seaside"));
}

TEST_F(TrackersTest, LevelEndCountsTheLevelsAsTheyWereBeforeIt) {
    GiveAlbum();
    Play("sea1", true);
    EventParameters parameters;
    // The texts from TakeSentEvents do not show these parameters, as the LevelEnd expected in the
    // first test has neither, so the event is asked to fill a list directly.
    Resolve<MockAnalyticsService>()->SentEvents.back().As<AnalyticsEventBase>()->FillParameters(parameters);
    // The key must not be added twice, once with the count before the level and once with the
    // count after it.
    EXPECT_EQ(std::ranges::count(parameters, "levels_completed", &EventParameter::Key), 1);
    // The level just played was completed, yet the count is still 0. Reading from the end of the
    // list also fixes these two as its last parameters.
    EXPECT_EQ(parameters.end()[-2].ToString(), "levels_completed: 0");
    EXPECT_EQ(parameters.back().ToString(), "last_level_name: no_picture");
}

TEST_F(TrackersTest, ResourcesBoostersAndEnergyThresholds) {
    const auto energy = Resolve<ResourcesData>()->GameplayEnergy();
    // 31 lies just above the first threshold, so that a single spend can cross several of them.
    energy->SetAmount(31);
    Resolve<ResourcesData>()->Gold()->Add(50, false, {"Cheat", ""});
    Resolve<ResourcesData>()->Gold()->Spend(30, {"BoosterPurchased", "", {{"booster", "Brush"}}});
    // Adding a negative amount is reported as spending, with the amount turned positive.
    Resolve<BoostersData>()->GetBooster(BoosterType::Brush)->Add(-3, {"BoosterUsed", "Core"});
    // 31 less 28 leaves 3, which falls below 30 and below 5 at once: both statuses are sent, the
    // higher first, and both before the event for the spend itself.
    energy->Spend(28, {"Roulette", ""});
    energy->Spend(3, {"Roulette", ""});
    // The duration is given in seconds and reported in minutes: 7200 becomes amount=120.
    energy->SetInfinite(true, 7200, {"InApp", "Shop"});
    // The gold added under the reason Cheat leaves no event. An empty context is filled in, as
    // "none" for gold and as "ordinary_mode" for this energy.
    EXPECT_THAT(TakeSentEvents(),
                ElementsAre("ResourceSpend resource=Gold amount=30 reason=BoosterPurchased context=none booster=Brush",
                            HasSubstr("amount=3 reason=BoosterUsed context=Core"), "EnergyMeta status=less_than_30",
                            "EnergyMeta status=less_than_5",
                            "ResourceSpend resource=EnergyPicture amount=28 reason=Roulette context=ordinary_mode",
                            StartsWith("ResourceSpend"), "EnergyMeta status=empty",
                            "ResourceReceived resource=EnergyPictureUnlim amount=120 reason=InApp context=Shop"));
}

TEST_F(TrackersTest, ADayTargetIsSentOnceWhenItIsMet) {
    // The first target has no restrictions and is met at once; the second waits for 90 stars.
    WriteContent("Defs/DayTargets.json", R"([{"Id": "any"}, {"Id": "starry", "Restrictions": [
        {"$Type": "ResourceRestrictionDef", "ResourceType": "Star", "RequiredAmount": 90}]}])");
    Restart();
    Resolve<DayTargetsService>()->CheckNewDayTargetsAchievements();
    EXPECT_THAT(TakeSentValues("RewardedVideoDayTarget", "targetId"), ElementsAre("any"));
    // The save carries over that "any" has been sent, so the second check reports "starry" alone
    // although both targets are now met.
    SaveAndRestart();
    Resolve<ResourcesData>()->Star()->SetAmount(90);
    Resolve<DayTargetsService>()->CheckNewDayTargetsAchievements();
    EXPECT_THAT(TakeSentValues("RewardedVideoDayTarget", "targetId"), ElementsAre("starry"));
}

TEST_F(TrackersTest, TheTallyFollowsTheHeatMeterAndWhatHappensAfterAFail) {
    // The climb to 0.3 after NAN passes 5 percent a second time and 25 percent once, while the
    // fall back to 0.1 passes nothing. Six ticks of 0.1 seconds add up to 0.5 over the bands, so
    // one of them adds no time.
    for (const float fraction : {0.02f, 0.05f, 0.1f, NAN, 0.3f, 0.1f})
        Tally::TickHeatmeter(fraction * 100, fraction, 0.1f);
    EXPECT_THAT(Tally::DumpStats(),
                ElementsAre(Pair("heatmeter_passed05_times", "2"), Pair("heatmeter_passed25_times", "1"),
                            Pair("heatmeter_00_05_time", "0.2"), Pair("heatmeter_05_25_time", "0.2"),
                            Pair("heatmeter_25_50_time", "0.1")));
    Tally::Clear();
    // Clearing drops the counters but keeps the last reading, the 0.1 of the final tick given as
    // 10 percent.
    EXPECT_FLOAT_EQ(Tally::LastHeatmeter(), 10);

    using namespace AnalyticsCoreNames;
    // Six brushes are earned in all, two after each stat. Both counters below end at 2, so an
    // earning is credited to the latest of these steps and not to the earlier ones as well.
    for (const char* stat : {FailShowedTimes, FailAdViewFinished, FailBuyAttemptClick}) {
        Tally::IncreaseStat(stat);
        Tally::RegisterBoosterEarn(BoosterType::Brush, 2);
    }
    EXPECT_EQ(Tally::GetStat(FailBuyBrushAfterAd), 2);
    EXPECT_EQ(Tally::GetStat(FailBuyBrushAfterBuy), 2);
}

} // namespace
} // namespace TansyBrook
