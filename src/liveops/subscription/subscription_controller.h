#pragma once

#include <string>

#include "analytics/analytics_event.h"
#include "core/queues/async_initialization_task.h"
#include "defs/records/reward_def.h"
#include "model/liveops/subscription_data.h"
#include "model/rewards/reward_results.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IApplicationEventProvider;
class ILevelsCollectionController;
class LevelsCollectionData;
class IAnalyticsService;
class IGameStateController;
class IInAppService;
class IKeyValueStorage;
class ITimeProvider;
class ITimeScheduler;
class InAppsController;
class LinksController;
class RewardsController;

/// A period of the subscription was paid for: sent at the start reward and at each new period.
struct PaidSubscriptionEvent : AnalyticsEventBase {
    PaidSubscriptionEvent() : AnalyticsEventBase("PaidSubscription", {}) {}
};

/// Credits the periods that the store reports and their rewards, collects the periodic rewards, keeps the counters of
/// the automatic offers on the device, notices a cancellation, and answers whether each place may offer the
/// subscription (docs/subscription.md). It never asks the store: the store's reports come through the purchase
/// applier.
class SubscriptionController final : public ISubscriptionController {
public:
    static constexpr char WatchTaskId[] = "ActiveSubscriptionScheduler";
    static constexpr int WatchDelaySeconds = 60;

    bool IsSubscriptionAvailable() const;
    bool IsSubscriptionStartGameOfferAvailable() const;
    bool IsSubscriptionCoreQuitOfferAvailable() const;
    bool IsSubscriptionMallBannerAvailable() const override;
    bool IsSubscriptionMainScreenWidgetAvailable() const;
    bool HasSubscription() const override { return _data->HasSubscription(); }
    bool SubscriptionCanceled() const { return _data->SubscriptionCanceled(); }

    /// Device-local values; each write is on disk at once.
    int LastSubscriptionOfferOnGameStartTime() const;
    void SetLastSubscriptionOfferOnGameStartTime(int seconds);
    int LastSubscriptionOfferOnCoreQuitTime() const;
    void SetLastSubscriptionOfferOnCoreQuitTime(int seconds);
    int AutoShowSubscriptionCount() const;
    void SetAutoShowSubscriptionCount(int count);
    std::string ActiveSubscriptionProduct() const;
    void SetActiveSubscriptionProduct(const std::string& productId);
    bool IsActiveSubscriptionCanceled() const;
    void SetIsActiveSubscriptionCanceled(bool canceled);

    bool ContinueSubscription(const std::string& productId, int expireTime, bool canceled,
                              std::function<void()> onNewPeriod = {}) override;
    /// Pays the rewards of the whole periods since the last time, and gives what they brought. Throws without a
    /// subscription.
    RewardResultList TryAccruePeriodicReward();
    std::string GetAnalyticsStatus() const override;
    /// Opens the store's page of subscriptions; the store starts again when the player comes back.
    void OpenSubscriptionSystemControls();
    bool IsWatchingActiveProduct() const;

private:
    void Setup() override;
    void Dispose() override;
    void OnApplicationPaused(bool paused);
    void ForgetActiveProduct();
    RewardList Passing(const RewardList& rewards) const;
    void SendPaid();

    Inject<SubscriptionData> _data;
    Inject<RewardsController> _rewards;
    Inject<ITimeProvider> _time;
    Inject<IGameStateController> _gameState;
    Inject<IKeyValueStorage> _storage;
    LazyInject<InAppsController> _inApps;
    Inject<IApplicationEventProvider> _applicationEvents;
    LazyInject<LinksController> _links;
    LazyInject<IInAppService> _inAppService;
    LazyInject<IAnalyticsService> _analytics;
    Ref<ITimeScheduler> _scheduler;
    bool _subscriptionSystemControlsOpened = false;
};

/// Gives a fresh album in place of each subscription album that the player owns and has not begun, once while loading.
class EmptySubscriptionAlbumsFixer final : public virtual Object {
public:
    void Fix();

private:
    Inject<SubscriptionData> _data;
    Inject<RewardsController> _rewards;
    Inject<IGameStateController> _gameState;
    Inject<LevelsCollectionData> _collections;
    Inject<ILevelsCollectionController> _collectionsController;
    Inject<Container> _container;
};

/// The loading step of the fixer. A failure is logged and loading goes on.
class FixEmptySubscriptionAlbumsTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<EmptySubscriptionAlbumsFixer> _fixer;
};

void InstallSubscription(Container& container);

} // namespace TansyBrook
