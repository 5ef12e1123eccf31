#pragma once

#include "runtime/object.h"

namespace TansyBrook {

void InstallGameStateServices(Container& container);

} // namespace TansyBrook
