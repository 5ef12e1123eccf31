/*
 * Turns a tap into a link id by way of the text's local space, then raises and traces it.
 */
#include "view/text/linkable_text.h"

#include "core/logging/log.h"
#include "engine/ui/graphics/canvas.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(LinkableText, Text) {}

void LinkableText::OnPointerClick(const Ref<PointerEventData>& event) {
    // Without a local point, no link is looked up.
    const std::optional<Vector2> point = ScreenToLocalPoint(*Node(), event->Position);
    if (const std::optional<std::string> link = point ? LinkAt(*point) : std::nullopt) {
        OnLinkClicked.Raise(*link);
        Log::Trace(*link);
    }
}

} // namespace TansyBrook
