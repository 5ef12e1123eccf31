/*
 * Declares the one entry point that binds the save-state services.
 */
#pragma once

#include "runtime/objects/object.h"

namespace TansyBrook {

void InstallGameStateServices(Container& container);

} // namespace TansyBrook
