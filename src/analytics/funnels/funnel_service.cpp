/*
 * Picks the onboarding funnel step that matches the player's test groups and reports it through
 * Send.
 */
#include "analytics/funnels/funnel_service.h"

#include "defs/ab_tests/ab_tests_data.h"

namespace TansyBrook {

void IFunnelAnalyticsService::SendOnboarding(std::optional<FunnelEventKey> onboarding,
                                             std::optional<FunnelEventKey> onboardingTimer,
                                             std::optional<FunnelEventKey> ftueNewMeta, const std::string& context,
                                             const EventParameters& parameters) {
    // ENERGY is tested before TIMER. If the chosen key is empty, nothing is sent and no other key
    // is tried.
    if (const auto key = AbTestsData::ENERGY() ? ftueNewMeta : AbTestsData::TIMER() ? onboardingTimer : onboarding)
        Send(*key, context, parameters);
}

} // namespace TansyBrook
