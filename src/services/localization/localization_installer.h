#pragma once

#include "runtime/types/container.h"

namespace TansyBrook {

/// Binds the localisation service, with the languages of Settings/Languages.json, and the loader of all its tables.
void InstallLocalization(Container& container);

} // namespace TansyBrook
