#pragma once

#include "engine/scene/component.h"

namespace TansyBrook {

/// Marks the one instance of the template "Settings/UI", which carries the window manager and the UI's other services.
class UiRoot final : public Component {};

/// Binds the UI root, made on first use, with the window system and the element manager.
void InstallWindows(Container& container);

} // namespace TansyBrook
