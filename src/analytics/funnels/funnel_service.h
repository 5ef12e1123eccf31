#pragma once

#include <optional>
#include <string>

#include "analytics/event_parameter.h"
#include "analytics/funnels/funnel_event_key.h"
#include "runtime/objects/object.h"

namespace TansyBrook {

/// Reports that the player reached a step of a funnel. The keys are in funnel_shortcuts.h.
class IFunnelAnalyticsService : public virtual Object {
public:
    /// A step is sent once for each player, however often it is reported. Never throws.
    virtual void Send(FunnelEventKey key, const std::string& context = {}, const EventParameters& parameters = {}) = 0;

    /// Reports the step of the one onboarding that the player's A/B groups choose; `{}` where a variant has none.
    void SendOnboarding(std::optional<FunnelEventKey> onboarding, std::optional<FunnelEventKey> onboardingTimer,
                        std::optional<FunnelEventKey> ftueNewMeta, const std::string& context = {},
                        const EventParameters& parameters = {});
};

} // namespace TansyBrook
