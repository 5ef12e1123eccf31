#pragma once

#include "monetisation/in_apps/in_app_service.h"

namespace TansyBrook {

class IGameStateController;
class ISubscriptionController;
class InAppsController;
class RewardsController;

/// Pays what the store delivers: a product's rewards, recorded and saved to the server before the store hears that
/// it was delivered. A non-consumable is paid once, and so is a transaction that a restart brings again.
class GameRewardApplier final : public virtual Object {
public:
    void Dispose() override;
    /// Throws "Product not found: " and the SKU for a product that the definitions lack.
    void OnProductPurchased(const InAppProduct& product, bool needToTrack);
    void OnSubscriptionPurchased(const InAppSubscription& subscription, bool needToTrack);

private:
    void Setup() override;
    bool IsRecorded(const std::string& transactionId) const;

    Inject<IInAppService> _service;
    Inject<InAppsController> _inApps;
    Inject<IGameStateController> _gameState;
    Inject<RewardsController> _rewards;
    LazyInject<ISubscriptionController> _subscription;
};

} // namespace TansyBrook
