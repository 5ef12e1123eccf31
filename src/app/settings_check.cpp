#include "app/settings_check.h"

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/analytics_settings.h"
#include "runtime/data/json_settings.h"
#include "standins/ads/mediation_settings.h"
#include "standins/bundles/local_bundle_server.h"
#include "standins/social/account_settings.h"
#include "standins/store/store_settings.h"

namespace TansyBrook {
namespace {

/// Addresses, files, names and codes: each read as a text, checked further, if at all, where it is used.
constexpr std::string_view Texts[] = {
    "ContentUrl",
    "ReachabilityUrl",
    "GeolocationUrl",
    "Country",
    "RemoteConfigFile",
    "SaveServerUrl",
    "SaveServerDatabase",
    "LeaguesServerUrl",
    "LeaguesDevServerUrl",
    "LeaguesLocalServerUrl",
    "AdvertisingId",
    "TimeZone",
    "Locale",
    "SiteUrl",
    "StoreUrl",
    "SubscriptionsUrl",
    "FacebookUrl",
    "InstagramUrl",
    "CrossPromoUrl",
    "NotificationPermission",
    "PushInbox",
    "CheatsCodeDigest",
    "TrackingPrompt",
};

constexpr std::string_view Flags[] = {
    "AddAddressableEndpoint", "Offline", "Haptics", "LogGlobalEvents", "DesktopNotifications", "DevelopmentBuild",
};

/// Refuses the member unless it is of T's kind; what it holds is the business of whoever uses it.
template <class T>
void CheckKind(JsonSettings& settings, std::string_view member) {
    T value{};
    settings.Described(member, value);
}

/// A request that waits longer than an hour for an answer is as good as one that never ends; the local server's own
/// request time is bounded alike.
constexpr double LongestTimeoutSeconds = 3600;

void CheckTimeouts(JsonSettings& top) {
    for (const std::string_view name : {"TimeRequestTimeout", "GeolocationTimeout"}) {
        double seconds = 0;
        top.Number(name, seconds, 0, LongestTimeoutSeconds);
    }
    // The save server's client counts whole seconds.
    top.WholeNumber("SaveRequestTimeout", 1, static_cast<int64_t>(LongestTimeoutSeconds));
}

void CheckSupport(const Json& config) {
    JsonSettings support(config, "Support");
    CheckKind<bool>(support, "HelpCenter");
    CheckKind<bool>(support, "FailToInitialize");
    CheckKind<int64_t>(support, "HelpCenterCategory");
    // An id that is no positive number is the desk's to log, and its built-in one is sent instead.
    CheckKind<std::map<std::string, int64_t>>(support, "FieldIds");
}

void CheckReviews(const Json& config) {
    JsonSettings reviews(config, "Reviews");
    for (const std::string_view name : {"Fail", "MockProvider", "FailRequests"})
        CheckKind<bool>(reviews, name);
}

} // namespace

void CheckSettings(const Json& config) {
    JsonSettings top(config);
    for (const std::string_view name : Texts)
        CheckKind<std::string>(top, name);
    for (const std::string_view name : Flags)
        CheckKind<bool>(top, name);
    CheckTimeouts(top);
    CheckKind<std::vector<std::string>>(top, "TimeEndpoints");
    top.WholeNumber("HoursOffset", std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    CheckBundleFaults(config);

    CheckKind<AnalyticsSettings>(top, "Analytics");
    CheckKind<MediationSettings>(top, "Ads");
    CheckKind<StoreSettings>(top, "Store");
    CheckKind<AccountSettings>(top, "Accounts");
    CheckSupport(config);
    CheckReviews(config);
}

} // namespace TansyBrook
