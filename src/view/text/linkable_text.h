#pragma once

#include "engine/ui/events/handlers.h"
#include "engine/ui/graphics/text.h"

namespace TansyBrook {

/// A text that reports taps on the words between `<link=id>` and `</link>`.
class LinkableText final : public Text, public IPointerClickHandler {
public:
    LinkableText() { SetRaycastTarget(true); }

    void OnPointerClick(const Ref<PointerEventData>& event) override;

    /// With the link's id.
    Event<std::string> OnLinkClicked;
};

} // namespace TansyBrook
