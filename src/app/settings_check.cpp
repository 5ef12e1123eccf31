#include "app/settings_check.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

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
    support.Flag("HelpCenter");
    support.Flag("FailToInitialize");
    support.Read("HelpCenterCategory", [](const Json& id) { id.AsInt64(); });
    // An id that is no positive number is the desk's to log, and its built-in one is sent instead.
    support.Read("FieldIds", [&](const Json& ids) {
        for (const auto& [name, id] : ids.AsObject()) {
            if (!id.IsNull() && !id.IsInteger())
                throw SerializationError(name, fmt::format("expected an integer, found {}", id.KindName()));
        }
    });
}

void CheckReviews(const Json& config) {
    JsonSettings reviews(config, "Reviews");
    for (const std::string_view name : {"Fail", "MockProvider", "FailRequests"})
        reviews.Flag(name);
}

} // namespace

void CheckSettings(const Json& config) {
    JsonSettings top(config);
    for (const std::string_view name : Texts)
        top.Text(name);
    for (const std::string_view name : Flags)
        top.Flag(name);
    CheckTimeouts(top);
    std::vector<std::string> endpoints;
    top.Described("TimeEndpoints", endpoints);
    top.WholeNumber("HoursOffset", std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    CheckBundleFaults(config);

    AnalyticsSettings analytics;
    top.Described("Analytics", analytics);
    MediationSettings ads;
    top.Described("Ads", ads);
    StoreSettings store;
    top.Described("Store", store);
    AccountSettings accounts;
    top.Described("Accounts", accounts);
    CheckSupport(config);
    CheckReviews(config);
}

} // namespace TansyBrook
