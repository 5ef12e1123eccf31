#pragma once

#include <initializer_list>

#include "analytics/funnels/funnel_service.h"
#include "analytics/funnels/funnel_shortcuts.h"

namespace TansyBrook {

/// Reports one of the first steps of the player's onboarding, which every variant of it numbers alike.
inline void SendLaunchFunnel(IFunnelAnalyticsService& funnel, std::initializer_list<FunnelEventKey> steps) {
    using namespace FunnelShortcuts;
    for (const FunnelEventKey step : steps)
        funnel.SendOnboarding(step, {{OnboardingTimer::Id, step.Index}}, {{FtueNewMeta::Id, step.Index}});
}

} // namespace TansyBrook
