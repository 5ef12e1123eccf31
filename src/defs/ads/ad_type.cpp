/*
 * Names the AdType values and maps an ad format's text to one of them, ignoring case.
 */
#include "defs/ads/ad_type.h"

#include "runtime/text/text.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(AdType, None, RewardedVideo, Interstitial, Banner, All);

AdType ToAdType(std::string_view format) {
    const std::string name = ToLower(format);
    // The first word found wins: "Rewarded_Interstitial" contains two of them and gives
    // RewardedVideo.
    for (const auto& [word, type] : {std::pair{"rewarded", AdType::RewardedVideo},
                                     {"interstitial", AdType::Interstitial},
                                     {"banner", AdType::Banner}}) {
        if (name.find(word) != std::string::npos)
            return type;
    }
    return AdType::None;
}

} // namespace TansyBrook
