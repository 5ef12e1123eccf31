// Whether the finger is over the interface, so that a tap meant for a button or a window never reaches the heroes.
#pragma once

namespace TansyBrook::TapUtils {

/// Something that the event system finds under the pointer lies on the layer "UI"; without an event system, nothing.
bool IsPointerOverUI();

} // namespace TansyBrook::TapUtils
