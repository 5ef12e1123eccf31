#include "view/text/linkable_text.h"

#include "engine/ui/graphics/canvas.h"
#include "runtime/objects/console.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(LinkableText, Text) {}

void LinkableText::OnPointerClick(const Ref<PointerEventData>& event) {
    const std::optional<Vector2> point = ScreenToLocalPoint(*Node(), event->Position);
    if (const std::optional<std::string> link = point ? LinkAt(*point) : std::nullopt) {
        OnLinkClicked.Raise(*link);
        Console::Log(*link);
    }
}

} // namespace TansyBrook
