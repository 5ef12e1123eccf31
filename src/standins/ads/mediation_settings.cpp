#include "standins/ads/mediation_settings.h"

#include "engine/game.h"
#include "runtime/types/describe.h"
#include "runtime/types/serializer.h"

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
    return FromJson<MediationSettings>(Game::Current().Config("Ads", Json::Object()));
}

} // namespace TansyBrook
