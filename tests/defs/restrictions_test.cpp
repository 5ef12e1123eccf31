/*
 * Builds restrictions from JSON and evaluates them against live game data. A shared helper turns a
 * kind and its members into an object, confirms its class and asks whether it passes. The tests
 * first cover the lists that combine restrictions, then set up player, resource, purchase and time
 * data for a table of single kinds, and lastly change which picture is being painted. The data has
 * to be in place before the helper is called, as it evaluates at once.
 */
#include "catalogue/pictures/levels_data.h"
#include "catalogue/pictures/lobby_data.h"
#include "catalogue/pictures/playing_level_data.h"
#include "core/time/time_provider.h"
#include "defs/config_deserializer.h"
#include "defs/restriction_def.h"
#include "engine/host/stored_settings.h"
#include "model/boosters/boosters_data.h"
#include "model/player/in_apps_data.h"
#include "model/player/player_data.h"
#include "model/resources/resources_data.h"
#include "model/variables/variables_controller.h"
#include "runtime/text/format.h"
#include "support/definitions.h"
#include "support/pictures.h"
#include "support/services_test.h"

#include <fmt/format.h>

namespace TansyBrook {
namespace {

using ConfigDeserializer::Deserialize;

class RestrictionsTest : public ServicesTest {
protected:
    RestrictionsTest() { LoadDefinitions(); }

    // The members are raw JSON text placed after the type. When they are empty a comma is left
    // before the closing brace, so the helper relies on a parser that accepts a trailing comma.
    static bool Passes(std::string_view kind, std::string_view members = {}) {
        const std::string json = fmt::format(R"({{"$Type": "{}RestrictionDef", {}}})", kind, members);
        const auto restriction = Deserialize<Ref<RestrictionDef>>(json);
        // A misspelt kind could otherwise be matched as part of another's name.
        EXPECT_EQ(restriction->ClassName(), fmt::format("{}RestrictionDef", kind));
        return restriction->IsPasses();
    }
};

TEST_F(RestrictionsTest, ListsStopAtTheMemberThatDecides) {
    // Evaluating an attempt restriction with N at 0 throws, which makes it a probe: a list that
    // returns a result has not reached its second member.
    const std::string throws = R"({"$Type": "PlayingAttemptRestrictionDef", "N": 0})";
    const auto list = [&](std::string_view first) {
        return fmt::format(R"("Restrictions": [{{"$Type": "{}RestrictionDef"}}, {}])", first, throws);
    };
    EXPECT_FALSE(Passes("And", list("IOS")));
    EXPECT_TRUE(Passes("Or", list("Android")));
    EXPECT_THROW(Passes("And", list("Android")), std::domain_error);
    // Without members And passes and Or fails, the neutral result of each operation.
    EXPECT_TRUE(Passes("And"));
    EXPECT_FALSE(Passes("Or"));
    EXPECT_FALSE(Passes("Not", R"("Restriction": {"$Type": "BoolRestrictionDef", "Value": true})"));
}

TEST_F(RestrictionsTest, TheLoggedTestReportsEveryMember) {
    // The short names IOS and Android are enough here; the log shows the full class names they
    // resolve to.
    const auto list = Deserialize<RestrictionList>(R"([{"$Type": "IOS"}, {"$Type": "Android"}])");
    std::string log;

    // The first member already decides the result, yet the second is still evaluated and logged,
    // unlike in a plain And.
    EXPECT_FALSE(RestrictionDefUtils::IsPassesWithLog(list, log));
    EXPECT_EQ(log, "[Restriction IOSRestrictionDef: Not passed]\n[Restriction AndroidRestrictionDef: Passed]\n");
}

TEST_F(RestrictionsTest, KindsTestTheLiveGameUpToTheirBounds) {
    // This is 31.12.2024 23:59:59 UTC, so the dates in the table can sit exactly on the bound or
    // one second beside it.
    constexpr int LastSecondOf2024 = 1735689599;
    Resolve<ITimeProvider>()->SyncTime(LastSecondOf2024);
    // The first launch lies 100 seconds back, which makes 100 the boundary for the kinds that
    // measure time since then.
    Resolve<PlayerData>()->Restore({.FirstLaunchUtcTime = LastSecondOf2024 - 100,
                                    .FirstLaunchVersion = Version("1.9"),
                                    .LastLaunchVersion = Version("2.0.0")});
    Resolve<ResourcesData>()->Gold()->SetAmount(3);
    Resolve<BoostersData>()->Initialize();
    Resolve<VariablesController>()->SetBoolVariable("Met", true);
    // One purchase serves three kinds in the table: the product test, the purchase count and the
    // payer test.
    Resolve<InAppsData>()->Purchases = {{.ProductId = "gold"}};
    StoredSettings::Current().SetInt("Visits", 2);

    // Most pairs straddle a boundary. SecondsSinceFirstLaunchGreaterThan includes its bound
    // despite the name: 100 elapsed seconds pass at 100 and fail at 101. ResourceGreaterThan is
    // strict, so an amount of 3 passes for 2 and fails for 3. Versions compare part by part as
    // numbers, putting 1.9 before 1.10, and 2 is treated like 2.0.0. The member name Comparision
    // is spelled this way in the data.
    const struct {
        const char* Kind;
        const char* Passing;
        const char* Failing;
    } cases[] = {
        {"DateTimeLessOrEqualTo", R"("UtcDateTime": "31.12.2024 23:59:59")", R"("UtcDateTime": "31.12.2024 23:59:58")"},
        {"DateTimeGreaterOrEqualTo", R"("UtcDateTime": "31.12.2024 23:59:59")",
         R"("UtcDateTime": "01.01.2025 00:00:00")"},
        {"SecondsSinceFirstLaunchGreaterThan", R"("Seconds": 100)", R"("Seconds": 101)"},
        {"TimeSinceFirstLaunchGreaterOrEqualTo", R"("Seconds": 100)", R"("Seconds": 101)"},
        {"TimeSinceFirstLaunchLessOrEqualTo", R"("Seconds": 100)", R"("Seconds": 99)"},
        {"FirstLaunchVersionEquality", R"("Version": "1.10", "Comparision": "Less")", R"("Version": "1.9")"},
        {"LastLaunchVersionEquality", R"("Version": "2", "Comparision": 2)", R"("Version": "2", "Comparision": 4)"},
        {"NewPlayer", R"("Version": "1.9")", R"("Version": "1.10")"},
        {"Resource", R"("ResourceType": 1, "RequiredAmount": 3)", R"("ResourceType": 1, "RequiredAmount": 4)"},
        {"ResourceGreaterThan", R"("ResourceType": 1, "Amount": 2)", R"("ResourceType": 1, "Amount": 3)"},
        {"ResourceLessThan", R"("ResourceType": 1, "Amount": 4)", R"("ResourceType": 1, "Amount": 3)"},
        {"HasEnoughBoosters", R"("BoosterType": "Brush")", R"("BoosterType": "Brush", "RequiredAmount": 1)"},
        {"VariableBoolNot", R"("VariableId": "Absent")", R"("VariableId": "Met")"},
        {"HaveIntSetting", R"("Key": "Visits")", R"("Key": "Absent")"},
        {"IntSettingLessOrEqual", R"("Key": "Visits", "Value": 2)", R"("Key": "Visits", "Value": 1)"},
        {"ProductNotPurchased", R"("ProductId": "stars")", R"("ProductId": "gold")"},
        {"HasPurchases", R"("Amount": 1)", R"("Amount": 2)"},
        {"IsPlayerAPayer", "", R"("Inverted": true)"},
    };
    for (const auto& [kind, passing, failing] : cases) {
        EXPECT_TRUE(Passes(kind, passing)) << kind;
        EXPECT_FALSE(Passes(kind, failing)) << kind;
    }
    // A date in another layout, or a comparison number outside the known ones, throws when tested
    // instead of counting as not passed.
    EXPECT_THROW(Passes("DateTimeLessOrEqualTo", R"("UtcDateTime": "2024-12-31 23:59:59")"), FormatError);
    EXPECT_THROW(Passes("LastLaunchVersionEquality", R"("Comparision": 5)"), std::out_of_range);
}

TEST_F(RestrictionsTest, PictureKindsFollowWhatIsBeingPainted) {
    const auto levels = Resolve<LevelsData>();
    levels->Add(4, TestPictures::Def("frog"), TestPictures::File({2, 2}));
    levels->Add(5, TestPictures::Def("kite"), TestPictures::File({2, 2}));
    // The restrictions are rebuilt and evaluated on every call, so the same five can be compared
    // before and after the lobby changes.
    const auto passing = [] {
        return std::array{Passes("IsInGame"), Passes("SpecificLevel", R"("LevelName": "frog")"),
                          Passes("LevelExact", R"("LevelId": "frog")"), Passes("CurrentLevelNotFinished"),
                          Passes("EveryNthLevel", R"("N": 5, "Offset": 1)")};
    };
    // With nothing being painted even CurrentLevelNotFinished fails; it does not pass for want of
    // a level.
    EXPECT_THAT(passing(), testing::Each(false));

    const auto lobby = Resolve<LobbyData>();
    // The last played and the current picture differ on purpose. SpecificLevel looks at the
    // current one, kite, and so rejects frog, while LevelExact accepts frog, the last played one.
    lobby->SetLastPlayedLevel(levels->GetLevel("frog"));
    lobby->CurrentColoring = New<PlayingLevelData>();
    lobby->CurrentColoring->Level = levels->GetLevel("kite");
    EXPECT_THAT(passing(), testing::ElementsAre(true, false, true, true, true));

    // The amounts are summed over the levels: 1 + 2 = 3. All three comparisons accept 3 because
    // GreaterThan and LessThan include their bound, and LessThan fails only once the limit drops
    // to 2.
    levels->GetLevel("frog")->CatsSpent = 1;
    levels->GetLevel("kite")->CatsSpent = 2;
    for (const std::string comparison : {"EqualsTo", "GreaterThan", "LessThan"})
        EXPECT_TRUE(Passes("BoostersSpentAmount" + comparison, R"("BoosterType": "Cat", "Count": 3)")) << comparison;
    EXPECT_FALSE(Passes("BoostersSpentAmountLessThan", R"("BoosterType": "Cat", "Count": 2)"));
}

} // namespace
} // namespace TansyBrook
