/*
 * Feeds parsed configurations to CheckSettings and pins down what it accepts and how it words a
 * refusal. One large configuration must pass whole; then a table of small ones, each with a single
 * bad setting, must each throw a JsonError. The message opens with the path of the setting, so
 * nested objects and array elements can be found by name.
 */
#include "app/settings_check.h"

#include <gmock/gmock.h>

namespace TansyBrook {
namespace {

using Engine::Json;
using Engine::JsonError;
using testing::HasSubstr;

TEST(SettingsCheckTest, TakesEverySettingOfItsKindAndNullAsAbsent) {
    // Holds several edge cases at once: null passes both as a setting and as an array element,
    // 3600 is still within the timeout limit, and a fraction such as 0.5 suits GeolocationTimeout.
    // "Store.Service" as a top-level key is not the nested Store setting, so its 3 is ignored like
    // the unknown "SomethingElse".
    EXPECT_NO_THROW(CheckSettings(Json::Parse(R"({
        "TimeEndpoints": ["https://example.org/", null], "TimeRequestTimeout": 5, "ContentUrl": "http://a.test/b/",
        "BundleFaults": ["Fail", "Cut"], "GeolocationTimeout": 0.5, "Country": "DE", "AddAddressableEndpoint": false,
        "Offline": true, "Analytics": {"Mock": true, "EventTokens": {"Funnel": "abc123"}},
        "Ads": {"Editor": true, "Outcome": "Fail"}, "Store": {"Service": "Development", "StartSeconds": 2,
        "Development": {"SubscriptionDuration": 0}}, "SaveRequestTimeout": 3600, "SubscriptionsUrl": "",
        "HoursOffset": -3, "TimeZone": "Europe/Berlin", "NotificationPermission": "ask",
        "Support": {"FieldIds": {"AppName": 12}, "HelpCenter": false, "HelpCenterCategory": 7},
        "Accounts": {"Services": "Mock", "Outcome": "Cancel"}, "Reviews": {"Fail": true}, "DevelopmentBuild": true,
        "Locale": null, "Store.Service": 3, "SomethingElse": [1]})")));
}

// Array indices in the messages start at 0, so TimeEndpoints[1] is the second address. The lower
// bound of a fractional timeout is exclusive, which is why 0 fails. SaveRequestTimeout takes whole
// numbers only and refuses 2.5, while 1e10 is whole but exceeds the 32-bit range of HoursOffset.
TEST(SettingsCheckTest, RefusesASettingOfTheWrongKindOrATimeoutWithoutSenseByName) {
    const struct {
        const char* Config;
        const char* Message;
    } refused[] = {
        {R"({"TimeRequestTimeout": "five"})",
         "TimeRequestTimeout: expected a number above 0 and at most 3600, found a text"},
        {R"({"TimeRequestTimeout": 0})", "TimeRequestTimeout: expected a number above 0 and at most 3600, found 0"},
        {R"({"GeolocationTimeout": -1})", "GeolocationTimeout: expected a number above 0 and at most 3600, found -1"},
        {R"({"GeolocationTimeout": 1e9})", "GeolocationTimeout: expected a number above 0"},
        {R"({"SaveRequestTimeout": 2.5})", "SaveRequestTimeout: expected a whole number from 1 to 3600, found 2.5"},
        {R"({"HoursOffset": 1e10})", "HoursOffset: expected a whole number from -2147483648 to 2147483647"},
        {R"({"Offline": "yes"})", "Offline: expected a boolean, found a text"},
        {R"({"ContentUrl": 80})", "ContentUrl: expected a text, found an integer"},
        {R"({"TimeZone": 3})", "TimeZone: expected a text, found an integer"},
        {R"({"TimeEndpoints": "https://example.org/"})", "TimeEndpoints: expected an array, found a text"},
        {R"({"TimeEndpoints": ["https://example.org/", 5]})", "TimeEndpoints[1]: expected a text, found an integer"},
        {R"({"BundleFaults": ["Fail", "Burn"]})", "BundleFaults[1]: "},
        {R"({"Store": {"Service": "Shop"}})", "Store.Service: \"Shop\" is not a value of"},
        {R"({"Store": {"Development": {"SubscriptionDuration": "long"}}})",
         "Store.Development.SubscriptionDuration: expected an integer, found a text"},
        {R"({"Store": "Apple"})", "Store: expected an object, found a text"},
        {R"({"Analytics": {"AppSecret": [1, "two"]}})", "Analytics.AppSecret[1]: expected an integer, found a text"},
        {R"({"Ads": {"Seconds": "5"}})", "Ads.Seconds: expected a number, found a text"},
        {R"({"Accounts": {"Outcome": "Maybe"}})", "Accounts.Outcome: "},
        {R"({"Support": {"HelpCenter": 1}})", "Support.HelpCenter: expected a boolean, found an integer"},
        {R"({"Support": {"HelpCenterCategory": "faq"}})", "Support.HelpCenterCategory: expected an integer"},
        {R"({"Support": {"FieldIds": {"AppName": "11"}}})",
         "Support.FieldIds.AppName: expected an integer, found a text"},
        {R"({"Reviews": {"MockProvider": "on"}})", "Reviews.MockProvider: expected a boolean, found a text"},
    };
    // Messages are matched as substrings, so a row may give just the path where the rest, such as
    // a list of allowed values, is not its concern.
    for (const auto& [config, message] : refused)
        EXPECT_THAT([&] { CheckSettings(Json::Parse(config)); }, testing::ThrowsMessage<JsonError>(HasSubstr(message)))
            << config;
}

} // namespace
} // namespace TansyBrook
