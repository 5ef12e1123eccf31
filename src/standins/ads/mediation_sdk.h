#pragma once

#include "runtime/tasks/task.h"
#include "runtime/values/math.h"
#include "standins/ads/mediation_settings.h"
#include "standins/ads/sdk_overlay.h"
#include "standins/event_journal.h"
#include <optional>
#include <set>
#include <string>

namespace TansyBrook {

/// An ad as the mediation SDK describes it.
struct SdkAdInfo {
    std::string ToString() const;

    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string NetworkName;
    std::string Placement;
    std::string CreativeIdentifier;
    /// In US dollars.
    double Revenue = 0;
};

struct SdkError {
    int Code = 0;
    std::string Message;
};

enum class FullScreenFormat { Interstitial, Rewarded };

enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

/// The callbacks of one ad format. All come on the main thread, and never from inside a call to the SDK.
struct SdkAdCallbacks {
    void UnsubscribeAll(const Ref<Object>& owner);

    Event<SdkAdInfo> Loaded;
    Event<SdkError> LoadFailed;
    Event<SdkAdInfo> Displayed;
    Event<SdkError, SdkAdInfo> DisplayFailed;
    Event<SdkAdInfo> Clicked;
    Event<SdkAdInfo> RevenuePaid;
    /// Rewarded ads only.
    Event<SdkAdInfo> ReceivedReward;
    Event<SdkAdInfo> Hidden;
};

/// Stands in for the SDK that picks ads from many networks. Its one ad is a placeholder, and it writes what it is told
/// and what it shows to Analytics/ads.jsonl.
class MediationSdk final : public virtual Object {
public:
    /// What the other SDKs know it by.
    static constexpr const char* Name = "placeholder_mediation";
    /// In density-independent points, as are all of the banner's measures.
    static constexpr Vector2 BannerPoints{320, 50};

    explicit MediationSdk(MediationSettings settings) : _settings(std::move(settings)) {}
    const MediationSettings& Settings() const { return _settings; }
    void SetTranslator(SdkOverlay::Translator translate) { _translate = std::move(translate); }

    /// Loads that are asked for before Initialized wait for it. With a blank key they all fail.
    Task<> Initialize(std::string sdkKey);
    void SetPrivacy(bool hasUserConsent, bool isAgeRestrictedUser, bool doNotSell);

    bool IsInGdprRegion() const { return _settings.GdprRegion; }
    /// Lets the player choose again whether ads may be personalised. Ends when the form closes, or with why it did
    /// not open.
    Task<std::optional<SdkError>> ShowCmpForExistingUser();
    /// The SDK's own screen for checking the integration: its networks and the state of each ad unit it was told of.
    /// Ends when it closes; another screen of the SDK already open leaves it unopened.
    Task<> ShowMediationDebugger();

    SdkAdCallbacks& Callbacks(FullScreenFormat format) {
        return format == FullScreenFormat::Rewarded ? Rewarded : Interstitial;
    }
    Task<> Load(FullScreenFormat format, std::string unit);
    bool IsReady(const std::string& unit) const { return _ready.contains(unit); }
    Task<> Show(FullScreenFormat format, std::string unit, std::string placement);

    // There is one banner.
    Task<> CreateBanner(std::string unit, BannerPosition position);
    void SetBannerPlacement(std::string placement) { _bannerPlacement = std::move(placement); }
    void SetBannerBackgroundColor(Color color) { _bannerColor = color; }
    void UpdateBannerPosition(BannerPosition position);
    void ShowBanner();
    void HideBanner();
    /// From the top left corner of the screen; empty while the banner is hidden.
    Rect GetBannerLayout() const;
    float GetAdaptiveBannerHeight() const { return BannerPoints.y; }
    static float PixelsPerPoint();

    Event<> Initialized;
    SdkAdCallbacks Interstitial;
    SdkAdCallbacks Rewarded;
    SdkAdCallbacks Banner;

private:
    SdkAdInfo Describe(const std::string& unit, const char* format, const std::string& placement) const;
    std::optional<SdkError> LoadError() const;
    Task<> Play(FullScreenFormat format, SdkAdInfo ad);
    Vector2 BannerAnchor() const;

    MediationSettings _settings;
    SdkOverlay::Translator _translate;
    EventJournal _journal{"ads"};
    TaskSource<> _initialization;
    bool _hasKey = false;
    std::set<std::string> _loading;
    std::set<std::string> _ready;
    Weak<SdkOverlay> _overlay;

    Weak<SceneObject> _bannerView;
    BannerPosition _bannerPosition{};
    std::string _bannerPlacement;
    Color _bannerColor = Color::White();
};

} // namespace TansyBrook
