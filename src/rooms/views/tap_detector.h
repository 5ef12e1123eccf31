#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/events/handlers.h"
#include "runtime/objects/event.h"

namespace TansyBrook {

/// Reports a one-finger press let go without a drag.
class TapDetector final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void OnPointerDown(const Ref<PointerEventData>&) override {}
    void OnPointerUp(const Ref<PointerEventData>& event) override;

    Event<const Ref<TapDetector>&> OnTap;
};

} // namespace TansyBrook
