/*
 * Drives the ads controller from placement definitions through the mediation SDK to rewards, saved
 * counters, analytics and consent. The fixture writes the definitions, puts the SDK's behaviour
 * into the options, restarts the game and only then initializes the controller. Most tests start
 * an ad as a task, let game time run, tap the ad's overlay and await the outcome, so the order of
 * those steps decides whether a view counts. Afterwards they read AdsData, the stored settings,
 * the sent events or the journals on disk, which must agree with that outcome.
 */
#include "monetisation/ads/ads_controller.h"

#include <fmt/format.h>

#include "defs/config_deserializer.h"
#include "defs/restriction_def.h"
#include "drive/pointer.h"
#include "engine/host/stored_settings.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "model/ads/ads_data.h"
#include "model/player/settings_controller.h"
#include "model/resources/resources_data.h"
#include "monetisation/ads/providers/ad_provider.h"
#include "runtime/data/files.h"
#include "settings/gdpr_controller.h"
#include "standins/ads/mediation_sdk.h"
#include "support/model_test.h"
#include "support/sent_events.h"

namespace TansyBrook {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The three placements cover the cases the tests need: Gift pays 7 gold and locks after two views
// in 600 seconds, Break has no limit or reward, and Never is held back by a restriction that is
// false.
class AdsControllerTest : public ModelTest {
protected:
    AdsControllerTest() {
        WriteContent("Defs/Ads.json", R"({"AdsPreloadConditions": [{"Type": "All"}], "Placements": [
            {"Id": "Gift", "Type": "RewardedVideo", "Limit": {"Count": 2, "Period": 600},
             "Rewards": [{"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 7}]},
            {"Id": "Break", "Type": "Interstitial"},
            {"Id": "Never", "Type": "Interstitial", "Restrictions": [{"$Type": "BoolRestrictionDef", "Value": false}]}]})");
        Start();
    }

    // Stores the SDK's settings before the restart, so that the restarted game finds them. A test
    // may call it again to change the SDK's behaviour halfway. AdsData counters do not carry over
    // such a call, whereas StoredSettings keys do.
    void Start(std::string_view config = "{}") {
        Options.Config.Set("Ads", Json::Parse(config));
        Restart();
        Initialize();
    }
    // Kept apart from Start() because SaveAndRestart() leaves the controller uninitialized, so a
    // test that uses it must call this itself.
    void Initialize() {
        Resolve<IAdsControllerConfigurator>()->Initialize();
        RunFrames(5);
    }
    // Resolved at each call, so the helpers still reach the current objects after a restart has
    // replaced them.
    static Ref<IAdsController> Ads() { return Resolve<IAdsController>(); }
    static int Gold() { return Resolve<ResourcesData>()->Gold()->Amount(); }

    static void TapOverlay(std::string_view name) { Pointer::Tap(Scene::Current().Roots().back()->Find(name)); }
    // Shows an ad to its end and returns the outcome. With the default 5.5 seconds a normal ad has
    // earned its reward, while one configured to last 30 is closed too early. The placement must
    // be able to show, since value() needs an outcome.
    AdOutcome Watch(const std::string& placement, double seconds = 5.5) {
        const auto shown = Ads()->ShowAdAsync(placement, false);
        RunSeconds(seconds);
        // An ad that aborted or failed by itself has already given the input back, and there is no
        // overlay left to tap.
        if (Input::IsDiverted())
            TapOverlay("Close");
        const AdOutcome outcome = Await(shown).value();
        RunFrames(5);
        return outcome;
    }
};

TEST_F(AdsControllerTest, AWatchedAdPaysAndTakesAllInputMeanwhile) {
    const int gold = Gold();
    const auto shown = Ads()->ShowAdAsync("Gift", true);
    RunSeconds(5.5);
    EXPECT_TRUE(Resolve<SettingsController>()->IsMuted());
    TapOverlay("Creative");
    // The tap landed on the ad, so the game's own input must not see a held pointer.
    EXPECT_FALSE(Input::IsAnythingHeld());
    TapOverlay("Close");

    EXPECT_EQ(Await(shown)->Rewards.size(), 1u);
    EXPECT_EQ(Gold(), gold + 7);
    EXPECT_FALSE(Resolve<SettingsController>()->IsMuted());
    EXPECT_FALSE(Input::IsDiverted());
    EXPECT_EQ(Resolve<AdsData>()->NumPaidRewardedVideo, 1);
    std::vector<std::string> events = TakeSentEvents();
    // Other systems send events too, and ElementsAre demands the exact list, so only the events
    // that start with "Ad" are kept.
    std::erase_if(events, [](const std::string& event) { return !event.starts_with("Ad"); });
    EXPECT_THAT(events, ElementsAre(HasSubstr("Gift"), HasSubstr("Start"), HasSubstr("Click"), HasSubstr("Complete"),
                                    HasSubstr("Paid")));
    EXPECT_THAT(ReadFile(Options.DataFolder / "Analytics/attribution.jsonl"),
                HasSubstr(R"("ad_paid_views_rewarded":"1","ad_paid_views_interstitial":"0")"));
}

// A display and a view are counted apart: an ad cut short raises the displayed count but leaves
// the limit's Counter at 0, so the player loses none of the two views.
TEST_F(AdsControllerTest, AnAdThatEndsEarlyIsADisplayButPaysNothing) {
    // The first ad lasts 30 seconds and Watch() closes it after 5.5; the other two end by
    // themselves.
    for (const auto& [config, status] : {std::pair{R"({"Seconds": 30})", AdStatus::Aborted},
                                         {R"({"Outcome": "Abort"})", AdStatus::Aborted},
                                         {R"({"Outcome": "Fail"})", AdStatus::Failed}}) {
        SCOPED_TRACE(config);
        Start(config);
        const int gold = Gold();
        EXPECT_EQ(Watch("Gift").Status, status);
        EXPECT_EQ(Gold(), gold);
        EXPECT_EQ(Ads()->GetTotalDisplayedCount("Gift"), 1);
        EXPECT_EQ(Resolve<AdsData>()->GetPlacementData("Gift").Counter, 0);
        EXPECT_FALSE(Resolve<SettingsController>()->IsMuted());
        // A key left behind would make the next start report a crash or hang during an ad.
        EXPECT_FALSE(StoredSettings::Current().HasKey(AdConstants::VideoPlayingKey));
        EXPECT_TRUE(Ads()->IsAdAvailable("Gift", false));
    }
}

TEST_F(AdsControllerTest, ARewardThatComesJustAfterTheCloseStillCounts) {
    const auto shown = Ads()->ShowAdAsync("Gift", false);
    // Three frames are far too few to earn the reward, so the close arrives first.
    RunFrames(3);
    TapOverlay("Close");
    RunSeconds(1);
    // The first ad still waits for a late reward one second after its close, and until it is
    // settled a second request fails at once.
    EXPECT_EQ(Await(Ads()->ShowAdAsync("Gift", false))->Status, AdStatus::Failed);
    // Raises the SDK's reward event by hand; the waiting task then ends as viewed.
    Resolve<MediationSdk>()->Rewarded.ReceivedReward.Raise({});
    EXPECT_TRUE(Await(shown)->IsViewed());
}

// An offer means the player would have been shown the ad, so missing fill still counts it, but a
// failing restriction does not. Gift ends with one offer and Never gets no entry in Placements at
// all.
TEST_F(AdsControllerTest, OffersAreCountedWithoutFillButNotAgainstRestrictions) {
    Start(R"({"Outcome": "NoFill"})");
    EXPECT_FALSE(Ads()->IsAdAvailable("Gift", true));
    EXPECT_FALSE(Ads()->IsAdAvailable("Never", true));
    EXPECT_FALSE(Await(Ads()->ShowAdAsync("Gift", false)));
    EXPECT_THAT(Resolve<AdsData>()->Placements, ElementsAre(testing::Field(&AdPlacementData::TotalOfferCount, 1)));
    // An id that is not in the definitions throws instead of reading as unavailable.
    EXPECT_THROW(Ads()->IsAdAvailable("Unknown", false), std::out_of_range);

    // Drops the earlier messages, so the load failure found below was logged within the next 3.2
    // seconds.
    TakeMessages();
    RunSeconds(3.2);
    EXPECT_THAT(TakeMessages(), testing::Contains(HasSubstr("OnRewardedAdLoadFailedEvent")));
}

// The second view fills the limit of 2 and fixes the unlock time, which must survive the save
// along with the total view count; the count per session starts again from 0.
TEST_F(AdsControllerTest, ALimitOutlastsARestartAndNeverExceedsItsPeriod) {
    Watch("Gift");
    Watch("Gift");
    const int unlockTime = Ads()->GetAdUnlockTime("Gift");
    SaveAndRestart(100);
    Initialize();
    EXPECT_EQ(Resolve<AdsData>()->NumViewedRewardedVideo, 2);
    EXPECT_EQ(Resolve<AdsData>()->NumViewedRewardedVideoPerSession, 0);
    // Skips to a second before the unlock and then runs frame by frame to hit it exactly. The
    // placement is still locked at the unlock time itself and opens one second later.
    SkipSeconds(unlockTime - Now() - 1);
    RunUntil([&] { return Now() == unlockTime; });
    EXPECT_FALSE(Ads()->IsAdAvailable("Gift", false));
    SkipSeconds(1);
    EXPECT_TRUE(Ads()->IsAdAvailable("Gift", false));

    // A stored unlock time 5000 seconds ahead is cut to the limit's period, so the controller
    // answers Now() + 600.
    Resolve<AdsData>()->GetPlacementData("Gift").UnlockTime = Now() + 5000;
    EXPECT_EQ(Ads()->GetAdUnlockTime("Gift"), Now() + 600);
    Ads()->ClearLimitation("Gift");
    EXPECT_TRUE(Ads()->IsAdAvailable("Gift", false));
}

TEST_F(AdsControllerTest, RestrictionsReadTheHistory) {
    // Gift was displayed twice, the last time 60 seconds ago, and Never was offered but not
    // displayed. Dropped has no definition and therefore no ad type, so it can count only where a
    // restriction names its id.
    Resolve<AdsData>()->Placements = {
        {.PlacementId = "Gift", .TotalDisplayedCount = 2, .LastDisplayUnixServerTime = Now() - 60},
        {.PlacementId = "Never", .TotalOfferCount = 1},
        {.PlacementId = "Dropped", .TotalDisplayedCount = 3, .LastDisplayUnixServerTime = Now()}};
    // The cases sit on the edges: 60 seconds ago is not greater than 60 but is less than 61. For
    // type All the count is 2, since Dropped's 3 are left out, while the total by ids is 2 + 3 + 0
    // = 5. These edges hold only if Now() does not move before the checks.
    const struct {
        const char* Kind;
        const char* Members;
        bool Passes;
    } cases[] = {
        {"AdTypeWasShown", R"("AdType": "RewardedVideo")", true},
        {"AdTypeWasShown", R"("AdType": "Interstitial")", false},
        {"TimeSinceLastAdTypeShownGreaterThan", R"("AdType": "RewardedVideo", "Time": 60)", false},
        {"TimeSinceLastAdTypeShownGreaterThan", R"("AdType": "Interstitial", "Time": 9999)", true},
        {"TimeSinceLastAdTypeShownLessThan", R"("AdType": "RewardedVideo", "Time": 61)", true},
        {"TimeSinceLastAdTypeShownLessThan", R"("AdType": "Banner", "PassIfNoAdsWatched": true)", true},
        {"AdTypeViewsCountLessOrEqualTo", R"("AdType": "All", "Count": 2)", true},
        {"AdTypeViewsCountGreaterThan", R"("AdType": "Interstitial", "Count": 0)", false},
        {"AdViewsCountGreaterOrEqualTo", R"("PlacementId": "Gift", "Count": 2)", true},
        {"AdViewsCountLessThan", R"("PlacementId": "Gift", "Count": 2)", false},
        {"TimeSinceLastAdGreaterThan", R"("PlacementIds": ["Gift", "Never"], "Seconds": 59)", true},
        {"TimeSinceLastAdGreaterThan", R"("PlacementIds": ["Gift"], "Seconds": 60)", false},
        {"TimeSinceLastAdGreaterThan", R"("PlacementIds": ["Never"], "PassIfNotViewed": false)", false},
        {"TimeSinceRewardedAdGreaterThan", R"("Seconds": 2000000000)", true},
        {"TotalDisplayedAdCountGreaterOrEqualTo", R"("PlacementIds": ["Gift", "Dropped", "Break"], "Count": 5)", true},
        {"IsAdPlacementAvailable", R"("AdPlacement": "Never")", false}};
    for (const auto& [kind, members, passes] : cases) {
        // Doubled braces print as single ones, so the first case becomes {"$Type":
        // "AdTypeWasShownRestrictionDef", "AdType": "RewardedVideo"}.
        const std::string json = fmt::format(R"({{"$Type": "{}RestrictionDef", {}}})", kind, members);
        EXPECT_EQ(ConfigDeserializer::Deserialize<Ref<RestrictionDef>>(json)->IsPasses(), passes) << json;
    }
}

TEST_F(AdsControllerTest, ARunThatCrashedOrHungDuringAnAdIsReportedOnce) {
    // Restarts while an ad is still open, which leaves the playing key in the stored settings. The
    // report must be written before Start(), which looks for it and clears the key.
    const auto eventsAfter = [&](const char* report) {
        Ads()->ShowAd("Break", {}, false);
        if (report)
            WriteFileAtomically(Options.DataFolder / "Stability" / report, "report");
        Start();
        EXPECT_FALSE(StoredSettings::Current().HasKey(AdConstants::VideoPlayingKey));
        return TakeSentEvents();
    };
    EXPECT_THAT(eventsAfter("anrs/1.txt"), ElementsAre(testing::AllOf(HasSubstr("ANR"), HasSubstr("Break"))));
    EXPECT_THAT(eventsAfter("crashes/1.txt"), ElementsAre(HasSubstr("Crash")));
    // An interrupted ad with no new report sends nothing, although this test removes neither of
    // the earlier reports.
    EXPECT_THAT(eventsAfter(nullptr), IsEmpty());
}

TEST_F(AdsControllerTest, TheSdkHearsThePlayersOwnConsent) {
    Start(R"({"GdprRegion": true})");
    // Returns the journal from its last consent entry to the end, so anything logged after that
    // entry is included. The last check relies on this to find the ad's Personalised flag.
    const auto lastTold = [&] {
        const std::string journal = ReadFile(Options.DataFolder / "Analytics/ads.jsonl");
        return journal.substr(journal.rfind("HasUserConsent"));
    };
    EXPECT_THAT(lastTold(), HasSubstr(R"(Consent":false)"));
    Resolve<GdprController>()->AcceptGdpr();
    EXPECT_THAT(lastTold(), HasSubstr(R"(Consent":true)"));
    Resolve<GdprController>()->CancelGdpr();
    EXPECT_THAT(lastTold(), HasSubstr(R"(Consent":false)"));

    const auto form = Resolve<MediationSdk>()->ShowCmpForExistingUser();
    RunFrames(2);
    TapOverlay("Allow");
    EXPECT_FALSE(Await(form));
    // A tenth of a second is enough, since only the request's journal entry matters here.
    Watch("Break", 0.1);
    EXPECT_THAT(lastTold(), HasSubstr(R"("Personalised":true)"));
}

// The game's banner controller refuses, while the provider beneath it works when called directly.
// It holds one banner at a time: a second request is refused, and hiding twice calls the close
// callback once.
TEST_F(AdsControllerTest, TheProviderShowsOneBannerThoughTheGameAsksForNone) {
    EXPECT_FALSE(Await(Resolve<IBannerAdsController>()->ShowBanner("Strip")));
    const auto banners = Resolve<IBannerAdProvider>();
    // There is no size to report until a banner is up.
    EXPECT_TRUE(banners->GetBannerSize().HasError);
    int closes = 0;
    EXPECT_TRUE(Await(banners->ShowBanner("Strip", {banners, [&] { ++closes; }}, {})));
    EXPECT_FALSE(Await(banners->ShowBanner("Strip", {}, {})));
    EXPECT_FLOAT_EQ(banners->GetBannerSize().Height, 50 * MediationSdk::PixelsPerPoint());
    banners->HideBanner();
    banners->HideBanner();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(StoredSettings::Current().HasKey(AdConstants::BannerShowingKey));
}

} // namespace

} // namespace TansyBrook
