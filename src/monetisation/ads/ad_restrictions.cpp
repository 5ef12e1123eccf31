// The conditions on the player's history with ads.
#include "core/service_locator.h"
#include "core/time/time_provider.h"
#include "defs/game_def.h"
#include "defs/records/ads_def.h"
#include "defs/value_def.h"
#include "model/ads/ads_data.h"
#include "monetisation/ads/ads_controller.h"
#include "runtime/types/describe.h"
#include <algorithm>
#include <functional>

namespace TansyBrook {

namespace {

using ServiceLocatorHack::Resolve;

/// Seconds since the latest of these displays.
std::optional<int> SecondsSinceLatest(const std::vector<int>& displayTimes) {
    // std::ranges::max must not be given an empty range.
    if (displayTimes.empty())
        return std::nullopt;
    // The largest time is the latest: at 1000, displays at 400 and 900 give 100. A display ahead
    // of the clock gives a negative number, which the callers treat in different ways.
    return Resolve<ITimeProvider>()->GetUtcTime() - std::ranges::max(displayTimes);
}

} // namespace

// Asks the ads controller at each check, so the answer can change while the definition stays the
// same.
struct IsAdPlacementAvailableRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return Resolve<IAdsController>()->IsAdAvailable(AdPlacement, false); }

    std::string AdPlacement;
};
DESCRIBE(IsAdPlacementAvailableRestrictionDef, RestrictionDef) {
    FIELD(AdPlacement);
}

/// About the placements of exactly one type.
struct AdTypeRestrictionDefBase : RestrictionDef {
    std::vector<std::string> GetPlacements() const {
        std::vector<std::string> ids;
        for (const Ref<AdPlacementDef>& placement : Resolve<GameDef>()->Ads->Placements) {
            // Compared for equality, not as a set of flags: a combined type such as All does not
            // pick the placements of the single types.
            if (placement->Type == AdType)
                ids.push_back(placement->Id);
        }
        return ids;
    }

    TansyBrook::AdType AdType{};
};
DESCRIBE(AdTypeRestrictionDefBase, RestrictionDef) {
    FIELD(AdType);
}

// One display of one placement is enough. When no placement has the type, any_of over the empty
// list gives false.
struct AdTypeWasShownRestrictionDef : AdTypeRestrictionDefBase {
    bool IsPasses() const override {
        return std::ranges::any_of(GetPlacements(), [](const std::string& id) {
            return Resolve<IAdsController>()->GetTotalDisplayedCount(id) > 0;
        });
    }
};
DESCRIBE(AdTypeWasShownRestrictionDef, AdTypeRestrictionDefBase) {}

/// A placement that was only offered counts as shown very long ago, and a display in the future as no ad watched.
struct TimeSinceLastAdTypeShownRestrictionDefBase : AdTypeRestrictionDefBase {
    // Takes the latest display over all placements of the type and leaves the comparison to
    // Accepts. It is final, so that derived conditions cannot bypass the handling of a missing
    // display.
    bool IsPasses() const final {
        std::vector<int> times;
        for (const std::string& id : GetPlacements()) {
            // A placement without a time adds nothing; a time of 0 is kept and acts as a very old
            // display.
            if (const std::optional<int> time = Resolve<IAdsController>()->TryGetAdLastDisplayTime(id))
                times.push_back(*time);
        }
        // The -1 puts "no display at all" on the same path as a display in the future, since both
        // end up below 0. A display in this very second gives 0 and still goes to Accepts.
        const int seconds = SecondsSinceLatest(times).value_or(-1);
        return seconds >= 0 ? Accepts(seconds) : PassIfNoAdsWatched;
    }
    // Called only with 0 or more seconds.
    virtual bool Accepts(int secondsSinceShown) const = 0;

    int Time = 0;
    // The answer when there is no usable display, whatever Time says.
    bool PassIfNoAdsWatched = false;
};
DESCRIBE(TimeSinceLastAdTypeShownRestrictionDefBase, AdTypeRestrictionDefBase) {
    FIELD(Time);
    FIELD(PassIfNoAdsWatched);
}

// With Time 60, a display 61 seconds ago passes and one exactly 60 seconds ago does not.
struct TimeSinceLastAdTypeShownGreaterThanRestrictionDef : TimeSinceLastAdTypeShownRestrictionDefBase {
    bool Accepts(int seconds) const override { return seconds > Time; }
};
DESCRIBE(TimeSinceLastAdTypeShownGreaterThanRestrictionDef, TimeSinceLastAdTypeShownRestrictionDefBase) {}

// Also strict, so at exactly Time seconds neither this condition nor its counterpart passes.
struct TimeSinceLastAdTypeShownLessThanRestrictionDef : TimeSinceLastAdTypeShownRestrictionDefBase {
    bool Accepts(int seconds) const override { return seconds < Time; }
};
DESCRIBE(TimeSinceLastAdTypeShownLessThanRestrictionDef, TimeSinceLastAdTypeShownRestrictionDefBase) {}

/// Counts the displays of all placements whose type is in the set.
struct AdTypeViewsCountEqualityRestrictionBase : RestrictionDef {
    // The argument's type selects the controller's overload: an AdType here, a placement's id in
    // the condition below.
    int Views() const { return Resolve<IAdsController>()->GetTotalDisplayedCount(AdType); }

    TansyBrook::AdType AdType{};
    // Read with Get() at each check, not once at loading.
    IntDef Count;
};
DESCRIBE(AdTypeViewsCountEqualityRestrictionBase, RestrictionDef) {
    FIELD(AdType);
    FIELD(Count);
}

/// Counts the displays of one placement.
struct AdViewsCountEqualityRestrictionBase : RestrictionDef {
    int Views() const { return Resolve<IAdsController>()->GetTotalDisplayedCount(PlacementId); }

    std::string PlacementId;
    IntDef Count;
};
DESCRIBE(AdViewsCountEqualityRestrictionBase, RestrictionDef) {
    FIELD(PlacementId);
    FIELD(Count);
}

// Adds the check to either of the two bases, with the comparison as a type. The views are the left
// operand and Count the right one, so std::greater_equal means views >= Count.
template <class Base, class Compare>
struct ViewsCompared : Base {
    // Base depends on a template parameter, so its members are found only through "this->".
    bool IsPasses() const override { return Compare()(this->Views(), this->Count.Get()); }
};
template <class Compare>
using TypeViews = ViewsCompared<AdTypeViewsCountEqualityRestrictionBase, Compare>;
template <class Compare>
using PlacementViews = ViewsCompared<AdViewsCountEqualityRestrictionBase, Compare>;

// Structs and not aliases: each condition needs a distinct type and name of its own for DESCRIBE.
// With 3 views and a Count of 3, the two "OrEqual" conditions pass and the two strict ones do not.
struct AdTypeViewsCountGreaterOrEqualToRestrictionDef : TypeViews<std::greater_equal<>> {};
struct AdTypeViewsCountLessOrEqualToRestrictionDef : TypeViews<std::less_equal<>> {};
struct AdTypeViewsCountLessThanRestrictionDef : TypeViews<std::less<>> {};
struct AdTypeViewsCountGreaterThanRestrictionDef : TypeViews<std::greater<>> {};
// Names the base that describes the fields; the ViewsCompared layer between them has no
// description and adds no field.
DESCRIBE(AdTypeViewsCountGreaterOrEqualToRestrictionDef, AdTypeViewsCountEqualityRestrictionBase) {}
DESCRIBE(AdTypeViewsCountLessOrEqualToRestrictionDef, AdTypeViewsCountEqualityRestrictionBase) {}
DESCRIBE(AdTypeViewsCountLessThanRestrictionDef, AdTypeViewsCountEqualityRestrictionBase) {}
DESCRIBE(AdTypeViewsCountGreaterThanRestrictionDef, AdTypeViewsCountEqualityRestrictionBase) {}

// The same four comparisons, on the views of a single placement.
struct AdViewsCountGreaterOrEqualToRestrictionDef : PlacementViews<std::greater_equal<>> {};
struct AdViewsCountLessOrEqualToRestrictionDef : PlacementViews<std::less_equal<>> {};
struct AdViewsCountLessThanRestrictionDef : PlacementViews<std::less<>> {};
struct AdViewsCountGreaterThanRestrictionDef : PlacementViews<std::greater<>> {};
DESCRIBE(AdViewsCountGreaterOrEqualToRestrictionDef, AdViewsCountEqualityRestrictionBase) {}
DESCRIBE(AdViewsCountLessOrEqualToRestrictionDef, AdViewsCountEqualityRestrictionBase) {}
DESCRIBE(AdViewsCountLessThanRestrictionDef, AdViewsCountEqualityRestrictionBase) {}
DESCRIBE(AdViewsCountGreaterThanRestrictionDef, AdViewsCountEqualityRestrictionBase) {}

// Looks at the latest display among the listed placements, and passes only when more than Seconds
// have gone by since then.
struct TimeSinceLastAdGreaterThanRestrictionDef : RestrictionDef {
    bool IsPasses() const override {
        std::vector<int> times;
        for (const std::string& id : PlacementIds) {
            // A missing time and a time of 0 are both left out, so here a placement without a real
            // display counts as not viewed, unlike in the conditions by type.
            if (const int time = Resolve<IAdsController>()->TryGetAdLastDisplayTime(id).value_or(0); time > 0)
                times.push_back(time);
        }
        const std::optional<int> seconds = SecondsSinceLatest(times);
        // With Seconds 30 and displays 100 and 20 seconds ago, the latest one decides: 20 > 30 is
        // false. A display in the future gives a negative number and is compared like any other,
        // without falling back to PassIfNotViewed.
        return seconds ? *seconds > Seconds.Get() : PassIfNotViewed;
    }

    std::vector<std::string> PlacementIds;
    IntDef Seconds;
    // True by default: a definition that leaves it out passes for a player who has seen none of
    // these ads, and also for an empty list.
    bool PassIfNotViewed = true;
};
DESCRIBE(TimeSinceLastAdGreaterThanRestrictionDef, RestrictionDef) {
    FIELD(PlacementIds);
    FIELD(Seconds);
    FIELD(PassIfNotViewed);
}

// Measures from the single time kept in AdsData, so it does not tell placements apart and does not
// ask the ads controller.
struct TimeSinceRewardedAdGreaterThanRestrictionDef : RestrictionDef {
    bool IsPasses() const override {
        const TimeSpan elapsed = Resolve<ITimeProvider>()->GetUtcDateTime() - Resolve<AdsData>()->LastRewardedTime;
        return elapsed.TotalSeconds() > Seconds.Get();
    }

    IntDef Seconds;
};
DESCRIBE(TimeSinceRewardedAdGreaterThanRestrictionDef, RestrictionDef) {
    FIELD(Seconds);
}

// Compares the sum over the listed placements, not each one: displays of 2 and 3 reach a Count of
// 5.
struct TotalDisplayedAdCountGreaterOrEqualToRestrictionDef : RestrictionDef {
    bool IsPasses() const override {
        int total = 0;
        // An id listed twice is counted twice, and an empty list gives 0, which passes only for a
        // Count of 0 or less.
        for (const std::string& id : PlacementIds)
            total += Resolve<IAdsController>()->GetTotalDisplayedCount(id);
        return total >= Count.Get();
    }

    std::vector<std::string> PlacementIds;
    IntDef Count;
};
DESCRIBE(TotalDisplayedAdCountGreaterOrEqualToRestrictionDef, RestrictionDef) {
    FIELD(PlacementIds);
    FIELD(Count);
}

} // namespace TansyBrook
