/*
 * Describes the values of AdType by name, including the combined All.
 */
#include "monetisation/ads/ad_type.h"

#include "runtime/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(AdType, None, RewardedVideo, Interstitial, Banner, All);

} // namespace TansyBrook
