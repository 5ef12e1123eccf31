/*
 * Checks how the player's country is found and which restrictions it then passes. StartWith sets
 * the options, restarts the services and returns the code they settle on; what was saved outlives
 * the restart, so calls in a row act as launches by one player.
 */
#include "defs/config_deserializer.h"
#include "defs/countries/country_tier_provider.h"
#include "defs/restriction_def.h"
#include "support/definitions.h"
#include "support/loopback_socket.h"
#include "support/services_test.h"

namespace TansyBrook {
namespace {

using testing::HasSubstr;

class CountryTiersTest : public ServicesTest {
protected:
    std::string StartWith(Json::Members config) {
        // The whole config is replaced, so a key from an earlier call does not linger. It has to
        // be set before the restart.
        Options.Config = Json::Object(std::move(config));
        WriteContent("Defs/CountryTiers.json", R"({"DefaultTier": {"Code": "ZZ", "Tier": 2},
            "Tiers": [{"Code": "de", "Tier": 2}, {"Code": "GB", "Tier": 3}]})");
        Restart();
        LoadDefinitions();
        Await(Countries()->Initialize());
        return Countries()->TryGetCode().value_or("none");
    }
    static Ref<ICheatableCountryTierProvider> Countries() { return Resolve<ICheatableCountryTierProvider>(); }
};

TEST_F(CountryTiersTest, ASilentServiceGivesWayToTheDeviceAndItsFirstAnswerIsKept) {
    const LoopbackSocket silent;
    // The service never answers, so the short timeout ends the wait and the locale supplies GB.
    silent.Hang();
    EXPECT_EQ(StartWith({{"GeolocationUrl", silent.Url()}, {"GeolocationTimeout", 0.05}, {"Locale", "en_GB.UTF-8"}}),
              "GB");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("[WebCountryResolver] "),
                                                   HasSubstr("Failed to resolve country from WebCountryResolver")));
    // GB came from the device and was not kept; DE is, and wins over FR on the next start.
    EXPECT_EQ(StartWith({{"Country", "DE"}, {"Locale", "en_GB.UTF-8"}}), "DE");
    EXPECT_EQ(StartWith({{"Country", "FR"}}), "DE");

    Countries()->ReplaceCountry("GB");
    EXPECT_EQ(StartWith({}), "GB");
    // A blank code lifts the replacement, and the kept DE shows again.
    Countries()->ReplaceCountry("  ");
    EXPECT_EQ(Countries()->TryGetCode(), "DE");
}

TEST_F(CountryTiersTest, RestrictionsGoByTheEntryAndNeverByTheDefaultTier) {
    EXPECT_EQ(StartWith({{"Country", ""}}), "none");
    TakeErrors();
    // Each passing code adds itself and a space, so a second space at the end means the unknown
    // country passed. FR has no entry and does not get the default tier 2. CountriesRestrictionDef
    // compares with the entry's own spelling: de matches, gb does not match GB.
    const std::pair<std::string, std::string> cases[] = {
        {R"("CountryTierRestrictionDef", "Tier": 2)", "DE "},
        {R"("CountryTierGreaterRestrictionDef", "Tier": 2)", "GB "},
        {R"("CountryTierLessRestrictionDef", "Tier": 3, "PassIfUnknownCountry": true)", "DE FR  "},
        {R"("CountriesRestrictionDef", "CountryCodes": ["de", "gb", "FR", "ZZ"])", "DE "},
        {R"("NotCountriesRestrictionDef", "CountryCodes": ["GB", "FR"])", "DE FR  "},
        {R"("CountryRestrictionDef", "AllowedCountries": {"$Type": "ConstantStringArrayDef", "Values": ["fr"]})",
         "FR "},
        {R"("CountryRestrictionDef", "AllowedCountries": {"$Type": "ConstantStringArrayDef", "Values": ["ALL"]})",
         "DE GB FR "},
    };
    for (const auto& [json, expected] : cases) {
        const auto restriction = ConfigDeserializer::Deserialize<Ref<RestrictionDef>>(R"({"$Type": )" + json + "}");
        std::string passing;
        for (const std::string code : {"DE", "GB", "FR", ""}) {
            Countries()->ReplaceCountry(code);
            passing += restriction->IsPasses() ? code + ' ' : "";
        }
        EXPECT_EQ(passing, expected) << json;
    }
}

} // namespace
} // namespace TansyBrook
