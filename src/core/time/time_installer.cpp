/*
 * Applies the time zone setting and binds the services that tell time, pause it and fetch it from
 * the network. The endpoints come from the game's settings, with the local server standing in when
 * none are set, and the content server's address may be added to them. Each endpoint becomes an
 * HTTP source, and one parallel source asks them all.
 */
#include "core/time/time_installer.h"

#include "core/logging/log.h"
#include "core/time/network_time.h"
#include "core/time/time_provider.h"
#include "core/time/time_scale_pause.h"
#include "engine/game.h"
#include "runtime/types/container.h"
#include "runtime/values/time_zone.h"
#include "standins/server/local_server.h"

namespace TansyBrook {
namespace {

constexpr double DefaultTimeoutSeconds = 10;

/// "https://host/" of the server that delivers the content, which is one more place to ask; none unless configured.
std::optional<std::string> ContentEndpoint() {
    const Game& game = Game::Current();
    const std::string url = game.Config("ContentUrl", "").AsText();
    const size_t schemeEnd = url.find("://");
    // Without a scheme there is no telling where the host begins, so such an address adds nothing.
    if (schemeEnd == std::string::npos || !game.Config("AddAddressableEndpoint", true).AsBool())
        return std::nullopt;
    // The search starts behind the scheme's own colon and slashes: for "https" schemeEnd is 5 and
    // the search begins at 8. It stops at a port, path, query or fragment, all of which are cut
    // off; if there is none, the whole text is kept.
    return url.substr(0, url.find_first_of(":/?#", schemeEnd + 3)) + '/';
}

Ref<INetworkTimeService> MakeNetworkTime(Container& container) {
    const Game& game = Game::Current();
    Json endpoints = game.Config("TimeEndpoints");
    // Only a setting that is absent or null gets the local server; an empty list stays empty.
    if (endpoints.IsNull())
        endpoints = Json::Array({container.Resolve<LocalServer>()->Url(LocalServer::TimePath)});
    if (const std::optional<std::string> content = ContentEndpoint())
        endpoints.Add(*content);

    // Applies to each source on its own. As they run at once, three endpoints at 10 seconds take
    // about 10 seconds to fail, not 30.
    const double timeout = game.Config("TimeRequestTimeout", DefaultTimeoutSeconds).AsDouble();
    std::vector<Ref<INetworkTimeService>> sources;
    for (const Json& endpoint : endpoints.AsArray()) {
        // Null and empty entries are skipped instead of becoming requests that cannot succeed.
        if (!endpoint.IsNull() && !endpoint.AsText().empty())
            sources.push_back(New<HttpNetworkTimeService>(endpoint.AsText(), timeout));
    }
    return New<ParallelNetworkTimeService>(std::move(sources));
}

/// The setting `TimeZone` sets the zone of the device's local times; a value that names no zone leaves the machine's.
void ApplyTimeZoneSetting() {
    const Game& game = Game::Current();
    const Json setting = game.Config("TimeZone");
    if (setting.IsNull())
        return;
    // Only text is looked up, so a number, for instance, falls through to the error below.
    if (const std::optional<TimeZone> zone = setting.IsText() ? TimeZone::TryFind(setting.AsText()) : std::nullopt) {
        SetDeviceTimeZone(*zone);
        return;
    }
    // Sets the machine's zone explicitly, so a zone set earlier does not stay in force.
    SetDeviceTimeZone(TimeZone());
    Log::Error("The setting TimeZone " + setting.Dump() +
               " is neither an offset such as \"+03:00\" nor a zone such as \"Europe/Berlin\"; the machine's zone is "
               "used.");
}

} // namespace

void InstallTime(Container& container) {
    ApplyTimeZoneSetting();
    container.Bind<TimeProvider>().As<ITimeProvider>();
    container.Bind<TimeScalePause>().As<ITimeScalePause>();
    // Matches what MakeNetworkTime would find: an explicitly empty list and no content server
    // leave nothing to ask, so INetworkTimeService is not bound here. An absent setting is not
    // equal to an empty list and takes the other branch.
    if (Game::Current().Config("TimeEndpoints") == Json::Array() && !ContentEndpoint())
        Log::Error("Failed to bind INetworkTimeService, no endpoints.", LogMessageImportance::Low);
    else
        container.BindFactory<INetworkTimeService>(MakeNetworkTime);
}

} // namespace TansyBrook
