#include "app/root_installer.h"

#include "analytics/analytics_installer.h"
#include "camera/effects/effects_service.h"
#include "catalogue/assets/addressables_installer.h"
#include "catalogue/collections/collections_installer.h"
#include "core/core_installer.h"
#include "defs/defs_installer.h"
#include "features/gameplay_energy/gameplay_energy_controller.h"
#include "features/loot_boxes/loot_boxes_controller.h"
#include "level/lobby_controller.h"
#include "model/model_installer.h"
#include "monetisation/ads/ads_installer.h"
#include "monetisation/shop/shop_controller.h"
#include "painting/painting_installer.h"
#include "persistence/game_state_installer.h"
#include "persistence/storage/storage_installer.h"
#include "runtime/types/container.h"
#include "services/advertising/advertising_id.h"
#include "services/consent/gdpr_controller.h"
#include "services/countries/country_tier_provider.h"
#include "services/haptics/haptics_service.h"
#include "services/links/links_controller.h"
#include "services/localization/localization_installer.h"
#include "services/reachability/reachability_verifiers.h"
#include "services/sessions/session_watcher.h"
#include "services/settings/settings_controller.h"
#include "services/stability/crash_anr_detectors.h"
#include "services/toasts/native_toasts.h"
#include "standins/server/local_server.h"
#include "standins/site/local_site.h"
#include "ui/input/input_installer.h"
#include "ui/launch/loading_screen.h"
#include "ui/library/levels_feed_window.h"
#include "ui/main/main_screen.h"
#include "ui/notices/paused_notice.h"
#include "ui/windows/ui_root.h"

namespace TansyBrook {

void InstallGame(Container& container) {
    // A line a feature. Bindings are lazy, so their order matters only among the eager ones.
    InstallCore(container);
    InstallInput(container);
    InstallLocalServer(container);
    InstallLocalSite(container);
    InstallStorage(container);
    InstallEffects(container);
    InstallDefs(container);
    InstallModel(container);
    InstallGameStateServices(container);
    InstallAdvertisingId(container);
    InstallCollections(container);
    InstallAnalytics(container);
    InstallAds(container);
    InstallAddressables(container);
    InstallReachability(container);
    InstallCountryTiers(container);
    InstallHaptics(container);
    InstallPainting(container);
    InstallLevelFlow(container);
    InstallLocalization(container);
    InstallWindows(container);
    InstallMainScreen(container);
    InstallLibrary(container);

    // Features of one service.
    container.Bind<LoadingScreen>();
    container.Bind<LinksController>();
    container.Bind<ShopController>();
    container.Bind<DrawnToasts>().As<INativeToasts>();
    container.Bind<PausedNotice>();
    container.Bind<SettingsController>();
    container.Bind<GdprController>();
    container.Bind<LootBoxesController>();
    container.Bind<AndroidCrashANRDetector>().As<ICrashANRDetector>();
    container.Bind<GameplayEnergyController>();
    container.Bind<SessionWatcher>().As<ISessionWatcher>();

    container.CreateEagerInstances();
}

} // namespace TansyBrook
