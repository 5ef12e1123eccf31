#include "core/service_locator.h"
#include "core/time/time_provider.h"
#include "defs/liveops/subscription_def.h"
#include "defs/restriction_def.h"
#include "liveops/subscription/subscription_controller.h"
#include "monetisation/in_apps/in_apps_controller.h"
#include "runtime/types/describe.h"
#include "runtime/values/date_time.h"

namespace TansyBrook {

using ServiceLocatorHack::Resolve;

namespace {

Ref<SubscriptionController> Controller() {
    return Resolve<SubscriptionController>();
}

int Now() {
    return Resolve<ITimeProvider>()->GetUtcTime();
}

} // namespace

/// Fewer automatic offers of the subscription than `Count` were shown on this device.
struct AutoShowSubscriptionCountLessThanRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return Controller()->AutoShowSubscriptionCount() < Count; }
    int Count = 0;
};
DESCRIBE(AutoShowSubscriptionCountLessThanRestrictionDef, RestrictionDef) {
    FIELD(Count);
}

/// At least `Days` calendar days (UTC) passed since the last automatic offer on return from a picture. Across a new
/// year the days between the two dates count, so the answer never turns negative.
struct CalendarDaysSinceLastSubscriptionOfferOnGameStartRestrictionDef : RestrictionDef {
    bool IsPasses() const override {
        const DateTime last = DateTime::FromUnixSeconds(Controller()->LastSubscriptionOfferOnCoreQuitTime()).Date();
        const DateTime today = DateTime::FromUnixSeconds(Now()).Date();
        return (today - last).Days() >= Days;
    }
    int Days = 0;
};
DESCRIBE(CalendarDaysSinceLastSubscriptionOfferOnGameStartRestrictionDef, RestrictionDef) {
    FIELD(Days);
}

/// Whether the subscription is offered: the store is ready and the definition's restrictions pass. An unready store
/// offers nothing.
struct SubscriptionAvailableRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return Controller()->IsSubscriptionAvailable() == IsAvailable; }
    bool IsAvailable = false;
};
DESCRIBE(SubscriptionAvailableRestrictionDef, RestrictionDef) {
    FIELD(IsAvailable);
}

/// The store's last report in this run said whether the subscription will renew.
struct SubscriptionCanceledRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return Controller()->SubscriptionCanceled() == Canceled; }
    bool Canceled = false;
};
DESCRIBE(SubscriptionCanceledRestrictionDef, RestrictionDef) {
    FIELD(Canceled);
}

/// The store reported the subscription in this run, or not.
struct SubscriptionRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return Controller()->HasSubscription() == HasSubscription; }
    bool HasSubscription = false;
};
DESCRIBE(SubscriptionRestrictionDef, RestrictionDef) {
    FIELD(HasSubscription);
}

/// More than `Seconds` passed since the last automatic offer on return from a picture.
struct TimeSinceLastSubscriptionOfferOnCoreQuitRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return Now() - Controller()->LastSubscriptionOfferOnCoreQuitTime() > Seconds; }
    int Seconds = 0;
};
DESCRIBE(TimeSinceLastSubscriptionOfferOnCoreQuitRestrictionDef, RestrictionDef) {
    FIELD(Seconds);
}

/// More than `Seconds` passed since the last automatic offer at the start of the game.
struct TimeSinceLastSubscriptionOfferOnGameStartRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return Now() - Controller()->LastSubscriptionOfferOnGameStartTime() > Seconds; }
    int Seconds = 0;
};
DESCRIBE(TimeSinceLastSubscriptionOfferOnGameStartRestrictionDef, RestrictionDef) {
    FIELD(Seconds);
}

} // namespace TansyBrook
