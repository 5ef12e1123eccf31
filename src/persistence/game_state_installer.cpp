/*
 * Binds the services that store and restore progress: the migration runner, the serializer, the
 * controller, also under its two interfaces, and the auto saver. The controller's factory builds
 * its chain from the inside out: local server routes, save server client, cloud saver, controller.
 */
#include "persistence/game_state_installer.h"

#include "core/utils/app_build_info.h"
#include "engine/game.h"
#include "persistence/auto_saver.h"
#include "persistence/cloud/cloud_state_saver.h"
#include "persistence/game_data.h"
#include "persistence/game_state_controller.h"
#include "persistence/game_state_serializer.h"
#include "persistence/migrations/migration_runner.h"
#include "persistence/migrations/migrations.h"
#include "runtime/types/container.h"
#include "services/web/request_manager.h"
#include "standins/saves/local_save_server.h"
#include "standins/server/local_server.h"

namespace TansyBrook {
namespace {

constexpr int DefaultTimeoutSeconds = 10;

Ref<GameStateController> CreateController(Container& container) {
    const auto server = container.Resolve<LocalServer>();
    // The routes are in place before the client that gets this server's configured URL is created.
    LocalSaveServer::AddRoutes(*server);
    const auto client = container.Create<SaveServerClient>(
        ApplicationIdentifier(), ApplicationVersion(),
        New<RequestManager>(server->ConfiguredUrl("SaveServerUrl", LocalSaveServer::Path)),
        Game::Current().Config("SaveRequestTimeout", DefaultTimeoutSeconds).AsInt());
    return container.Create<GameStateController>(container.Create<CloudStateSaver>(client));
}

} // namespace

void InstallGameStateServices(Container& container) {
    // Runner and CheckState share one constant, AppStateVersion, so a raised version reaches both.
    container.BindFactory<MigrationRunner>(
        [](Container& owner) { return owner.Create<MigrationRunner>(Migrations::Get(), GameData::AppStateVersion); });
    container.Bind<GameStateSerializer>();
    container.BindFactory<GameStateController>(CreateController)
        .As<IGameStateController, ICheatableGameStateController>();
    container.Bind<AutoSaver>();
}

} // namespace TansyBrook
