/*
 * Wires the store, its service, the purchase controller and the reward applier into the container.
 * The factories are functions because each object needs a choice or a callback that a plain
 * binding can't express. They resolve one another through the container, so the order of the
 * bindings doesn't decide the order of creation.
 */
#include "monetisation/in_apps/in_apps_installer.h"

#include "core/time/time_provider.h"
#include "monetisation/in_apps/game_reward_applier.h"
#include "monetisation/in_apps/in_app_service_factory.h"
#include "monetisation/in_apps/in_apps_controller.h"
#include "monetisation/in_apps/restore_purchases_command.h"
#include "runtime/types/container.h"
#include "services/localization/localization_service.h"
#include "services/reachability/reachability_verifiers.h"

namespace TansyBrook {

namespace {

Ref<StoreSdk> CreateStore(Container& container) {
    // The time provider is resolved on each call, so creating the store doesn't require it yet.
    // The lambda holds the container by reference, which must therefore outlive the store; the
    // same goes for the translator below.
    const auto store = container.Create<StoreSdk>(StoreSettings::Read(), Callback<int64_t()>(&container, [&container] {
                                                      return int64_t{container.Resolve<ITimeProvider>()->GetUtcTime()};
                                                  }));
    store->SetTranslator({&container, [&container](const std::string& key) {
                              return container.Resolve<ILocalizationService>()->Localize(key);
                          }});
    return store;
}

Ref<IInAppService> CreateService(Container& container) {
    return container.Resolve<InAppServiceFactory>()->Create();
}

Ref<InAppsController> CreateController(Container& container) {
    // A check with no address to ask finds no connection.
    const Ref<IInternetReachabilityVerifier> reachability = container.Resolve<StoreSdk>()->Settings().Unreachable
                                                                ? container.Create<WebInternetReachabilityVerifier>()
                                                                : container.Resolve<IInternetReachabilityVerifier>();
    return container.Create<InAppsController>(reachability);
}

} // namespace

void InstallInApps(Container& container) {
    container.BindFactory<StoreSdk>(&CreateStore);
    container.Bind<InAppServiceFactory>();
    container.BindFactory<IInAppService>(&CreateService);
    container.BindFactory<InAppsController>(&CreateController);
    // Deliveries are announced through events, so the applier is created without waiting for
    // someone to resolve it.
    container.Bind<GameRewardApplier>().Eager();
    container.Bind<PurchasesRestoration>().As<IPurchasesRestoration>();
}

} // namespace TansyBrook
