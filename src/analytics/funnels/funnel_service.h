#pragma once

#include <optional>
#include <string>

#include "analytics/event_parameter.h"
#include "analytics/funnels/funnel_event_key.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class FunnelCollection;
class IAnalyticsService;
class IGameStateController;
class IKeyValueStorage;
class PlayerAnalyticsData;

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

/// Remembers each funnel's furthest step both on the device and in the saved game, so that neither a restart nor a
/// new device sends one again.
class FunnelAnalyticsService : public IFunnelAnalyticsService {
public:
    void Send(FunnelEventKey key, const std::string& context, const EventParameters& parameters) override;

private:
    void SendDueSteps(FunnelEventKey key, const std::string& context, const EventParameters& parameters);
    int GetLastFunnelIdx(const std::string& funnelId) const;

    LazyInject<IAnalyticsService> _analytics;
    LazyInject<FunnelCollection> _funnels;
    Inject<PlayerAnalyticsData> _data;
    Inject<IKeyValueStorage> _storage;
    LazyInject<IGameStateController> _gameState;
};

} // namespace TansyBrook
