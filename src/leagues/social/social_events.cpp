/*
 * Builds the parameters when they are asked for, because the current network is known only to the
 * social service controller.
 */
#include "leagues/social/social_events.h"

#include "services/social/social_service_controller.h"

namespace TansyBrook {

std::string SocialServiceConnectedEvent::SocialNetwork() const {
    return _controller->GetCurrentSocialService();
}

EventParameters SocialServiceConnectedEvent::OwnParameters() const {
    return {{"social_network", SocialNetwork()}, Optional("reason", Reason, "unknown")};
}

} // namespace TansyBrook
