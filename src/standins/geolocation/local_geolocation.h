#pragma once

#include <string>

namespace TansyBrook {

class LocalServer;

/// Stands in for a service that tells the country from the caller's address. The local server answers with the setting
/// Country, or else with the device's region.
void ServeGeolocation(LocalServer& server);

/// The setting GeolocationUrl, or else the local server.
std::string GeolocationUrl(LocalServer& server);

} // namespace TansyBrook
