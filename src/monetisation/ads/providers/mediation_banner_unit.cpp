/*
 * Creates the SDK's banner on the first ShowBanner and waits for it to load; later calls only move
 * and show it. A successful show keeps the close callback and a click count, which HideBanner
 * turns into the result. Initialize must run before the first show, or the load that it waits for
 * goes unnoticed.
 */
#include "monetisation/ads/providers/mediation_banner_unit.h"

#include "core/logging/log.h"
#include "core/thread_dispatcher.h"
#include "defs/remote/remote_config.h"
#include "engine/host/screen.h"
#include "engine/host/stored_settings.h"
#include "monetisation/ads/ad_errors.h"
#include "monetisation/ads/providers/mediation_ad_unit.h"
#include "runtime/objects/game_local.h"

namespace TansyBrook {

namespace {

constexpr int DefaultFailureTimeout = 2;

void Trace(const std::string& message) {
    Log::Trace("<b>[BannerAdUnit]</b> " + message);
}

} // namespace

BannerPosition& MediationBannerUnit::Position() {
    return GameLocal<BannerPosition>();
}

// The tipping point is a ratio of about 1.56: 2048 by 1536 gives 1.33 and is squarish, 1920 by
// 1080 gives 1.78 and is not. The casts keep the division from dropping the fraction.
bool MediationBannerUnit::IsScreenSquarish() {
    const float ratio = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    return std::abs(ratio - 4.0f / 3) < std::abs(ratio - 16.0f / 9);
}

void MediationBannerUnit::Initialize() {
    _sdk->Banner.Loaded.Subscribe(this, &MediationBannerUnit::OnLoaded);
    _sdk->Banner.Clicked.Subscribe(this, [this] {
        if (_displayed)
            ++_displayed->NumClicks;
    });
    _sdk->Banner.RevenuePaid.Subscribe(
        this, [](const SdkAdInfo& ad) { Trace("OnAdRevenuePaidEvent: '" + ad.Placement + "'"); });
}

Task<bool> MediationBannerUnit::ShowBanner(std::string placementId, AdResultCallback onClosed,
                                           CancellationToken token) {
    Trace("Show Banner");
    try {
        // Marked as created before the wait, so that a call made during loading, or after a
        // cancelled first try, does not create a second banner.
        if (!std::exchange(_isCreated, true)) {
            // Read before the banner is created, since OnLoaded uses it as soon as a load arrives.
            _failureTimeout = _remoteConfig->GetInt(AdConstants::BannerFailureTimeoutKey, DefaultFailureTimeout);
            _position = Position();
            _sdk->SetBannerPlacement(placementId);
            _sdk->CreateBanner(_unitId, _position);
            _sdk->SetBannerBackgroundColor(Color::White());
            co_await WaitUntil([this] { return _isLoaded; }, token);
        }
        // Also covers calls that skipped the wait above. A cancelled show returns false and is not
        // logged.
        token.ThrowIfCancelled();
        // The exchange stores the wanted position and yields the old one, so the SDK is told only
        // when they differ.
        if (std::exchange(_position, Position()) != Position())
            _sdk->UpdateBannerPosition(_position);
        // The new callback is not kept here; the first caller's stays and still gets the result.
        if (_displayed) {
            Trace("The banner is already visible");
            co_return false;
        }
        _sdk->SetBannerPlacement(placementId);
        _sdk->ShowBanner();
        _displayed = Displayed{onClosed};
        co_return true;
    } catch (const OperationCancelled&) {
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    co_return false;
}

void MediationBannerUnit::HideBanner() {
    _settings->DeleteKey(AdConstants::BannerShowingKey);
    _sdk->HideBanner();
    // Emptied before the callback runs, so that the callback may show the banner again. When
    // nothing is displayed, there is nobody to tell.
    if (const std::optional<Displayed> displayed = std::exchange(_displayed, std::nullopt))
        displayed->OnClosed(AdResult::Viewed(displayed->NumClicks, false));
}

Task<> MediationBannerUnit::OnLoaded(SdkAdInfo ad) {
    const AdInfo loaded = ToAdInfo(ad);
    _isLoaded = true;
    Trace("OnBannerLoadedEvent: " + loaded.ToString());
    _dispatcher->Call(Callback<void()>(this, [this, loaded] { BannerBecameAvailable.Raise(loaded); }));
    _settings->SetString(AdConstants::BannerShowingKey, loaded.ToSettingsStore());
    // The key stays for the timeout after a load, 2 seconds unless the remote config says
    // otherwise, and HideBanner can delete it sooner.
    co_await DelayRealtime(_failureTimeout);
    _settings->DeleteKey(AdConstants::BannerShowingKey);
}

void MediationBannerUnit::RequireLoaded() const {
    if (!_isLoaded)
        throw BannerNotLoadedException();
}

Vector2 MediationBannerUnit::GetBannerSize() const {
    RequireLoaded();
    const Rect layout = _sdk->GetBannerLayout();
    // Until the layout has a real size, the SDK's standard size stands in. For example, 320 by 50
    // points at 3 pixels per point gives 960 by 150.
    const bool isLaidOut = layout.width > 0 && layout.height > 0;
    return (isLaidOut ? Vector2(layout.width, layout.height) : MediationSdk::BannerPoints) *
           MediationSdk::PixelsPerPoint();
}

float MediationBannerUnit::GetBannerHeight() const {
    RequireLoaded();
    const float scale = MediationSdk::PixelsPerPoint();
    // Relies on the enum's order: positions before BottomLeft use the adaptive height, the rest
    // measure from the banner's upper edge to the screen's bottom. With 2400 pixels, y at 750
    // points and a scale of 3, that is 2400 - 2250 = 150.
    return _position < BannerPosition::BottomLeft
               ? scale * _sdk->GetAdaptiveBannerHeight()
               : static_cast<float>(Screen::Height()) - scale * _sdk->GetBannerLayout().y;
}

} // namespace TansyBrook
