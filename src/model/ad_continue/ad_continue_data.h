#pragma once

#include <cstdint>
#include <vector>

#include "binding/context.h"
#include "binding/property.h"
#include "defs/restriction_def.h"
#include "defs/value_def.h"

namespace TansyBrook {

/// When a failed picture may be continued for an advert.
struct AdContinueDef : virtual Object {
    /// So many adverts within any AdIntervalSec seconds.
    IntDef AdAmountPerIntervals;
    FloatDef AdIntervalSec;
    StringDef Placement;
    RestrictionList Restrictions;
};

struct AdContinueSave {
    /// In ticks of the game clock, oldest first.
    std::vector<int64_t> AdWatchedTime;
};

class AdContinueData final : public Context, public AdContinueSave {
public:
    AdContinueSave Save() const { return *this; }
    void Restore(const AdContinueSave& save) { AdContinueSave::operator=(save); }

    /// As of the controller's last UpdateAdsAvailable.
    const Ref<Property<bool>> IsAvailableProperty = New<Property<bool>>();
};

} // namespace TansyBrook
