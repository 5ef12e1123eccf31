#pragma once

#include "runtime/object.h"

namespace TansyBrook {

void InstallAnalytics(Container& container);

} // namespace TansyBrook
