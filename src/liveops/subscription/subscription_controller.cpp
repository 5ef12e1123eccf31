/*
 * Turns the store's subscription reports into credited periods and rewards, and pays the periodic
 * rewards that build up in between. ContinueSubscription takes the reports and fills the shared
 * SubscriptionData with variant, expiry, number and last payout time; TryAccruePeriodicReward
 * reads these later and throws unless a subscription and its variant are set. The product last
 * reported is also kept in device storage. Setup may put a timed watch on it, which a recognised
 * report ends before ForgetActiveProduct can clear the product. The album fixer works apart from
 * this, swapping subscription albums that hold no pictures for new ones during loading.
 */
#include "liveops/subscription/subscription_controller.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "analytics/analytics_service.h"
#include "catalogue/collections/levels_collection_controller.h"
#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/rewards/picture_rewards.h"
#include "core/events/application_events.h"
#include "core/logging/log.h"
#include "core/operation_info.h"
#include "core/time/time_provider.h"
#include "core/time/time_scheduler.h"
#include "defs/catalogue/levels_collection_def.h"
#include "defs/liveops/subscription_def.h"
#include "engine/net/reachability.h"
#include "liveops/subscription/subscription_window.h"
#include "model/resources/resource_change_reason.h"
#include "model/rewards/reward_availability.h"
#include "model/rewards/rewards_controller.h"
#include "model/rewards/rewards_tracker.h"
#include "monetisation/in_apps/in_app_service.h"
#include "monetisation/in_apps/in_apps_controller.h"
#include "persistence/game_state_controller.h"
#include "persistence/storage/key_value_storage.h"
#include "runtime/text/text.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "runtime/values/date_time.h"
#include "services/links/links_controller.h"

namespace TansyBrook {

DESCRIBE(SubscriptionController) {}
DESCRIBE(EmptySubscriptionAlbumsFixer) {}
DESCRIBE(FixEmptySubscriptionAlbumsTask) {}

namespace {

namespace Keys {
// These strings name values already stored on devices: after a rename the old value reads as
// missing and falls back to 0, empty or false. The game start key does not mention the game start,
// unlike its constant.
constexpr char LastOfferOnGameStart[] = "LastSubscriptionOfferTime";
constexpr char LastOfferOnCoreQuit[] = "LastSubscriptionOfferOnCoreQuitTime";
constexpr char AutoShowCount[] = "AutoShowSubscriptionCount";
constexpr char ActiveProduct[] = "ActiveSubscriptionProduct";
constexpr char ActiveProductCanceled[] = "IsActiveSubscriptionCanceled";
} // namespace Keys

const char* Text(bool value) {
    return value ? "True" : "False";
}

} // namespace

void SubscriptionController::Setup() {
    _scheduler = New<CoroutineTimeScheduler>();
    // A product stored by an earlier run that the store does not report again soon was lapsed or refunded meanwhile.
    if (!IsBlank(ActiveSubscriptionProduct()) && IsInternetReachable())
        _scheduler->AddTask(WatchTaskId, WatchDelaySeconds, {this, &SubscriptionController::ForgetActiveProduct});
    _applicationEvents->ApplicationPaused.Subscribe(this, &SubscriptionController::OnApplicationPaused);
}

void SubscriptionController::Dispose() {
    _applicationEvents->ApplicationPaused.UnsubscribeAll(this);
    // Dispose may run without Setup, and then there is no scheduler to clean up.
    if (_scheduler)
        _scheduler->RemoveTask(WatchTaskId);
}

// Checks the network again, since it may have dropped during the delay: silence from the store
// while offline proves nothing, so the stored product is kept.
void SubscriptionController::ForgetActiveProduct() {
    if (!IsInternetReachable())
        return;
    SetActiveSubscriptionProduct({});
    SetIsActiveSubscriptionCanceled(false);
}

// Needs Setup to have run, as that creates the scheduler.
bool SubscriptionController::IsWatchingActiveProduct() const {
    return _scheduler->HasTask(WatchTaskId);
}

void SubscriptionController::OnApplicationPaused(bool paused) {
    // Only a return to the game after OpenSubscriptionSystemControls goes further. Clearing the
    // flag below gives one store restart per visit, not one at every resume.
    if (paused || !_subscriptionSystemControlsOpened)
        return;
    _subscriptionSystemControlsOpened = false;
    _inAppService->TryReinitialize();
}

bool SubscriptionController::IsSubscriptionAvailable() const {
    return _inApps->IsReady() && RestrictionDefUtils::IsPasses(_data->Def().Restriction);
}

bool SubscriptionController::IsSubscriptionStartGameOfferAvailable() const {
    return RestrictionDefUtils::IsPasses(_data->Def().StartGameOfferRestriction);
}

bool SubscriptionController::IsSubscriptionCoreQuitOfferAvailable() const {
    return RestrictionDefUtils::IsPasses(_data->Def().CoreQuitOfferRestriction);
}

bool SubscriptionController::IsSubscriptionMallBannerAvailable() const {
    return RestrictionDefUtils::IsPasses(_data->Def().MallBannerRestriction);
}

bool SubscriptionController::IsSubscriptionMainScreenWidgetAvailable() const {
    return RestrictionDefUtils::IsPasses(_data->Def().MainScreenWidgetRestriction);
}

// A time that was never stored reads as 0, the same as the Unix epoch.
int SubscriptionController::LastSubscriptionOfferOnGameStartTime() const {
    return _storage->GetInt(Keys::LastOfferOnGameStart).value_or(0);
}

void SubscriptionController::SetLastSubscriptionOfferOnGameStartTime(int seconds) {
    _storage->SetInt(Keys::LastOfferOnGameStart, seconds);
}

int SubscriptionController::LastSubscriptionOfferOnCoreQuitTime() const {
    return _storage->GetInt(Keys::LastOfferOnCoreQuit).value_or(0);
}

void SubscriptionController::SetLastSubscriptionOfferOnCoreQuitTime(int seconds) {
    _storage->SetInt(Keys::LastOfferOnCoreQuit, seconds);
}

int SubscriptionController::AutoShowSubscriptionCount() const {
    return _storage->GetInt(Keys::AutoShowCount).value_or(0);
}

void SubscriptionController::SetAutoShowSubscriptionCount(int count) {
    _storage->SetInt(Keys::AutoShowCount, count);
}

std::string SubscriptionController::ActiveSubscriptionProduct() const {
    return _storage->GetString(Keys::ActiveProduct).value_or(std::string());
}

void SubscriptionController::SetActiveSubscriptionProduct(const std::string& productId) {
    _storage->SetString(Keys::ActiveProduct, productId);
}

bool SubscriptionController::IsActiveSubscriptionCanceled() const {
    return _storage->GetBool(Keys::ActiveProductCanceled).value_or(false);
}

void SubscriptionController::SetIsActiveSubscriptionCanceled(bool canceled) {
    _storage->SetBool(Keys::ActiveProductCanceled, canceled);
}

// Keeps the order and leaves the list of the definitions untouched. Restrictions are judged at the
// moment of the call, so the same list can pass differently later.
RewardList SubscriptionController::Passing(const RewardList& rewards) const {
    RewardList passing;
    std::ranges::copy_if(rewards, std::back_inserter(passing), [](const Ref<RewardDef>& reward) {
        return RestrictionDefUtils::IsPasses(reward->Restrictions);
    });
    return passing;
}

void SubscriptionController::SendPaid() {
    _analytics->SendEvent<PaidSubscriptionEvent>();
}

// Returns true only if the report opened a new period. A report for an unknown product leaves
// early, so it changes no data and does not end the watch on the stored product.
bool SubscriptionController::ContinueSubscription(const std::string& productId, int expireTime, bool canceled,
                                                  std::function<void()> onNewPeriod) {
    const Ref<SubscriptionVariantDef> variant = _data->Def().FindVariantByProductId(productId);
    // The definitions list every subscription product, so this is a fault of theirs; such a report credits nothing.
    if (!variant) {
        Log::Error("[SubscriptionController] No subscription variant sells the product " + productId);
        return false;
    }
    _data->Variant = variant;

    // Must come before the number is raised below, because 0 is what marks a player who has had no
    // period yet.
    if (_data->SubscriptionNumber == 0 && variant->StartReward) {
        _rewards->Apply(variant->StartReward, {ResourceChangeReasons::SubscriptionStart, variant->Id});
        SendPaid();
    }
    bool isNewPeriod = false;
    // The strict comparison makes repeated reports harmless: with a stored expiry of 1000, another
    // report of 1000 credits nothing, while 2000 raises the number by one. A report that jumps
    // several periods ahead still counts as one.
    if (_data->ExpireTime < expireTime) {
        ++_data->SubscriptionNumber;
        _data->ExpireTime = expireTime;
        // Restarts the periodic clock, so time that passed before this report no longer counts in
        // TryAccruePeriodicReward.
        _data->LastPeriodicRewardTime = _time->GetUtcTime();
        isNewPeriod = true;
        if (!variant->ContinueRewards.empty()) {
            _rewards->Apply(Passing(variant->ContinueRewards),
                            {ResourceChangeReasons::SubscriptionContinue, variant->Id});
            SendPaid();
        }
        // Runs before the two properties below are set and before the save, so the callback may
        // still see the earlier subscription state.
        if (onNewPeriod)
            onNewPeriod();
    }
    // From here on repeated reports are handled too, since a cancellation can arrive without a new
    // expiry.
    _data->HasSubscriptionProperty->SetValue(true);
    _data->SubscriptionCanceledProperty->SetValue(canceled);
    _scheduler->RemoveTask(WatchTaskId);

    // Compares with the stored values, so it has to stand before they are overwritten. It logs
    // only when the same product goes from not cancelled to cancelled, not again at each later
    // report.
    if (canceled && ActiveSubscriptionProduct() == productId && !IsActiveSubscriptionCanceled())
        Log::Error("SUBSCRIPTION CANCELING DETECTED");
    SetActiveSubscriptionProduct(productId);
    SetIsActiveSubscriptionCanceled(canceled);

    // The guard keeps a failing listener from skipping the save that follows.
    Log::Guard([&] { OnSubscriptionContinued.Raise(_data); });
    _gameState->Save(true);
    Log::TraceImportant(
        fmt::format("[SubscriptionController] ContinueSubscription:\nprodusct id: {},\nvariant: {},\nexpire time: {},\n"
                    "expire date: {},\nis new period: {}\nsubscription number: {}\nhas subscription: {}\n"
                    "subscription canceled: {}",
                    productId, variant->Id, expireTime, DateTime::FromUnixSeconds(expireTime).ToLocalTime().ToString(),
                    Text(isNewPeriod), _data->SubscriptionNumber, Text(_data->HasSubscription()),
                    Text(_data->SubscriptionCanceled())));
    return isNewPeriod;
}

RewardResultList SubscriptionController::TryAccruePeriodicReward() {
    const Ref<SubscriptionVariantDef> variant = _data->Variant;
    if (!_data->HasSubscription() || !variant)
        throw std::runtime_error("Игрок должен иметь подписку");
    const auto tracker = New<RewardsTracker>();
    const int now = _time->GetUtcTime();
    // If the clock was set back, this is negative and the check below pays nothing.
    const int elapsed = now - _data->LastPeriodicRewardTime;
    // The definitions must give at least a second; a smaller period pays nothing rather than without end.
    const int period = variant->PeriodicReward->Period;
    if (period < 1 || elapsed < period)
        return tracker->RewardResults;

    // Only whole periods count: with a period of 86400 and 200000 seconds elapsed, 200000 / 86400
    // is about 2.3, so two are paid.
    const int count = static_cast<int>(std::trunc(static_cast<double>(elapsed) / period));
    RewardList rewards;
    // The restrictions are checked for every period before anything is applied, so rewards of the
    // first period cannot change what passes for the second.
    for (int i = 0; i < count; ++i)
        std::ranges::move(Passing(variant->PeriodicReward->Rewards), std::back_inserter(rewards));
    _rewards->AddTracker(tracker);
    {
        // The tracker listens only while this payout is applied, so the results hold nothing else,
        // and it is detached even if Apply throws.
        const Finally detach([&] { _rewards->RemoveTracker(tracker); });
        _rewards->Apply(rewards, {ResourceChangeReasons::SubscriptionPeriodic, variant->Id});
    }
    // Set after Apply, so a payout that throws stays due. The next period counts from now: in the
    // example above the remaining 27200 seconds are not carried over.
    _data->LastPeriodicRewardTime = now;
    _gameState->Save(false);
    Log::TraceImportant(fmt::format("[SubscriptionController] TryAccurePeriodicReward:\nperiods count:{}", count));
    return tracker->RewardResults;
}

std::string SubscriptionController::GetAnalyticsStatus() const {
    // Asked first, so a cancelled flag left from a subscription that is no longer held reads as
    // inactive.
    if (!HasSubscription())
        return "inactive";
    return SubscriptionCanceled() ? "canceled" : "active";
}

void SubscriptionController::OpenSubscriptionSystemControls() {
    // Set before the page opens, so that the pause and resume it causes already find the flag.
    _subscriptionSystemControlsOpened = true;
    _links->OpenSubscriptions();
}

// Removes owned subscription albums that have neither current nor completed pictures, and applies
// the album rewards of the default variant in their place, whichever variant the player holds.
void EmptySubscriptionAlbumsFixer::Fix() {
    const Ref<SubscriptionVariantDef> variant = _data->Def().GetDefaultVariant();
    if (!variant)
        return;
    RewardList albums;
    RewardAvailabilityCheckContext context;
    for (const Ref<RewardDef>& reward : variant->PeriodicReward->Rewards) {
        if (reward.Is<DynamicCollectionRewardDef>() && RestrictionDefUtils::IsPasses(reward->Restrictions) &&
            RewardDefExtensions::IsRewardAvailable(reward, *_container, context))
            albums.push_back(reward);
    }
    // With nothing to give in exchange, no album is removed.
    if (albums.empty())
        return;

    // Gathered in a list of its own first, because removing a set while walking the collection
    // would change what is being walked.
    std::vector<Ref<LevelsCollectionSetData>> empty;
    for (const Ref<LevelsCollectionSetData>& collection : _collections->Collections->Items()) {
        if (collection->IsOwned() && collection->Def.Is<SubscriptionLevelsCollectionSetDef>() &&
            !collection->CurrentLevels->HasItems() && !collection->CompletedLevels->HasItems())
            empty.push_back(collection);
    }
    RewardList replacements;
    for (const Ref<LevelsCollectionSetData>& collection : empty) {
        // Only an album that was really removed is replaced, and each one brings the whole list:
        // two removed albums and three album rewards give six rewards.
        if (_collectionsController->RemoveCollectionSet(collection))
            replacements.insert(replacements.end(), albums.begin(), albums.end());
    }
    _rewards->Apply(replacements, {ResourceChangeReasons::SubscriptionPeriodic, variant->Id});
    _gameState->Save(false);
}

Task<> FixEmptySubscriptionAlbumsTask::RunAsync(Any args, ProgressCallback onProgressChanged) {
    (void)args;
    (void)onProgressChanged;
    Log::Guard([this] { _fixer->Fix(); });
    co_return;
}

void InstallSubscription(Container& container) {
    container.Bind<SubscriptionController>().As<ISubscriptionController>().Eager();
    container.Bind<EmptySubscriptionAlbumsFixer>();
    InstallSubscriptionScreens(container);
}

} // namespace TansyBrook
