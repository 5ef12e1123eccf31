/*
 * Declares the call that registers the input bindings in a container.
 */
#pragma once

#include "runtime/types/container.h"
#include "runtime/values/math.h"

namespace TansyBrook {

void InstallInput(Container& container);

} // namespace TansyBrook
