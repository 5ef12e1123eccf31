#pragma once

#include <string>

namespace TansyBrook {

/// What becomes of every ad that the stand-in is asked for.
enum class PlaceholderOutcome {
    /// It plays, and the player closes it.
    Play,
    /// It never loads.
    NoFill,
    /// It closes itself before its end.
    Abort,
    /// It loads, and cannot be shown.
    Fail
};

/// The object "Ads" of the configuration file.
struct MediationSettings {
    static MediationSettings Read();

    /// Takes the developers' four-button window in place of the mediation SDK.
    bool Editor = false;
    std::string SdkKey = std::string(42, '0') + "-" + std::string(43, '0');
    std::string InterstitialUnit = "0000000000000001";
    std::string RewardedUnit = "0000000000000002";
    std::string BannerUnit = "0000000000000003";

    // These steer the stand-in.
    PlaceholderOutcome Outcome = PlaceholderOutcome::Play;
    float Seconds = 5;
    /// US dollars reported for each ad.
    double Revenue = 0;
    /// Whether the player lives where the SDK must offer its own consent form.
    bool GdprRegion = false;
};

} // namespace TansyBrook
