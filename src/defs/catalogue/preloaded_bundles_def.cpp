/*
 * Decides from restriction lists whether a bundle is required, fetched in the background or asked
 * for at an interruption point, and describes the records so that they can be read by member name.
 * The background check gives way to the required one, while the interruption check looks at
 * neither.
 */
#include "defs/catalogue/preloaded_bundles_def.h"

#include <algorithm>

#include "runtime/text/text.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(InterruptCondition) {
    FIELD(InterruptionPointId);
    FIELD(Restrictions);
}

DESCRIBE(PreloadedBundleDef) {
    FIELD(Id);
    FIELD(Uncompressed);
    FIELD(HardPreloadRestriction);
    FIELD(SoftPreloadRestriction);
    FIELD(InterruptCondition);
}

DESCRIBE(PreloadedBundlesDef) {
    FIELD(PreloadedBundles);
}

bool PreloadedBundleDef::CheckBundleRequired() const {
    return RestrictionDefUtils::IsPasses(HardPreloadRestriction);
}

bool PreloadedBundleDef::CheckBundleShouldBeLoadedInBackground() const {
    // An empty list passes, so without the test for it a bundle with no soft restrictions would
    // load in the background whenever it is not required.
    return !CheckBundleRequired() && !SoftPreloadRestriction.empty() &&
           RestrictionDefUtils::IsPasses(SoftPreloadRestriction);
}

bool PreloadedBundleDef::CheckInterruption(const std::vector<std::string>& pointIds) const {
    // Thrown even when the bundle has no InterruptCondition.
    if (pointIds.empty())
        throw std::invalid_argument("pointIds must not be null or empty");
    const auto isPoint = [this](const std::string& id) {
        return EqualsIgnoreCase(id, InterruptCondition->InterruptionPointId);
    };
    // The lambda dereferences the optional, so the test for a value must stay first in this chain.
    return InterruptCondition && std::ranges::any_of(pointIds, isPoint) &&
           RestrictionDefUtils::IsPasses(InterruptCondition->Restrictions);
}

} // namespace TansyBrook
