#pragma once

#include "analytics/funnels/funnel_service.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class FunnelCollection;
class IAnalyticsService;
class IGameStateController;
class IKeyValueStorage;
class PlayerAnalyticsData;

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
