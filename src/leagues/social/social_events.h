#pragma once

#include <string>

#include "analytics/analytics_event.h"

namespace TansyBrook {

class ISocialServiceController;

/// The player connected an account. The network is the current service when the event is sent.
class SocialServiceConnectedEvent final : public AnalyticsEventBase {
public:
    /// `reason` names the screen the account was connected from; an empty one is sent as "unknown".
    explicit SocialServiceConnectedEvent(std::string reason)
        : AnalyticsEventBase("SocialServiceConnected", {}), Reason(std::move(reason)) {}

    std::string SocialNetwork() const;
    EventParameters OwnParameters() const override;

    const std::string Reason;

private:
    LazyInject<ISocialServiceController> _controller;
};

} // namespace TansyBrook
