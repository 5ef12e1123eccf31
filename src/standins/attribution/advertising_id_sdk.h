#pragma once

#include <string>

#include "runtime/objects/object.h"

namespace TansyBrook {

/// Stands in for the device's advertising id: the setting "AdvertisingId", or else a random one that stays with the
/// data folder.
class AdvertisingIdSdk final : public virtual Object {
public:
    std::string GetAdvertisingId() const;
};

} // namespace TansyBrook
