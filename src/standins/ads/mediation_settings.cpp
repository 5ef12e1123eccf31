/*
 * Fills the ad settings from the object "Ads" of the game's configuration. The reader works
 * through the list of described fields, over a struct that already holds its defaults.
 */
#include "standins/ads/mediation_settings.h"

#include "engine/game.h"
#include "runtime/data/json_settings.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(PlaceholderOutcome, Play, NoFill, Abort, Fail);

DESCRIBE(MediationSettings) {
    FIELD(Editor);
    FIELD(SdkKey);
    FIELD(InterstitialUnit);
    FIELD(RewardedUnit);
    FIELD(BannerUnit);
    FIELD(Outcome);
    FIELD(Seconds);
    FIELD(Revenue);
    FIELD(GdprRegion);
}

MediationSettings MediationSettings::Read() {
    MediationSettings settings;
    JsonSettings(Game::Current().Options().Config).Described("Ads", settings);
    return settings;
}

} // namespace TansyBrook
