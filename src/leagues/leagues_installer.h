#pragma once

#include <string>

#include "runtime/types/container.h"

namespace TansyBrook {

class LocalServer;

/// Where the leaderboard server is and how the client signs. The addresses and the key are settings of the
/// configuration; the end points are the protocol's.
struct LeaguesInstaller {
    /// The installer as the game reads it from its configuration: the boards' addresses and the key of the
    /// leaderboard's settings.
    static LeaguesInstaller FromConfiguration(LocalServer& server);

    /// The release board, the development board, and a third for trying a server out.
    std::string apiBaseURL;
    std::string apiDevURL;
    std::string apiLocalURL;
    std::string registrationEndpoint = "/registration";
    std::string saveEndpoint = "/save";
    std::string loadEndpoint = "/load";
    std::string deleteEndpoint = "/delete";
    std::string loadConfigEndpoint = "/config";
    /// 20 characters whose UTF-8 bytes key the signature; the server holds the same.
    std::string secretKey;
};

/// The league data, the client and its forger, the controller and the name service.
void InstallLeagues(Container& container);

} // namespace TansyBrook
