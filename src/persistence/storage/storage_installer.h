#pragma once

#include "runtime/object.h"

namespace TansyBrook {

void InstallStorage(Container& container);

} // namespace TansyBrook
