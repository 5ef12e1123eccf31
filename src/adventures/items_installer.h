#pragma once

#include "runtime/types/container.h"

namespace TansyBrook {

/// The adventure items: the service that gives and spends them and the reward that hands them out.
void InstallItems(Container& container);

} // namespace TansyBrook
