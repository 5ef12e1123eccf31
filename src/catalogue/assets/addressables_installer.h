#pragma once

#include "runtime/container.h"

namespace TansyBrook {

/// Binds the services that deliver content.
void InstallAddressables(Container& container, bool useLog = true);

} // namespace TansyBrook
