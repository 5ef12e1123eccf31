/*
 * Binds the ads controller, the provider behind it and the SDK in the container. Creation runs
 * from the outside in: the provider's factory resolves the SDK, whose factory reads the settings,
 * and those settings choose the provider. The controller is not told which provider it was given.
 */
#include "monetisation/ads/ads_installer.h"

#include "monetisation/ads/ad_revenue_watcher.h"
#include "monetisation/ads/default_ads_controller.h"
#include "monetisation/ads/providers/editor_ad_provider.h"
#include "monetisation/ads/providers/mediation_ad_provider.h"
#include "monetisation/ads/providers/mediation_ad_unit.h"
#include "monetisation/ads/providers/mediation_banner_unit.h"
#include "runtime/types/container.h"
#include "services/localization/localization_service.h"

namespace TansyBrook {

namespace {

Ref<MediationSdk> CreateSdk(Container& container) {
    const auto sdk = container.Create<MediationSdk>(MediationSettings::Read());
    // Localization is resolved at each translation and not here, so creating the SDK does not pull
    // that service in.
    sdk->SetTranslator({&container, [&container](const std::string& key) {
                            return container.Resolve<ILocalizationService>()->Localize(key);
                        }});
    return sdk;
}

Ref<IAdsProvider> CreateProvider(Container& container) {
    const MediationSettings& settings = container.Resolve<MediationSdk>()->Settings();
    // The settings are read through the SDK, so it is created even when the pretend ads are
    // chosen.
    if (settings.Editor)
        return container.Create<EditorAdProvider>();
    return container.Create<MediationAdProvider>(
        settings.SdkKey,
        std::vector{container.Create<MediationAdUnit>(FullScreenFormat::Interstitial, settings.InterstitialUnit),
                    container.Create<MediationAdUnit>(FullScreenFormat::Rewarded, settings.RewardedUnit)},
        container.Create<MediationBannerUnit>(settings.BannerUnit));
}

} // namespace

void InstallAds(Container& container) {
    container.BindFactory<MediationSdk>(&CreateSdk);
    container.BindFactory<IAdsProvider>(&CreateProvider).As<IAdProvider, IBannerAdProvider, ICheatableAdProvider>();
    container.Bind<AdsController>()
        .As<IAdsController, IAdsControllerConfigurator, IBannerAdsController, IBannerAdsControllerConfigurator>();
    container.Bind<AdRevenueWatcher>().Eager();
}

} // namespace TansyBrook
