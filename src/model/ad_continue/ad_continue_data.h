#pragma once

#include <cstdint>
#include <vector>

#include "binding/context.h"
#include "binding/property.h"
#include "defs/ad_continue/ad_continue_def.h"

namespace TansyBrook {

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
