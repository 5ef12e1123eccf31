/*
 * Builds the event for a click on the social icons.
 */
#include "analytics/events/social_events.h"

#include "runtime/text/text.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(SocialIconsClickResult, Close, Instagram, Facebook);

// The member's name is sent in lower case, so Close becomes "close".
SocialIconsClickedEvent::SocialIconsClickedEvent(SocialIconsClickResult result)
    : AnalyticsEventBase("SocialIconsClicked", {{"result", ToLower(EnumName(result))}}) {}

} // namespace TansyBrook
