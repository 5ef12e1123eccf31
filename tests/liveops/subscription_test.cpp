#include <fstream>
#include <regex>

#include <gmock/gmock.h>

#include "catalogue/collections/levels_collection_controller.h"
#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/collections/levels_collection_set_data.h"
#include "catalogue/pictures/level_data.h"
#include "catalogue/pictures/load_paintings_task.h"
#include "core/events/application_events.h"
#include "core/service_locator.h"
#include "defs/catalogue/level_def.h"
#include "defs/liveops/subscription_def.h"
#include "defs/records/ads_def.h"
#include "drive/pointer.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "liveops/subscription/subscription_controller.h"
#include "liveops/subscription/subscription_window.h"
#include "model/boosters/boosters_data.h"
#include "model/player/in_apps_data.h"
#include "model/player/purchase_result.h"
#include "model/resources/resources_data.h"
#include "monetisation/in_apps/in_app_service.h"
#include "monetisation/in_apps/in_apps_controller.h"
#include "persistence/game_state_controller.h"
#include "runtime/data/files.h"
#include "runtime/data/json.h"
#include "runtime/types/serializer.h"
#include "runtime/values/date_time.h"
#include "services/localization/localization_service.h"
#include "standins/store/store_sdk.h"
#include "support/model_test.h"
#include "support/sent_events.h"
#include "support/store_test.h"

namespace TansyBrook {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// In seconds, the unit of Now(), of the expiry times and of the reward times; also the period of
// the daily reward, so whole days can be counted off in the tests.
constexpr int Day = 24 * 60 * 60;
/// The monthly product's period, in the definitions and at the stand-in store: the subscription window's month.
constexpr int Month = 2628000;
// The Premium variant sells this product, and so a report of it finds a variant and pays.
constexpr char Monthly[] = "subscription_monthly";

// Counts the paid events since the list was last taken. Reading empties the list, so two calls in
// a row give the new count and then 0, and events of other kinds are dropped along with the
// counted ones.
int PaidEvents() {
    const std::vector<std::string> events = TakeSentEvents();
    return static_cast<int>(
        std::ranges::count_if(events, [](const std::string& event) { return event.starts_with("PaidSubscription"); }));
}

/// The shipped definitions: a start reward of 1000 gold and 5 brushes, 500 gold a period, and each day 100 gold and
/// an album.
class SubscriptionTest : public ModelTest {
protected:
    // The load is awaited, so the paintings are there before a test body begins. Events sent
    // meanwhile are thrown away, or the first PaidEvents could count more than the test's own.
    SubscriptionTest() {
        Await(RootContainer().Create<LoadPaintingsTask>()->RunAsync({}, {}));
        TakeSentEvents();
    }

    // The helpers resolve at each call and hold nothing, so the same call serves before and after
    // a restart within one test.
    static Ref<SubscriptionController> Controller() { return Resolve<SubscriptionController>(); }
    static Ref<SubscriptionData> Data() { return Resolve<SubscriptionData>(); }
    static int Gold() { return Resolve<ResourcesData>()->Gold()->Amount(); }
    static int Brushes() { return Resolve<BoostersData>()->GetCount(BoosterType::Brush); }

    // Builds a new vector of handles on each call, in the order of the collection. An earlier
    // result is therefore a snapshot that can be compared with a later one, by count or by
    // identity.
    static std::vector<Ref<LevelsCollectionSetData>> SubscriptionAlbums() {
        std::vector<Ref<LevelsCollectionSetData>> albums;
        for (const Ref<LevelsCollectionSetData>& album : Resolve<LevelsCollectionData>()->Collections->Items()) {
            if (album->IsSubscriptionSet())
                albums.push_back(album);
        }
        return albums;
    }
    // The "$Type" in the JSON picks the kind of restriction. It is built afresh and asked once, so
    // the answer reflects the state at this moment, and the same text may pass now and fail after
    // the next setter.
    static bool Passes(const std::string& json) { return FromJson<Ref<RestrictionDef>>(Json::Parse(json))->IsPasses(); }
};

TEST_F(SubscriptionTest, TheFirstReportPaysTheStartAndThePeriodAndLaterOnesOnlyNewPeriods) {
    const int gold = Gold();
    const int brushes = Brushes();
    // Fixed once, because the later reports are judged against it: the same expiry, one a day
    // older, and one a month newer.
    const int expiry = Now() + Month;
    EXPECT_FALSE(Controller()->HasSubscription());
    EXPECT_EQ(Controller()->GetAnalyticsStatus(), "inactive");

    // True means that the report opened a new period and paid for it. The first one adds the start
    // reward to the period's: 1000 + 500 gold and 5 brushes.
    EXPECT_TRUE(Controller()->ContinueSubscription(Monthly, expiry, false));
    EXPECT_EQ(Gold(), gold + 1000 + 500);
    EXPECT_EQ(Brushes(), brushes + 5);
    // Two events for the first report, against one for the renewal further down, which has no
    // start reward.
    EXPECT_EQ(PaidEvents(), 2);
    EXPECT_EQ(Data()->SubscriptionNumber, 1);
    EXPECT_EQ(Data()->ExpireTime, expiry);
    // The daily reward is reckoned from the first report, so the first 100 gold fall due a full
    // day later and not at once.
    EXPECT_EQ(Data()->LastPeriodicRewardTime, Now());
    EXPECT_EQ(Data()->Variant->Id, "Premium");
    EXPECT_TRUE(Controller()->HasSubscription());
    EXPECT_EQ(Controller()->GetAnalyticsStatus(), "active");

    // The same period again, or an older one, as the store reports at each start: only the flags follow.
    for (const int again : {expiry, expiry - Day}) {
        EXPECT_FALSE(Controller()->ContinueSubscription(Monthly, again, true)) << again;
        EXPECT_EQ(Gold(), gold + 1500) << again;
        EXPECT_EQ(PaidEvents(), 0) << again;
        // The second pass reports expiry - Day, and the stored time must not move back. If it did,
        // the next report of the true expiry would look like a new period and pay again.
        EXPECT_EQ(Data()->ExpireTime, expiry) << again;
        EXPECT_EQ(Controller()->GetAnalyticsStatus(), "canceled") << again;
        // The first pass turns the flag from false to true and logs one error; the second finds it
        // already true and logs none. Taking the list in each pass keeps the first pass's entry
        // out of the second's count.
        EXPECT_EQ(TakeErrors().size(), again == expiry ? 1u : 0u) << "the cancellation is news only once";
    }

    // Brings the clock to the first expiry. The report that follows ends a month later than the
    // stored time, so it counts as period 2 and pays 500 gold, making 2000 in all.
    SkipSeconds(Month);
    EXPECT_TRUE(Controller()->ContinueSubscription(Monthly, expiry + Month, false));
    EXPECT_EQ(Gold(), gold + 1500 + 500) << "no second start reward";
    EXPECT_EQ(Brushes(), brushes + 5);
    EXPECT_EQ(PaidEvents(), 1);
    EXPECT_EQ(Data()->SubscriptionNumber, 2);

    // Saved, though whether it is held waits for the store's next report.
    SaveAndRestart();
    EXPECT_EQ(Data()->SubscriptionNumber, 2);
    EXPECT_EQ(Data()->ExpireTime, expiry + Month);
    EXPECT_FALSE(Controller()->HasSubscription());
    // The number and the expiry come back from the save, but the variant is set by a report and
    // stays null until one arrives. Code that reads it after a start has to allow for that.
    EXPECT_EQ(Data()->Variant, nullptr);
}

TEST_F(SubscriptionTest, AProductOfNoVariantIsLoggedAndPaysNothing) {
    const int gold = Gold();
    // An unknown product is refused by the return value and a log entry, not by an exception, so a
    // store that reports other products does not stop the caller.
    EXPECT_FALSE(Controller()->ContinueSubscription("gold_small", Now() + Month, false));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("No subscription variant sells the product gold_small")));
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(PaidEvents(), 0);
    EXPECT_FALSE(Controller()->HasSubscription());
    EXPECT_EQ(Data()->SubscriptionNumber, 0);
    // The refused report left no subscription behind. Asking for the periodic reward without one
    // throws instead of returning an empty list, so a caller has to check HasSubscription first.
    EXPECT_THROW(Controller()->TryAccruePeriodicReward(), std::runtime_error);
}

TEST_F(SubscriptionTest, PeriodicRewardsPayWholePeriodsOnly) {
    EXPECT_THROW(Controller()->TryAccruePeriodicReward(), std::runtime_error) << "no subscription yet";
    Controller()->ContinueSubscription(Monthly, Now() + Month, false);
    const int start = Data()->LastPeriodicRewardTime;
    // Read after the report, so the 1500 gold of the start and the first period are already in it
    // and only the daily rewards show as a difference.
    const int gold = Gold();
    const size_t albums = SubscriptionAlbums().size();

    // 86390 seconds are ten short of a period, so nothing is due.
    SkipSeconds(Day - 10);
    EXPECT_TRUE(Controller()->TryAccruePeriodicReward().empty());
    // An attempt that pays nothing leaves the time alone. Were it moved to now, a player who
    // starts the game more than once a day would never reach a whole period.
    EXPECT_EQ(Data()->LastPeriodicRewardTime, start);
    EXPECT_EQ(Gold(), gold);

    // Together with the first step this makes 86390 + 10 + 86400 + 43200 = 216000 seconds, or two
    // and a half days. Two whole periods are paid, 2 x 100 gold and 2 albums.
    SkipSeconds(10 + Day + Day / 2);
    const RewardResultList results = Controller()->TryAccruePeriodicReward();
    EXPECT_EQ(results.size(), 4u) << "gold and an album, twice";
    EXPECT_EQ(Gold(), gold + 200);
    EXPECT_EQ(SubscriptionAlbums().size(), albums + 2);
    EXPECT_EQ(Data()->LastPeriodicRewardTime, Now()) << "the half period is lost";
    // The time was set to now, not to the end of the second period, so an immediate second call
    // finds no elapsed period and pays nothing.
    EXPECT_TRUE(Controller()->TryAccruePeriodicReward().empty());
}

TEST_F(SubscriptionTest, EveryTextTheSubscriptionNamesIsWritten) {
    // The keys that the definition and the templates name, those of the code, and those of the albums it gives.
    std::set<std::string> keys(SubscriptionWindow::RewardKeys.begin(), SubscriptionWindow::RewardKeys.end());
    // Matches a quoted lower-case word followed by one or more dotted parts, such as
    // "ui.subscription.reward.title", and captures it without the quotes. A product id like
    // "subscription_monthly" has no dot and a picture path has slashes, so neither is taken for a
    // key. The raw string needs the delimiter "re" because the pattern itself contains a bracket
    // followed by a quote.
    const std::regex key(R"re("([a-z]+(\.[A-Za-z0-9_]+)+)")re");
    // Reads the whole file into a string first, since the regex iterators point into that text and
    // need it alive until the loop ends. The set swallows keys that several files share.
    const auto scan = [&](const std::filesystem::path& file) {
        std::ifstream in(file);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (auto match = std::sregex_iterator(text.begin(), text.end(), key); match != std::sregex_iterator(); ++match)
            keys.insert((*match)[1]);
    };
    const std::filesystem::path content = ProjectFolder() / "content";
    scan(content / "Defs/Subscription.json");
    for (const char* folder : {"Templates/UI/Subscription", "Templates/UI/SubscriptionWindow"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(content / folder))
            scan(entry.path());
    }
    // Made from an empty reward list and not opened: it serves just to read the three keys that
    // the code sets.
    const auto rewardWindow = New<SubscriptionPeriodicRewardWindow>(RewardResultList());
    keys.insert(rewardWindow->TitleLocalizationKeyProperty->GetValue());
    keys.insert(rewardWindow->MessageLocalizationKeyProperty->GetValue());
    keys.insert(rewardWindow->ButtonLocalizationKeyProperty->GetValue());
    Controller()->ContinueSubscription(Monthly, Now() + Month, false);
    // Three days give three albums, which the assertion below needs; with fewer, the loop over
    // their names would check less than intended.
    SkipSeconds(3 * Day);
    Controller()->TryAccruePeriodicReward();
    const std::vector<Ref<LevelsCollectionSetData>> albums = SubscriptionAlbums();
    ASSERT_GE(albums.size(), 3u);
    const Ref<ILocalizationService> texts = Resolve<ILocalizationService>();
    // Asks for the entry itself, so a missing text shows up as null with its key in the failure
    // message.
    for (const std::string& name : keys)
        EXPECT_NE(texts->GetLocalization(name), nullptr) << name;
    // Those of the later albums come from the series' texts.
    for (const Ref<LevelsCollectionSetData>& album : albums) {
        // Asked through Localize, since a numbered album's text is put together from the series'
        // texts and need not have an entry under its own name. A result that starts with a bracket
        // counts as a missing text.
        for (const std::string& name : {album->Name(), album->Description()})
            EXPECT_FALSE(texts->Localize(name).starts_with("[")) << name;
    }
}

TEST_F(SubscriptionTest, EveryAlbumOfTheSeriesIsNamedInEveryLanguage) {
    // The first three have names of their own; the later ones are numbered.
    struct Case {
        // Counts from 1, as the album ids do, so the album of a case stands at Number - 1 in the
        // vector.
        int Number;
        Language In;
        const char* Name;
        const char* Description;
    };
    // Album 3 is the last with a name of its own and 4 the first numbered one, so both sides of
    // the border are checked; 12 adds a number of two digits.
    const Case cases[] = {
        {1, Language::English, "Club Album: First Light",
         "Painted for the club's members, and waiting for your colours."},
        {3, Language::English, "Club Album: Quiet Evenings",
         "For the slow hours after supper, when the cottage is still."},
        {4, Language::English, "Club Album 4", "Album number 4 of the club, waiting for your colours."},
        {12, Language::English, "Club Album 12", "Album number 12 of the club, waiting for your colours."},
        {1, Language::Russian, "Альбом клуба: Первый свет", "Нарисован для членов клуба и ждёт ваших красок."},
        {3, Language::Russian, "Альбом клуба: Тихие вечера", "Для неторопливых часов после ужина, когда в доме тихо."},
        {4, Language::Russian, "Альбом клуба 4", "4-й альбом клуба ждёт ваших красок."},
        {12, Language::Russian, "Альбом клуба 12", "12-й альбом клуба ждёт ваших красок."},
    };
    // Made in order and all beforehand: the number in an id comes from how many albums of the
    // series there already are, so the twelfth needs the eleven before it.
    std::vector<Ref<LevelsCollectionSetData>> albums;
    for (int number = 1; number <= 12; ++number)
        albums.push_back(Resolve<LevelsCollectionData>()->CreateDynamicCollection("Subscription"));
    const Ref<ILocalizationService> texts = Resolve<ILocalizationService>();

    for (const Case& test : cases) {
        const Ref<LevelsCollectionSetData>& album = albums[test.Number - 1];
        // Stops the test if the numbering is off, as the texts below would then be compared with
        // the wrong album.
        ASSERT_EQ(album->Id, "Subscription" + std::to_string(test.Number)) << "ids stay as saves hold them";
        // The language is switched after the albums were made, and the same album is read in both
        // languages. Its name and description must therefore be translated when they are read, not
        // when it is created.
        texts->SetLanguage(test.In);
        EXPECT_EQ(texts->Localize(album->Name()), test.Name) << album->Id;
        EXPECT_EQ(texts->Localize(album->Description()), test.Description) << album->Id;
    }
}

TEST_F(SubscriptionTest, ACancellationIsNoticedOnceForTheStoredProduct) {
    Controller()->ContinueSubscription(Monthly, Now() + Month, false);
    // Also empties the list, so the entry checked after the next report can only come from that
    // report.
    EXPECT_TRUE(TakeErrors().empty());
    Controller()->ContinueSubscription(Monthly, Now() + Month, true);
    EXPECT_THAT(TakeErrors(), Contains("SUBSCRIPTION CANCELING DETECTED"));
    // The flag is already set, so the same report is no longer news. Stores report at each start,
    // and without this rule the log would repeat the cancellation every time.
    Controller()->ContinueSubscription(Monthly, Now() + Month, true);
    EXPECT_TRUE(TakeErrors().empty());
    EXPECT_EQ(Controller()->ActiveSubscriptionProduct(), Monthly);
    EXPECT_TRUE(Controller()->IsActiveSubscriptionCanceled());
}

TEST_F(SubscriptionTest, AStoredProductThatTheStoreNoLongerReportsIsForgotten) {
    EXPECT_FALSE(Controller()->IsWatchingActiveProduct()) << "nothing stored";
    // Written by hand to stand for what an earlier run left behind; no report has come in this
    // one.
    Controller()->SetActiveSubscriptionProduct(Monthly);
    Controller()->SetIsActiveSubscriptionCanceled(true);

    // Both values outlast this restart, and with a product stored the controller begins to watch
    // for a report of it.
    Restart();
    EXPECT_TRUE(Controller()->IsWatchingActiveProduct());
    // The limit is one minute. After 59 seconds the product is still kept, and 2 more make 61,
    // past the limit, so the check does not depend on the exact frame.
    RunSeconds(59);
    EXPECT_EQ(Controller()->ActiveSubscriptionProduct(), Monthly);
    RunSeconds(2);
    EXPECT_EQ(Controller()->ActiveSubscriptionProduct(), "");
    // The cancellation belongs to the product and goes with it. Left set, it would mark the next
    // product bought as cancelled.
    EXPECT_FALSE(Controller()->IsActiveSubscriptionCanceled());

    // A report within the minute keeps it.
    Controller()->SetActiveSubscriptionProduct(Monthly);
    Restart();
    RunSeconds(10);
    // Comes 10 seconds into the minute and ends the watch. The 60 seconds run afterwards reach 70
    // in all, when an unreported product would have been forgotten.
    Controller()->ContinueSubscription(Monthly, Now() + Month, false);
    EXPECT_FALSE(Controller()->IsWatchingActiveProduct());
    RunSeconds(60);
    EXPECT_EQ(Controller()->ActiveSubscriptionProduct(), Monthly);
}

TEST_F(SubscriptionTest, EmptySubscriptionAlbumsAreReplacedOnce) {
    // Created directly and marked as owned, these two albums have no pictures, which is the state
    // the task looks for.
    for (int i = 0; i < 2; ++i)
        Resolve<LevelsCollectionData>()->CreateDynamicCollection("Subscription")->SetIsOwned(true);
    ASSERT_EQ(SubscriptionAlbums().size(), 2u);
    // Keeps the handles of the empty albums, so the check can tell new albums from the old ones by
    // identity; the count is 2 before and after.
    const std::vector<Ref<LevelsCollectionSetData>> empty = SubscriptionAlbums();

    Await(RootContainer().Create<FixEmptySubscriptionAlbumsTask>()->RunAsync({}, {}));
    const std::vector<Ref<LevelsCollectionSetData>> albums = SubscriptionAlbums();
    ASSERT_EQ(albums.size(), 2u);
    for (const Ref<LevelsCollectionSetData>& album : albums) {
        EXPECT_THAT(empty, Not(Contains(album)));
        EXPECT_EQ(album->CurrentLevels->Count(), 3) << album->Id;
    }
    // The albums now hold three pictures apiece, so a second run has to leave the same objects in
    // the same order. This makes the task harmless when it runs at each start.
    Await(RootContainer().Create<FixEmptySubscriptionAlbumsTask>()->RunAsync({}, {}));
    EXPECT_EQ(SubscriptionAlbums(), albums) << "albums with pictures stay";
}

TEST_F(SubscriptionTest, TheRestrictionKindsReadTheStoredOffersAndTheReports) {
    // Nothing stored.
    EXPECT_TRUE(Passes(R"({"$Type": "TimeSinceLastSubscriptionOfferOnGameStartRestrictionDef", "Seconds": 86400})"));
    EXPECT_TRUE(Passes(R"({"$Type": "TimeSinceLastSubscriptionOfferOnCoreQuitRestrictionDef", "Seconds": 86400})"));
    EXPECT_TRUE(Passes(R"({"$Type": "AutoShowSubscriptionCountLessThanRestrictionDef", "Count": 1})"));
    // The comparison is strict: with 0 shown, 0 < 1 passes above and 0 < 0 fails here, so a Count
    // of 0 shuts the offer altogether.
    EXPECT_FALSE(Passes(R"({"$Type": "AutoShowSubscriptionCountLessThanRestrictionDef", "Count": 0})"));
    // With no offer time stored, even 1000 days count as passed, so a new player is not held back.
    EXPECT_TRUE(
        Passes(R"({"$Type": "CalendarDaysSinceLastSubscriptionOfferOnGameStartRestrictionDef", "Days": 1000})"));
    EXPECT_TRUE(Passes(R"({"$Type": "SubscriptionRestrictionDef", "HasSubscription": false})"));
    EXPECT_TRUE(Passes(R"({"$Type": "SubscriptionCanceledRestrictionDef", "Canceled": false})"));

    // Strictly more than the seconds.
    Controller()->SetLastSubscriptionOfferOnGameStartTime(Now() - 100);
    // Both times lie exactly 100 seconds back, so a limit of 100 fails and one of 99 passes. The
    // clock must not move between here and the checks.
    Controller()->SetLastSubscriptionOfferOnCoreQuitTime(Now() - 100);
    for (const char* kind : {"TimeSinceLastSubscriptionOfferOnGameStartRestrictionDef",
                             "TimeSinceLastSubscriptionOfferOnCoreQuitRestrictionDef"}) {
        // The doubled braces become single ones in the JSON, and the kind is filled in between.
        EXPECT_FALSE(Passes(fmt::format(R"({{"$Type": "{}", "Seconds": 100}})", kind))) << kind;
        EXPECT_TRUE(Passes(fmt::format(R"({{"$Type": "{}", "Seconds": 99}})", kind))) << kind;
    }
    Controller()->SetAutoShowSubscriptionCount(3);
    EXPECT_FALSE(Passes(R"({"$Type": "AutoShowSubscriptionCountLessThanRestrictionDef", "Count": 3})"));
    EXPECT_TRUE(Passes(R"({"$Type": "AutoShowSubscriptionCountLessThanRestrictionDef", "Count": 4})"));

    // Calendar days are counted between UTC dates, across a new year too; the kind reads the core-quit time.
    const int now = Now();
    // Days is the number of date changes expected between the two moments, whatever the hours
    // between them.
    struct Case {
        DateTime Last, Today;
        int Days;
    };
    // The first pair is two minutes apart yet counts 1 day, the second almost 24 hours yet 0, and
    // the third 26 hours yet 2. Dividing the seconds by a day would give 0, 0 and 1.
    for (const Case& c : {Case{{2026, 5, 3, 23, 59}, {2026, 5, 4, 0, 1}, 1},
                          {{2026, 5, 3, 0, 0}, {2026, 5, 3, 23, 59}, 0},
                          {{2026, 12, 31, 23, 0}, {2027, 1, 2, 1, 0}, 2}}) {
        Controller()->SetLastSubscriptionOfferOnCoreQuitTime(static_cast<int>(c.Last.ToUnixSeconds()));
        // Shows which time is read. If the kind took this one, far more days than c.Days would
        // have passed and the second check below could not fail as expected.
        Controller()->SetLastSubscriptionOfferOnGameStartTime(0);
        // The step can be negative: from 4 May 00:01 to 3 May 23:59 it goes back two minutes. The
        // time provider is then synchronised with the device clock, so the restriction reckons
        // with the case's own date.
        DeviceClock().Advance(c.Today.ToUnixSeconds() - Now());
        Resolve<ITimeProvider>()->SyncTime(static_cast<int>(DeviceClock().UnixSeconds()));
        const auto kind = [](int days) {
            return fmt::format(
                R"({{"$Type": "CalendarDaysSinceLastSubscriptionOfferOnGameStartRestrictionDef", "Days": {}}})", days);
        };
        // The number of days itself passes and one more fails, so this limit is inclusive, unlike
        // the one in seconds above.
        EXPECT_TRUE(Passes(kind(c.Days))) << c.Today.ToIso();
        EXPECT_FALSE(Passes(kind(c.Days + 1))) << c.Today.ToIso();
    }
    (void)now;

    // With the store not ready the subscription is not available, whatever its definition says.
    ASSERT_FALSE(Resolve<InAppsController>()->IsReady());
    EXPECT_TRUE(Passes(R"({"$Type": "SubscriptionAvailableRestrictionDef", "IsAvailable": false})"));
    EXPECT_FALSE(Passes(R"({"$Type": "SubscriptionAvailableRestrictionDef", "IsAvailable": true})"));
    EXPECT_FALSE(Controller()->IsSubscriptionAvailable());

    // Cancelled but not yet expired: the subscription is still held, so both restrictions below
    // pass at once.
    Controller()->ContinueSubscription(Monthly, Now() + Month, true);
    // Takes the entry that the cancellation logs, which is expected here and not under test.
    TakeErrors();
    EXPECT_TRUE(Passes(R"({"$Type": "SubscriptionRestrictionDef", "HasSubscription": true})"));
    EXPECT_TRUE(Passes(R"({"$Type": "SubscriptionCanceledRestrictionDef", "Canceled": true})"));
    EXPECT_FALSE(Controller()->IsSubscriptionStartGameOfferAvailable()) << "the shipped gates skip subscribers";
}

TEST_F(SubscriptionTest, ASubscriberGetsPremiumPicturesUnlockedAndNoInterstitials) {
    // Turns an uncollected picture into a premium one and adds it to the collections. It is called
    // once before and once after the subscription begins, to cover pictures already there and
    // those that come later.
    const auto addPremium = [] {
        const Ref<ILevelsCollectionController> collections = Resolve<ILevelsCollectionController>();
        const Ref<LevelData> level = collections->GetAllNotCollectedLevels().at(0);
        level->IsPremium = true;
        collections->Add({level}, nullptr, {"Test", "Test"});
        return level;
    };
    const Ref<LevelData> locked = addPremium();
    EXPECT_TRUE(locked->IsLocked());

    std::vector<Ref<AdPlacementDef>> interstitials;
    for (const Ref<AdPlacementDef>& placement : Resolve<GameDef>()->Ads->Placements) {
        if (placement->Type == AdType::Interstitial)
            interstitials.push_back(placement);
    }
    // Without an interstitial in the definitions the loops below would check nothing and still
    // succeed.
    ASSERT_FALSE(interstitials.empty());
    // Counts the restrictions of a placement that fail right now. Others may fail for reasons of
    // their own, so the test compares this number before and after instead of expecting a fixed
    // one.
    const auto subscriberRestriction = [](const Ref<AdPlacementDef>& placement) {
        return std::ranges::count_if(placement->Restrictions, [](const Ref<RestrictionDef>& restriction) {
            return restriction.Is<RestrictionDef>() && !restriction->IsPasses();
        });
    };
    std::vector<long> failingBefore;
    for (const Ref<AdPlacementDef>& placement : interstitials)
        failingBefore.push_back(subscriberRestriction(placement));

    // The lock of the picture added earlier opens without a change to the picture, so IsLocked
    // must look at the subscription when it is asked.
    Controller()->ContinueSubscription(Monthly, Now() + Month, false);
    EXPECT_FALSE(locked->IsLocked());
    EXPECT_FALSE(addPremium()->IsLocked()) << "one that comes later";
    for (size_t i = 0; i < interstitials.size(); ++i) {
        // Exactly one more restriction fails than before, the one that keeps subscribers from
        // interstitials. A single failing restriction is enough to hold the placement back.
        EXPECT_EQ(subscriberRestriction(interstitials[i]), failingBefore[i] + 1) << interstitials[i]->Id;
        EXPECT_FALSE(interstitials[i]->IsPasses()) << interstitials[i]->Id;
    }
}

/// Subscriptions bought from the stand-in store, whose sheet is answered with a tap. Its monthly period is 30 days.
class SubscriptionStoreTest : public StoreTest {
protected:
    SubscriptionStoreTest() { Start(); }

    // Called again inside a test, it stands for the next launch of the game, with the receipts and
    // the save as they were left.
    void Start() { StartStore(); }
    static Ref<SubscriptionData> Data() { return Resolve<SubscriptionData>(); }
    static Ref<ISubscriptionController> Controller() { return Resolve<ISubscriptionController>(); }
    static int Coins() { return Gold()->Amount(); }
    // The purchase is started but not awaited at first, since it cannot end before the sheet is
    // answered. Once input is diverted the sheet is up, as the last root of the scene, and its Buy
    // button is tapped. The extra second lets the work that follows the result finish before the
    // test reads anything.
    PurchaseResult Buy(const std::string& product) {
        const Task<PurchaseResult> purchase = Resolve<InAppsController>()->PurchaseAsync(product, std::nullopt);
        RunUntil([] { return Input::IsDiverted(); });
        Pointer::Tap(Scene::Current().Roots().back()->Find("Buy"));
        const PurchaseResult result = Await(purchase);
        RunSeconds(1);
        return result;
    }
};

TEST_F(SubscriptionStoreTest, ABoughtSubscriptionPaysItsStartAndPeriodOnceAlsoAfterAKill) {
    const int coins = Coins();
    EXPECT_FALSE(Controller()->HasSubscription());
    EXPECT_TRUE(Buy(Monthly).IsSucceeded);
    EXPECT_TRUE(Controller()->HasSubscription());
    EXPECT_EQ(Coins(), coins + 1500);
    EXPECT_EQ(Data()->SubscriptionNumber, 1);
    // The expiry is the one in the store's receipt, not one reckoned from the clock of the game.
    EXPECT_EQ(Data()->ExpireTime, Receipts().Subscriptions.at(0).ExpireDate);

    // Killed after the delivery's save, before the store heard that it is finished: it comes again and pays nothing.
    StoreReceipts receipts = Receipts();
    // Edits the receipt instead of killing a process: the save already holds the period, while the
    // store believes its last transaction is still open.
    receipts.Transactions.back().Finished = false;
    WriteReceipts(receipts);
    Start();
    EXPECT_TRUE(Controller()->HasSubscription()) << "the store reports it at its start";
    EXPECT_EQ(Coins(), coins + 1500);
    // The redelivered transaction has the expiry that is already stored, so it is not a new
    // period.
    EXPECT_EQ(Data()->SubscriptionNumber, 1);
    // Finished even though it paid nothing. Otherwise the store would deliver it again at each
    // start.
    for (const StoreTransaction& transaction : Receipts().Transactions)
        EXPECT_TRUE(transaction.Finished) << transaction.Id;
    Start();
    EXPECT_EQ(Coins(), coins + 1500);
}

TEST_F(SubscriptionStoreTest, AKillBeforeTheDeliveryPaysAtTheNextStart) {
    const int coins = Coins();
    // The store took the money, and the game was gone before it heard.
    const int now = static_cast<int>(DeviceClock().UnixSeconds());
    // An unfinished transaction and the subscription that belongs to it, running for a month from
    // now. The save knows nothing of either, so the next start has to pay in full.
    WriteReceipts({{{"lost", Monthly, now, false}}, {{Monthly, "lost", now + Month, Month, false}}});
    Start();
    EXPECT_TRUE(Controller()->HasSubscription());
    EXPECT_EQ(Coins(), coins + 1500);
    EXPECT_EQ(Data()->SubscriptionNumber, 1);
    // By now the payment is saved, so the same receipts give nothing more.
    Start();
    EXPECT_EQ(Coins(), coins + 1500);
    EXPECT_EQ(Data()->SubscriptionNumber, 1);
}

TEST_F(SubscriptionStoreTest, TheStoreRenewsByTheClockAndALapsedSubscriptionIsInactiveAtTheNextStart) {
    const int coins = Coins();
    Buy(Monthly);
    const int expiry = Data()->ExpireTime;

    // One day into the second period, so the store renews once: the number goes to 2 and the
    // expiry moves by exactly one month, not to a month from now.
    DeviceClock().Advance(Month + Day);
    Start();
    EXPECT_TRUE(Controller()->HasSubscription());
    EXPECT_EQ(Data()->SubscriptionNumber, 2);
    EXPECT_EQ(Data()->ExpireTime, expiry + Month);
    EXPECT_EQ(Coins(), coins + 1500 + 500) << "the new period's reward";

    // Cancelled on the store's page: back in the game the store starts again and says so.
    Resolve<SubscriptionController>()->OpenSubscriptionSystemControls();
    Resolve<StoreSdk>()->CancelSubscription(Monthly);
    // Leaving the game and coming back are raised as a pair, and the few frames after them let the
    // new report arrive. Until then the game cannot know of the cancellation made at the store.
    Resolve<IApplicationEventProvider>()->ApplicationPaused.Raise(true);
    Resolve<IApplicationEventProvider>()->ApplicationPaused.Raise(false);
    RunFrames(3);
    EXPECT_EQ(Controller()->GetAnalyticsStatus(), "canceled");
    EXPECT_THAT(TakeErrors(), Contains("SUBSCRIPTION CANCELING DETECTED"));
    Start();
    EXPECT_TRUE(Controller()->HasSubscription()) << "the paid period runs";
    EXPECT_EQ(Controller()->GetAnalyticsStatus(), "canceled");

    // Now two months and a day after the purchase, past the end of the second period. Being
    // cancelled, it was not renewed, so no report comes and the number and the coins stay as they
    // were.
    DeviceClock().Advance(Month);
    Start();
    EXPECT_FALSE(Controller()->HasSubscription());
    EXPECT_EQ(Controller()->GetAnalyticsStatus(), "inactive");
    EXPECT_EQ(Data()->SubscriptionNumber, 2);
    EXPECT_EQ(Coins(), coins + 2000);
}

} // namespace
} // namespace TansyBrook
