/*
 * Spreads one provider interface over an ad unit for each full-screen type and one banner unit.
 * Initialize only starts the SDK; the units are set up in OnSdkInitializedEvent, after consent has
 * been passed. From then on, news of a loaded ad travels from a unit through AdBecameAvailable to
 * this provider's listeners. Dispose cuts the units off and lets Initialize run again.
 */
#include "monetisation/ads/providers/mediation_ad_provider.h"

#include "monetisation/ads/ad_errors.h"
#include "monetisation/ads/providers/mediation_ad_unit.h"
#include "monetisation/ads/providers/mediation_banner_unit.h"
#include "settings/gdpr_controller.h"

namespace TansyBrook {

MediationAdProvider::MediationAdProvider(std::string sdkKey, std::vector<Ref<MediationAdUnit>> units,
                                         Ref<MediationBannerUnit> bannerUnit)
    : _sdkKey(std::move(sdkKey)), _units(std::move(units)), _bannerUnit(std::move(bannerUnit)) {
    for (const Ref<MediationAdUnit>& unit : _units) {
        // FindUnit returns the first unit of a type, so a second one of that type finds the other
        // and is refused.
        if (FindUnit(unit->Type()) != unit)
            throw std::invalid_argument("Two ad units are of the same type");
    }
}

void MediationAdProvider::Initialize() {
    // A second call does nothing, which matters because the controller initializes both of its
    // provider interfaces.
    if (std::exchange(_isInitialized, true))
        return;
    // Subscribed before the SDK starts, so the event is caught even if it is raised within
    // Initialize.
    _sdk->Initialized.Subscribe(this, &MediationAdProvider::OnSdkInitializedEvent);
    _sdk->Initialize(_sdkKey);
}

void MediationAdProvider::OnSdkInitializedEvent() {
    // Comes before the units, so that they begin with the player's choice already passed on.
    PassConsent();
    _gdpr->OnAcceptConsent.Subscribe(this, &MediationAdProvider::PassConsent);
    _gdpr->OnCancelConsent.Subscribe(this, &MediationAdProvider::PassConsent);
    const auto forward = [this](const AdInfo& ad) { AdBecameAvailable.Raise(ad); };
    for (const Ref<MediationAdUnit>& unit : _units) {
        unit->Initialize();
        unit->AdBecameAvailable.Subscribe(this, forward);
    }
    _bannerUnit->Initialize();
    _bannerUnit->BannerBecameAvailable.Subscribe(this, forward);
}

void MediationAdProvider::PassConsent() {
    // Consent is read afresh at each call, so accepting and cancelling can share this handler.
    _sdk->SetPrivacy(_gdpr->IsGdprAccepted(), /*isAgeRestrictedUser*/ false, /*doNotSell*/ false);
}

void MediationAdProvider::Dispose() {
    if (!std::exchange(_isInitialized, false))
        return;
    for (const Ref<MediationAdUnit>& unit : _units) {
        unit->AdBecameAvailable.UnsubscribeAll(this);
        unit->Dispose();
    }
    _bannerUnit->BannerBecameAvailable.UnsubscribeAll(this);
    _bannerUnit->Dispose();
    _sdk->Initialized.UnsubscribeAll(this);
}

Ref<MediationAdUnit> MediationAdProvider::FindUnit(AdType type) const {
    const auto found = std::ranges::find_if(_units, [&](const auto& unit) { return unit->Type() == type; });
    return found == _units.end() ? nullptr : *found;
}

bool MediationAdProvider::IsAdAvailable(AdType type) const {
    const Ref<MediationAdUnit> unit = FindUnit(type);
    // InstallAds lists no unit for banners, so true for that type says nothing about whether one
    // is loaded. Any other type without a unit gives false.
    return unit ? !IsAdsLocked && unit->IsAdAvailable() : type == AdType::Banner;
}

void MediationAdProvider::PreloadAd(AdType adsToPreload) {
    for (const Ref<MediationAdUnit>& unit : _units) {
        // Requests made before Initialize are dropped, not queued.
        if (_isInitialized && Includes(adsToPreload, unit->Type()))
            unit->Preload();
    }
}

void MediationAdProvider::ShowAd(AdType type, const std::string& placement, AdResultCallback onFinished) {
    if (const Ref<MediationAdUnit> unit = FindUnit(type))
        unit->ShowAd(placement, std::move(onFinished));
    else
        onFinished(AdResult::Failed(false));
}

Task<bool> MediationAdProvider::ShowBanner(std::string placementId, AdResultCallback onClosed,
                                           CancellationToken token) {
    return _bannerUnit->ShowBanner(std::move(placementId), std::move(onClosed), std::move(token));
}

void MediationAdProvider::HideBanner() {
    _bannerUnit->HideBanner();
}

BannerSizeData MediationAdProvider::GetBannerSize() const {
    try {
        const Vector2 size = _bannerUnit->GetBannerSize();
        return BannerSizeData::Of(size.x, size.y);
    } catch (const BannerNotLoadedException&) {
        // The same heights as in the proportions of EditorAdBannerWindow: at 2 pixels per point,
        // 50 points give 100 pixels.
        const float points = MediationBannerUnit::IsScreenSquarish() ? 50 : 90;
        return BannerSizeData::Error(points * MediationSdk::PixelsPerPoint(), std::current_exception());
    } catch (const std::exception& error) {
        // Nesting keeps the original error inside the new one.
        std::throw_with_nested(FailedToRetrieveBannerSizesException(error.what()));
    }
}

} // namespace TansyBrook
