#include "catalogue/assets/addressables_installer.h"

#include "catalogue/assets/atlas_requests_controller.h"
#include "catalogue/assets/scene_loader.h"

namespace TansyBrook {

void InstallAddressables(Container& container, bool useLog) {
    container.Bind<LoadedScenes>();
    container.Bind<ContainerAddressableSceneLoader>().Eager();
    // TODO(catalogue): the bundles loader, its data and its request controller.
    container.BindFactory<IAtlasRequestsController>([useLog](Container& owner) {
        const auto controller = owner.Create<AtlasRequestsController>(useLog);
        controller->RegisterSelf();
        return controller;
    });
}

} // namespace TansyBrook
