#pragma once

#include <optional>
#include <string>
#include <vector>

#include "defs/restriction_def.h"

namespace TansyBrook {

/// Where in the game, and when, the player is asked to download a bundle.
struct InterruptCondition {
    std::string InterruptionPointId;
    RestrictionList Restrictions;
};

/// When one bundle has to be on the device.
struct PreloadedBundleDef : virtual Object {
    bool CheckBundleRequired() const;
    bool CheckBundleShouldBeLoadedInBackground() const;
    /// Whether it is needed at any of these points, of which there must be at least one.
    bool CheckInterruption(const std::vector<std::string>& pointIds) const;

    /// A bundle's name, or a key or label of the assets in it.
    std::string Id;
    /// Keeps it in the cache as it was delivered.
    bool Uncompressed = false;
    /// While these pass, as an empty list does, the bundle is required.
    RestrictionList HardPreloadRestriction;
    /// While these pass, and there are some, it is fetched quietly.
    RestrictionList SoftPreloadRestriction;
    std::optional<TansyBrook::InterruptCondition> InterruptCondition;
};

struct PreloadedBundlesDef : virtual Object {
    std::vector<Ref<PreloadedBundleDef>> PreloadedBundles;
};

} // namespace TansyBrook
