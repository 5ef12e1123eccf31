#pragma once

#include "runtime/objects/object.h"

namespace TansyBrook {

/// Keeps log.txt in the data folder from this moment on, and binds ILogWriter to it.
void InstallLogging(Container& container);

} // namespace TansyBrook
