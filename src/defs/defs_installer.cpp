/*
 * Registers the definitions, their file source, the remote configuration and the A/B tests with
 * the container. It only binds; nothing is loaded here.
 */
#include "defs/defs_installer.h"

#include "defs/ab_tests/ab_tests_controller.h"
#include "defs/ab_tests/localization_patcher.h"
#include "defs/config_provider.h"
#include "defs/game_def.h"
#include "defs/remote/backend_remote_config.h"
#include "runtime/types/container.h"
#include "standins/backend/backend_application.h"
#include "standins/backend/remote_config_sdk.h"

namespace TansyBrook {

void InstallDefs(Container& container) {
    container.Bind<GameDef>();
    // A provider refuses to load once it has been unloaded, so a later load needs a new instance,
    // which Transient gives.
    container.Bind<ResourcesConfigProvider>(std::vector<std::string>{"Defs"}).As<IConfigProvider>().Transient();

    container.Bind<BackendApplication>().As<IBackendApplication>();
    container.Bind<RemoteConfigSdk>();
    container.Bind<BackendRemoteConfigLoader>().As<IRemoteConfigLoader>();
    container.Bind<BackendRemoteConfigProvider>().As<IRemoteConfigProvider>();

    container.Bind<AbTestsController>();
    container.Bind<LocalizationPatcher>().As<ILocalizationPatcher>();
}

} // namespace TansyBrook
