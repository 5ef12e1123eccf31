#pragma once

#include "runtime/types/container.h"

namespace TansyBrook {

/// The services of the cutscenes' tracks: the scene's references and the skip dispatcher.
void InstallCutscenes(Container& container);

} // namespace TansyBrook
