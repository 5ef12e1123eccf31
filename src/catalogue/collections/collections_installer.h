#pragma once

#include "runtime/types/container.h"
#include "runtime/values/math.h"

namespace TansyBrook {

/// Binds the services around the albums. The albums themselves, like the catalogue, are a part of GameData.
void InstallCollections(Container& container);

} // namespace TansyBrook
