#pragma once

#include "runtime/objects/object.h"

namespace TansyBrook {

/// Binds the controllers of the player model and the appliers of its own reward kinds. The model's parts are bound
/// with the saves, by `GameData::Install`.
void InstallModel(Container& container);

} // namespace TansyBrook
