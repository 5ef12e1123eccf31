/*
 * Follows an A/B test from its JSON definition to the values the game reads. Definitions are
 * loaded first; Update then rolls a group for a test that has none, keeps the choice in
 * AbTestsData and applies the group's overrides to the shared GameDef. The later tests cover the
 * readers of that choice, the patcher that writes overrides by path, and the rewording of texts.
 */
#include "defs/ab_tests/ab_tests_controller.h"
#include "defs/ab_tests/ab_tests_data.h"
#include "defs/ab_tests/ab_tests_def.h"
#include "defs/ab_tests/game_def_patcher.h"
#include "defs/config_deserializer.h"
#include "defs/game_def.h"
#include "defs/records/booster_def.h"
#include "defs/records/common_def.h"
#include "defs/records/generator_def.h"
#include "defs/restrictions/logic_restrictions.h"
#include "services/localization/localization_service.h"
#include "support/definitions.h"
#include "support/services_test.h"

namespace TansyBrook {
namespace {

using ConfigDeserializer::Deserialize;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class AbTestsTest : public ServicesTest {
protected:
    static Ref<GameDef> Defs() { return Resolve<GameDef>(); }
    static Ref<AbTestsData> Data() { return Resolve<AbTestsData>(); }
    static void Update() { Resolve<AbTestsController>()->Update(); }

    // The text lands between the brackets of the array, so several tests can be passed as objects
    // parted by commas.
    void LoadTests(const std::string& tests) {
        WriteContent("Defs/AbTests.json", R"({"AbTests": [)" + tests + "]}");
        LoadDefinitions();
    }
};

// A chance of 100 takes in every player and a weight of 0 rules out Slow, so the roll is certain
// to give index 1, Fast, and a period of 7.
constexpr char FastTest[] = R"({"Id": "Speed", "Chance": 100, "Groups": [{"Name": "Slow", "Weight": 0},
    {"Name": "Fast", "Weight": 1, "Overrides": {"Generator.Period": "7"}}]})";

TEST_F(AbTestsTest, ANewPlayerGetsNeitherEnergyNorTheTimerAndTheTimerWins) {
    LoadDefinitions();
    Update();
    EXPECT_EQ(Data()->ABGroups(), "018_Control, 020_Control, 024_Control");
    EXPECT_FALSE(AbTestsData::ENERGY() || AbTestsData::TIMER());

    Data()->SetGroupIdx("020_EnergyRoulette", 1);
    EXPECT_TRUE(AbTestsData::ENERGY());
    // Energy still holds its group 1 here; its flag turns false only because the timer's group is
    // on too.
    Data()->SetGroupIdx("018_CoreMechanics", 1);
    EXPECT_TRUE(AbTestsData::TIMER());
    EXPECT_FALSE(AbTestsData::ENERGY());
}

TEST_F(AbTestsTest, AGroupIsAppliedOnceARunAndSurvivesARestart) {
    LoadTests(FastTest);
    Update();
    // The exchange reads the 7 and plants an 8 in one step. A second Update that applied the
    // override again would bring the 7 back.
    EXPECT_EQ(std::exchange(Defs()->Generator->Period, 8), 7);
    Update();
    EXPECT_EQ(Defs()->Generator->Period, 8);

    const Json saved = ToJson(Data()->Save());
    EXPECT_EQ(saved.Dump(), R"({"ResolvedTest":[{"Id":"Speed","Idx":1}],"History":["Fast"]})");
    Restart();
    LoadDefinitions();
    // With no chance left, a new roll would leave the player out, so the 7 below can come only
    // from the restored group.
    Defs()->AbTests->AbTests[0]->Chance = 0;
    Data()->Restore(FromJson<AbTestsSave>(saved));
    Update();
    EXPECT_EQ(Defs()->Generator->Period, 7);
}

TEST_F(AbTestsTest, AssignmentsThatNoLongerHoldAreDroppedAndRolledAgain) {
    LoadTests(FastTest);
    // The test has groups 0 and 1, so 2 lies past the end and -2 is neither a group nor NoGroup.
    // Ended has no definition and must go as well.
    for (const int damaged : {2, -2}) {
        Data()->Restore({.ResolvedTest = {{{"Ended", 0}, {"Speed", damaged}}}});
        Update();
        EXPECT_THAT(Data()->ResolvedTests(), ElementsAre(std::pair("Speed", 1)));
    }

    // NoGroup is a decision, not a gap: Update keeps it although the chance of 100 would give a
    // group.
    Data()->SetGroupIdx("Speed", AbTestsData::NoGroup);
    Update();
    EXPECT_EQ(Data()->GetGroupIdx("Speed"), AbTestsData::NoGroup);

    // The restriction starts out closed. Closing it on a running test takes even a settled
    // assignment away, back to nullopt, and opening it lets the test roll again.
    const auto isOpen = New<BoolRestrictionDef>();
    Defs()->AbTests->AbTests[0]->Restriction = {isOpen};
    Update();
    EXPECT_EQ(Data()->GetGroupIdx("Speed"), std::nullopt);
    isOpen->Value = true;
    Update();
    EXPECT_EQ(Data()->GetGroupIdx("Speed"), 1);
    // The group was rolled again after the restriction opened, yet its name stands in the history
    // once.
    EXPECT_THAT(Data()->History(), ElementsAre("Fast"));
}

TEST_F(AbTestsTest, ValuesAndRestrictionsTellUndecidedFromLeftOut) {
    LoadTests(R"({"Id": "T", "Chance": 0, "Groups": [{"Name": "A", "Weight": 1}]})");
    const auto value = Deserialize<IntDef>(R"({"$Type": "AbGroupIntDef", "DefaultValue": 1, "Variants": [
        {"AbTestId": "T", "AbGroupIdx": 0, "Value": 2}, {"AbTestId": "T", "AbGroupIdx": -1, "Value": 3}]})");
    const auto tests = Deserialize<RestrictionList>(R"([{"$Type": "AbTestRestrictionDef", "AbTestId": "T"},
        {"$Type": "AbGroupRestrictionDef", "AbTestId": "T", "AbGroupIdx": 0, "PassIfNoGroupIdx": true}])");
    const auto state = [&] { return std::tuple(value.Get(), tests[0]->IsPasses(), tests[1]->IsPasses()); };

    // Nothing is decided before the first Update: the value falls back to its default, and only
    // the restriction with PassIfNoGroupIdx passes.
    EXPECT_EQ(state(), std::tuple(1, false, true));
    Update();
    // The chance of 0 leaves the player out, which is stored as index -1. That counts as decided,
    // so the variant for -1 applies and PassIfNoGroupIdx no longer helps.
    EXPECT_EQ(state(), std::tuple(3, true, false));
    Data()->SetGroupIdx("T", 0);
    EXPECT_EQ(state(), std::tuple(2, true, true));
}

TEST_F(AbTestsTest, OverridesReplaceMembersAndNameWhatIsMissing) {
    LoadDefinitions();
    Defs()->Boosters = {New<BrushBoosterDef>()};
    Defs()->Generator->Amount = 9;
    const GameDefPatcher patcher(Defs());

    patcher.OverrideValue("Boosters.0.Radius", "4");
    patcher.OverrideValue("Common.CompatibleVersion", R"("3.0")");
    patcher.OverrideValue("Common.SoftUpdateVersion.DefaultValue", R"("4.0")");
    // An object replaces the whole member: Amount, set to 9 above, falls back to 0 because the new
    // value does not name it.
    patcher.OverrideValue("Generator", R"({"Period": 2})");
    EXPECT_EQ(Defs()->Boosters[0].As<BrushBoosterDef>()->Radius, 4);
    EXPECT_EQ(Defs()->Common->CompatibleVersion.Get(), "3.0");
    EXPECT_EQ(Defs()->Common->SoftUpdateVersion.ToString(), R"([RemoteStringDef, "4.0"])");
    EXPECT_EQ(Defs()->Generator->Amount, 0);

    // A path may lead through a list element but not end at one. The trailing dot asks for a
    // member with an empty name, hence the two spaces in that message.
    const std::pair<std::string, std::string> faults[] = {
        {"Boosters.0", "Member 0 not found"},       {"Boosters.1.Radius", "Member 1 not found"},
        {"Common.Nope", "Member Nope not found"},   {"Common.", "Member  not found"},
        {"Generator.Period", "Generator.Period: "},
    };
    for (const auto& [path, message] : faults)
        EXPECT_THAT([&] { patcher.OverrideValue(path, "{}"); }, ThrowsMessage<std::exception>(HasSubstr(message)));
    // The failed override of Period has left the earlier value in place.
    EXPECT_EQ(Defs()->Generator->Period, 2);
}

TEST_F(AbTestsTest, AGroupRewordsTextsThatExist) {
    const auto texts = Resolve<ILocalizationService>();
    for (const std::string key : {"old", "new"}) {
        const OrderedMap<Language, std::string> translations{{Language::English, key + " words"}};
        texts->AddLocalizations({{key, {key, std::make_shared<OrderedMap<Language, std::string>>(translations)}}});
    }
    LoadTests(R"({"Id": "Words", "Chance": 100, "Groups": [
        {"Name": "A", "Weight": 1, "LocalizationOverrides": {"old": "new", "new": "missing"}}]})");

    // The override of old comes first and has taken effect by the time the one of new fails, so an
    // exception does not undo the texts already reworded.
    EXPECT_THAT(Update, ThrowsMessage<std::out_of_range>(testing::EndsWith(" missing")));
    EXPECT_EQ(texts->Localize("old"), "new words");
}

} // namespace
} // namespace TansyBrook
