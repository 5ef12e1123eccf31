#include "monetisation/ads/ad_errors.h"

#include "runtime/objects/console.h"
#include "runtime/text/text.h"

namespace TansyBrook {

void EmptyPlacementIdPassedException::CheckAndThrow(std::string_view placementId) {
    if (IsBlank(placementId))
        throw EmptyPlacementIdPassedException();
}

void EmptyPlacementIdPassedException::CheckAndLog(std::string_view placementId) {
    Console::Guard([&] { CheckAndThrow(placementId); });
}

} // namespace TansyBrook
