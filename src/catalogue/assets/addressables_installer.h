#pragma once

#include "runtime/types/container.h"

namespace TansyBrook {

/// Binds the services that deliver content.
void InstallAddressables(Container& container, bool useLog = true);

} // namespace TansyBrook
