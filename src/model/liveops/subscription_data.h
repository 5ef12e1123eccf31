#pragma once

#include <functional>
#include <string>

#include "binding/context.h"
#include "runtime/objects/event.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class GameDef;
struct SubscriptionDef;
struct SubscriptionVariantDef;

struct SubscriptionSave {
    /// The periods credited on this save; 0 when none ever was.
    int SubscriptionNumber = 0;
    /// The end of the latest credited period, in UTC seconds.
    int ExpireTime = 0;
    /// When the periodic rewards were last collected or a period was credited, in UTC seconds of the game clock.
    int LastPeriodicRewardTime = 0;
    /// How many subscription windows were shown.
    int OfferViewCounter = 0;
};

/// The player's subscription as the screens show it. Whether it is held is known only once the store reports it in
/// this run, so that part is never saved.
class SubscriptionData final : public Context {
public:
    const SubscriptionDef& Def() const;

    bool HasSubscription() const { return HasSubscriptionProperty->GetValue(); }
    bool SubscriptionCanceled() const { return SubscriptionCanceledProperty->GetValue(); }

    SubscriptionSave Save() const { return {SubscriptionNumber, ExpireTime, LastPeriodicRewardTime, OfferViewCounter}; }
    void Restore(const SubscriptionSave& save);

    const Ref<Property<bool>> HasSubscriptionProperty = New<Property<bool>>();
    /// The store's last report said that it will not renew.
    const Ref<Property<bool>> SubscriptionCanceledProperty = New<Property<bool>>();
    /// That of the product last reported; none until the first report.
    Ref<SubscriptionVariantDef> Variant;
    int SubscriptionNumber = 0;
    int ExpireTime = 0;
    int LastPeriodicRewardTime = 0;
    int OfferViewCounter = 0;

private:
    Inject<GameDef> _gameDef;
};

/// The subscription's rules, for the store's reports and for the features that treat subscribers apart. The
/// subscription binds it.
class ISubscriptionController : public virtual Object {
public:
    virtual bool HasSubscription() const = 0;
    /// Credits a report of the store: the product's id in the definitions, the end of its period in UTC seconds, and
    /// whether it will renew. True when the report began a new period, which it paid and saved. `onNewPeriod` runs
    /// when it begins one, after the period is paid and before the save, so that the save holds what it records.
    virtual bool ContinueSubscription(const std::string& productId, int expireTime, bool canceled,
                                      std::function<void()> onNewPeriod = {}) = 0;
    /// "inactive", "canceled" or "active".
    virtual std::string GetAnalyticsStatus() const = 0;
    /// Whether the shops and the library may show the subscription's banner.
    virtual bool IsSubscriptionMallBannerAvailable() const = 0;

    /// After every report.
    Event<Ref<SubscriptionData>> OnSubscriptionContinued;
};

/// The subscription's window for the places before it that offer it; the subscription binds it.
class ISubscriptionWindows : public virtual Object {
public:
    /// Opens the window as the player asked for it from `context`, and ends once it is open.
    virtual Task<> ShowWindow(std::string context) = 0;
    /// Opens it as an offer of its own, and ends once it has closed and no purchase of it runs.
    virtual Task<> ShowOffer(std::string context) = 0;
};

} // namespace TansyBrook
