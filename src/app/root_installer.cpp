/*
 * Puts the whole game together in one container: settings are checked first, then each feature
 * adds its bindings, and at the end the eager services are made. Most installers only say how a
 * service is to be built, so a service can depend on one bound further down the list. The launch
 * code calls this before it creates the Application component, whose queues and handlers work with
 * the services bound here. An exception on the way is not caught here, so the start ends with it.
 */
#include "app/root_installer.h"

#include "adventures/controller/adventure_installer.h"
#include "adventures/events/adventure_events_installer.h"
#include "adventures/items_installer.h"
#include "analytics/analytics_installer.h"
#include "app/settings_check.h"
#include "camera/effects/effects_service.h"
#include "catalogue/assets/addressables_installer.h"
#include "catalogue/collections/collections_installer.h"
#include "cheats/cheats_installer.h"
#include "core/core_installer.h"
#include "defs/countries/country_tier_provider.h"
#include "defs/defs_installer.h"
#include "engine/game.h"
#include "features/cashback/cashback_controller.h"
#include "features/daily_bonus/daily_bonus_installer.h"
#include "features/happy_hours/happy_hours_controller.h"
#include "features/idfa/idfa_controller.h"
#include "features/loot_boxes/loot_boxes_controller.h"
#include "features/piggy_bank/piggy_bank_controller.h"
#include "features/remote_push/remote_push_controller.h"
#include "features/roulettes/roulettes_installer.h"
#include "features/support/support_service.h"
#include "heroes/heroes_installer.h"
#include "heroes/mascot/mascot.h"
#include "heroes/wardrobe/wardrobe_installer.h"
#include "launch/loading_screen.h"
#include "launch/session_watcher.h"
#include "leagues/leagues_installer.h"
#include "leagues/social/social_service_windows.h"
#include "leagues/ui/leagues_widget.h"
#include "level/gameplay_energy/gameplay_energy_controller.h"
#include "level/lobby_controller.h"
#include "library/levels_feed_window.h"
#include "liveops/events/events_controller.h"
#include "liveops/mall/mall_installer.h"
#include "liveops/offers/auto_offer_popups.h"
#include "liveops/special_albums/special_albums_installer.h"
#include "liveops/story_books/story_book_tasks.h"
#include "liveops/subscription/subscription_controller.h"
#include "main_screen/main_screen.h"
#include "model/generators/energy_notification_controller.h"
#include "model/model_installer.h"
#include "model/player/settings_controller.h"
#include "monetisation/ads/ads_installer.h"
#include "monetisation/bank/bank_commands.h"
#include "monetisation/in_apps/in_apps_installer.h"
#include "monetisation/shop/shop_controller.h"
#include "notices/bundles_loading_request_controller.h"
#include "painting/painting_installer.h"
#include "persistence/game_data.h"
#include "persistence/game_state_installer.h"
#include "persistence/storage/storage_installer.h"
#include "quests/dashboard/dashboard_window.h"
#include "quests/progress/quests_controller.h"
#include "quests/scenarios/scenarios_installer.h"
#include "quests/tutorial/tutorials_installer.h"
#include "rooms/slots_controller.h"
#include "runtime/types/container.h"
#include "services/advertising/advertising_id.h"
#include "services/haptics/haptics_service.h"
#include "services/links/links_controller.h"
#include "services/localization/localization_installer.h"
#include "services/notifications/notifications_installer.h"
#include "services/rate_us/reviews_service.h"
#include "services/reachability/reachability_verifiers.h"
#include "services/social/social_service_controller.h"
#include "services/stability/crash_anr_detectors.h"
#include "settings/gdpr_controller.h"
#include "standins/leaderboard/leaderboard_server.h"
#include "standins/server/local_server.h"
#include "standins/site/local_site.h"
#include "tracking/tracking_installer.h"
#include "ui/input/input_installer.h"
#include "ui/windows/drawn_toasts.h"
#include "ui/windows/ui_root.h"

namespace TansyBrook {

// Needs a current Game, since the settings come from its options; Play makes one before it
// launches. It runs once for each launch, so again after a reload. The launch code binds its
// StartTrace in the root container only after this returns, so a service made in here cannot count
// on finding one.
void InstallGame(Container& container) {
    // Before anything is bound, so that no service starts on a setting it cannot use.
    CheckSettings(Game::Current().Options().Config);
    // A line a feature. Bindings are lazy, so their order matters only among the eager ones.
    InstallCore(container);
    InstallInput(container);
    // The local server reads its own settings while it is being bound, and CheckSettings leaves
    // them to it. A wrong one therefore stops the start here and not at the check above. The same
    // goes for the leaderboard server two lines down.
    InstallLocalServer(container);
    InstallLocalSite(container);
    InstallLeaderboardServer(container);
    InstallStorage(container);
    InstallEffects(container);
    InstallDefs(container);
    // The one installer in this list that is a static member of a class and not a free function.
    GameData::Install(container);
    InstallModel(container);
    InstallGameStateServices(container);
    InstallAdvertisingId(container);
    InstallCollections(container);
    InstallAnalytics(container);
    InstallTracking(container);
    InstallCheats(container);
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
    InstallLaunch(container);
    InstallLinks(container);
    InstallReviewsServices(container);
    InstallSupportServices(container);
    // The social services and their windows are bound by separate installers, the windows by one
    // that lives with the leagues. Leaving out either line takes away only its own half.
    InstallSocialServices(container);
    InstallSocialServiceWindows(container);
    InstallShop(container);
    InstallInApps(container);
    InstallBank(container);
    InstallToasts(container);
    InstallPushServices(container);
    InstallRemotePush(container);
    InstallSettings(container);
    InstallConsent(container);
    InstallLootBoxes(container);
    InstallRoulettes(container);
    InstallCashback(container);
    InstallPiggyBank(container);
    InstallDailyBonus(container);
    InstallHappyHours(container);
    InstallRooms(container);
    InstallQuests(container);
    InstallScenarioServices(container);
    InstallTutorials(container);
    InstallHeroes(container);
    InstallWardrobe(container);
    InstallMascot(container);
    InstallAdventureSystem(container);
    InstallItems(container);
    InstallAdventureEvents(container);
    InstallLeagues(container);
    // "Quit Core" looks up IdfaController by type only when its step runs. With lazy bindings, a
    // line lost from this list may go unnoticed at the start and show up much later, when the
    // service is first asked for.
    InstallIdfa(container);
    InstallDashboard(container);
    InstallEvents(container);
    InstallSubscription(container);
    InstallOffers(container);
    InstallStoryBookWays(container);
    InstallMall(container);
    InstallSpecialAlbums(container);
    // The leagues are bound in two places: their services further up, their screens here. As both
    // are on the list before anything eager is made, the distance between them does no harm.
    InstallLeaguesScreens(container);
    InstallStability(container);
    InstallGameplayEnergy(container);
    InstallEnergyNotification(container);
    InstallSessions(container);
    InstallNotices(container);

    // Must stay last. An eager service may ask for any other as it is made, and those must all be
    // bound by then. For example, with this call above InstallSessions, an eager service that
    // needs something from the sessions or notices would not find it, and eager services bound
    // below the call would be missed by it. A new feature's line therefore goes above this one.
    container.CreateEagerInstances();
}

} // namespace TansyBrook
