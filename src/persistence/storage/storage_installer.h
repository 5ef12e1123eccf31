/*
 * Declares the call that binds the storage services into a container.
 */
#pragma once

#include "runtime/objects/object.h"

namespace TansyBrook {

void InstallStorage(Container& container);

} // namespace TansyBrook
