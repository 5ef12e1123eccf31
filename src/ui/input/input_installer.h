#pragma once

#include "runtime/container.h"
#include "runtime/math.h"

namespace TansyBrook {

void InstallInput(Container& container);

} // namespace TansyBrook
