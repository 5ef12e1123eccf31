/*
 * Points the content bundles at the local server, then binds the scene, bundle and atlas services.
 * The server is set to serve before its location is handed over.
 */
#include "catalogue/assets/addressables_installer.h"

#include "catalogue/assets/atlas_requests_controller.h"
#include "catalogue/assets/scene_loader.h"
#include "catalogue/bundles/bundles_loader.h"
#include "engine/assets/content_bundles.h"
#include "standins/bundles/local_bundle_server.h"
#include "standins/server/local_server.h"

namespace TansyBrook {

void InstallAddressables(Container& container, bool useLog) {
    const Weak<LocalServer> server = container.Resolve<LocalServer>();
    ServeBundles(*server);
    // The address is worked out when the callback runs, not here, from the captured server.
    container.Resolve<ContentBundles>()->RemoteLocation = {server, [server] { return ContentUrl(*server); }};

    container.Bind<LoadedScenes>();
    container.Bind<ContainerAddressableSceneLoader>().Eager();
    container.Bind<BundlesLoader>();
    // useLog is captured by value because the factory runs after this function returns; the
    // controller registers itself before it is handed out.
    container.BindFactory<IAtlasRequestsController>([useLog](Container& owner) {
        const auto controller = owner.Create<AtlasRequestsController>(useLog);
        controller->RegisterSelf();
        return controller;
    });
}

} // namespace TansyBrook
