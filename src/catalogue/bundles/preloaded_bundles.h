#pragma once

#include <optional>
#include <string>
#include <vector>

#include "defs/restriction_def.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class GameDef;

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

/// The model's view of the list. Nothing of it is saved.
class PreloadedBundlesData : public virtual Object {
public:
    /// The entries that pass a test, in the order of the definitions.
    std::vector<Ref<PreloadedBundleDef>> Select(const std::function<bool(const PreloadedBundleDef&)>& test) const;

private:
    Inject<GameDef> _defs;
};

} // namespace TansyBrook
