#pragma once

#include "binding/scene/binding.h"
#include "engine/ui/events/handlers.h"

namespace TansyBrook {

/// Calls its command when its element is clicked.
class OnClickBinding : public CommandBinding, public IPointerClickHandler {
public:
    /// The event is not read, so a simulated click passes none. Nothing happens while the binding is disabled, its
    /// element is inactive or no command is bound.
    void OnPointerClick(const Ref<PointerEventData>& event) override;

    /// Raised after the command.
    Event<> OnClick;
};

} // namespace TansyBrook
