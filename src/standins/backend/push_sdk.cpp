/*
 * Derives the push token from the machine's identifier, so nothing is stored.
 */
#include "standins/backend/push_sdk.h"

#include "standins/device/device_utils.h"

namespace TansyBrook {

Task<std::string> PushSdk::GetTokenAsync() {
    co_return "local-" + DeviceUtils::GetUniqueIdentefier();
}

} // namespace TansyBrook
