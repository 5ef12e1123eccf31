/*
 * Wires the league services into the container. The client is made by a factory that reads the
 * settings from the configuration and picks the board by the kind of build. The other bindings
 * rest on that client or on the container's own injection.
 */
#include "leagues/leagues_installer.h"

#include "core/build_settings.h"
#include "core/utils/app_build_info.h"
#include "leagues/api/leagues_api.h"
#include "leagues/leagues_controller.h"
#include "leagues/player_name_service.h"
#include "model/leagues/leagues_data.h"
#include "services/web/request_manager.h"
#include "standins/leaderboard/leaderboard_settings.h"
#include "standins/server/local_server.h"

namespace TansyBrook {
namespace {

Ref<LeaguesAPI> CreateApi(Container& container) {
    const LeaguesInstaller settings = LeaguesInstaller::FromConfiguration(*container.Resolve<LocalServer>());
    // A build for developers talks to the development server.
    const std::string& baseUrl = BuildSettings::IsDevelopmentBuild() ? settings.apiDevURL : settings.apiBaseURL;
    // The end points are neighbouring strings passed by position, so two swapped ones would still
    // compile and send requests to the wrong path.
    return container.Create<LeaguesAPI>(New<RequestManager>(baseUrl), settings.secretKey, ApplicationIdentifier(),
                                        settings.registrationEndpoint, settings.saveEndpoint, settings.loadEndpoint,
                                        settings.deleteEndpoint, settings.loadConfigEndpoint, ApplicationVersion());
}

} // namespace

LeaguesInstaller LeaguesInstaller::FromConfiguration(LocalServer& server) {
    LeaguesInstaller settings;
    // The order of LeaderboardBoards matters: index 0 is the release board, 1 the development
    // board and 2 the one for trying a server out.
    settings.apiBaseURL = LeaderboardSettings::BoardUrl(server, LeaderboardBoards[0]);
    settings.apiDevURL = LeaderboardSettings::BoardUrl(server, LeaderboardBoards[1]);
    settings.apiLocalURL = LeaderboardSettings::BoardUrl(server, LeaderboardBoards[2]);
    settings.secretKey = LeaderboardSettings::GameSecretKey();
    return settings;
}

void InstallLeagues(Container& container) {
    container.BindFactory<LeaguesAPI>(CreateApi);
    // Nothing here asks for the forger, so Eager has the container create it by itself. Its
    // creation resolves LeaguesAPI, which needs the binding above.
    container
        .BindFactory<LeaguesAPIForger>(
            [](Container& owner) { return owner.Create<LeaguesAPIForger>(owner.Resolve<LeaguesAPI>()); })
        .Eager();
    container.Bind<LeaguesController>();
    container.Bind<PlayerNameService>();
}

} // namespace TansyBrook
