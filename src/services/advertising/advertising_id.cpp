/*
 * Gets the device's advertising id from the attribution SDK and binds the SDK and its provider,
 * under the provider's interface, into a container.
 */
#include "services/advertising/advertising_id.h"

#include "runtime/types/container.h"
#include "standins/attribution/advertising_id_sdk.h"

namespace TansyBrook {

Task<std::string> AttributionAdvertisingIdProvider::GetAdvertisingIdAsync() {
    co_return _sdk->GetAdvertisingId();
}

void InstallAdvertisingId(Container& container) {
    container.Bind<AdvertisingIdSdk>();
    container.Bind<AttributionAdvertisingIdProvider>().As<IAdvertisingIdProvider>();
}

} // namespace TansyBrook
