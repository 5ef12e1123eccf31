/*
 * Declares the entry point that binds the cheat menu's services into a container.
 */
#pragma once

#include "runtime/objects/object.h"

namespace TansyBrook {

void InstallCheats(Container& container);

} // namespace TansyBrook
