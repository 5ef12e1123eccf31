/*
 * Checks an ad placement's id for blankness, either throwing or running that same check under the
 * log's guard.
 */
#include "monetisation/ads/ad_errors.h"

#include "core/logging/log.h"
#include "runtime/text/text.h"

namespace TansyBrook {

void EmptyPlacementIdPassedException::CheckAndThrow(std::string_view placementId) {
    if (IsBlank(placementId))
        throw EmptyPlacementIdPassedException();
}

void EmptyPlacementIdPassedException::CheckAndLog(std::string_view placementId) {
    // Reuses the throwing check, so both forms agree on what counts as blank.
    Log::Guard([&] { CheckAndThrow(placementId); });
}

} // namespace TansyBrook
