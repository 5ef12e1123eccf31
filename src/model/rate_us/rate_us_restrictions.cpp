#include "core/service_locator.h"
#include "core/time/date_time_utility.h"
#include "core/time/time_provider.h"
#include "core/utils/app_build_info.h"
#include "defs/restriction_def.h"
#include "model/rate_us/rate_us_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

using ServiceLocatorHack::Resolve;

const RateUsData& Record() {
    return *Resolve<RateUsData>();
}

} // namespace

/// Passes once `Days` whole days have gone by since the last prompt; a clock set back gives fewer, even negative.
struct RateUsDaysPassedRestrictionDef : RestrictionDef {
    bool IsPasses() const override {
        const DateTime now = DateTimeUtility::ConvertUnixTimeToDateTime(Resolve<ITimeProvider>()->GetUtcTime());
        return (now - Record().LastRequestTime).Days() >= Days;
    }

    int Days = 0;
};
DESCRIBE(RateUsDaysPassedRestrictionDef, RestrictionDef) {
    FIELD(Days);
}

/// Passes unless the last prompt came after that quest; no quest at all equals only a missing id.
struct RateUsLastQuestNotEqualRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return Record().LastCompletedQuest != QuestId; }

    std::optional<std::string> QuestId;
};
DESCRIBE(RateUsLastQuestNotEqualRestrictionDef, RestrictionDef) {
    FIELD(QuestId);
}

struct RateUsNotRatedRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return !Record().IsRated; }
};
DESCRIBE(RateUsNotRatedRestrictionDef, RestrictionDef) {}

struct RateUsRequestsCountGreaterOrEqualsThanRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return Record().RequestsCount >= Count; }

    int Count = 0;
};
DESCRIBE(RateUsRequestsCountGreaterOrEqualsThanRestrictionDef, RestrictionDef) {
    FIELD(Count);
}

struct RateUsRequestsCountGreaterThanRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return Record().RequestsCount > Count; }

    int Count = 0;
};
DESCRIBE(RateUsRequestsCountGreaterThanRestrictionDef, RestrictionDef) {
    FIELD(Count);
}

struct RateUsRequestsCountLessThanRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return Record().RequestsCount < Count; }

    int Count = 0;
};
DESCRIBE(RateUsRequestsCountLessThanRestrictionDef, RestrictionDef) {
    FIELD(Count);
}

struct RateUsSupportNotRequestedRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return !Record().IsSupportRequested; }
};
DESCRIBE(RateUsSupportNotRequestedRestrictionDef, RestrictionDef) {}

struct RateUsSupportRequestedRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return Record().IsSupportRequested; }
};
DESCRIBE(RateUsSupportRequestedRestrictionDef, RestrictionDef) {}

/// Passes when the game was updated since the last prompt, or was never asked.
struct RateUsVersionChangedRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return Record().LastRequestAppVersion != ApplicationVersion(); }
};
DESCRIBE(RateUsVersionChangedRestrictionDef, RestrictionDef) {}

} // namespace TansyBrook
