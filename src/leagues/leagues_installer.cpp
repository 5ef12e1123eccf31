#include "leagues/leagues_installer.h"

#include "core/utils/app_build_info.h"
#include "engine/game.h"
#include "leagues/api/leagues_api.h"
#include "leagues/leagues_controller.h"
#include "model/leagues/leagues_data.h"
#include "runtime/data/files.h"
#include "runtime/text/text.h"
#include "services/web/request_manager.h"
#include "standins/server/local_server.h"

namespace TansyBrook {
namespace {

/// A build for developers talks to the development server.
constexpr bool IsDevelopmentBuild = false;

/// The signing key: the setting "LeaguesSecretKey", else the key the game's own leaderboard server keeps in the data
/// folder.
std::string ConfiguredSecretKey() {
    const Game& game = Game::Current();
    if (const Json configured = game.Config("LeaguesSecretKey"); configured.IsText())
        return configured.AsText();
    return Trim(TryReadFile(game.DataFolder() / "leagues_key.txt").value_or(""));
}

Ref<LeaguesAPI> CreateApi(Container& container) {
    const LeaguesInstaller settings = LeaguesInstaller::FromConfiguration(*container.Resolve<LocalServer>());
    const std::string& baseUrl = IsDevelopmentBuild ? settings.apiDevURL : settings.apiBaseURL;
    return container.Create<LeaguesAPI>(New<RequestManager>(baseUrl), settings.secretKey, ApplicationIdentifier(),
                                        settings.registrationEndpoint, settings.saveEndpoint, settings.loadEndpoint,
                                        settings.deleteEndpoint, settings.loadConfigEndpoint, ApplicationVersion());
}

} // namespace

LeaguesInstaller LeaguesInstaller::FromConfiguration(LocalServer& server) {
    LeaguesInstaller settings;
    settings.apiBaseURL = server.ConfiguredUrl(ApiBaseUrlSetting, ApiBasePath);
    settings.apiDevURL = server.ConfiguredUrl(ApiDevUrlSetting, ApiDevPath);
    settings.secretKey = ConfiguredSecretKey();
    return settings;
}

void InstallLeagues(Container& container) {
    container.BindFactory<LeaguesAPI>(CreateApi);
    container
        .BindFactory<LeaguesAPIForger>(
            [](Container& owner) { return owner.Create<LeaguesAPIForger>(owner.Resolve<LeaguesAPI>()); })
        .Eager();
    container.Bind<LeaguesController>();
    // TODO(leagues): PlayerNameService, once the social accounts are in.
}

} // namespace TansyBrook
