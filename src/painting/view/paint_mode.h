#pragma once

#include "binding/property.h"
#include "painting/surface/paint_context.h"

namespace TansyBrook {

/// What a finger on the picture does. The values also serve as flags, for the modes that are available.
enum class PaintMode {
    None = 0,
    /// A tap paints and a drag moves the camera.
    Click = 2,
    /// Each step of the drag paints.
    Dragging = 4,
    All = Click | Dragging,
    /// Drag painting was interrupted; the finger moves the camera until it lifts.
    Pending = 8,
};

/// The touches on the picture, as painting tools hear of them.
class IImageEventProvider : public virtual Object {
public:
    TansyBrook::PaintMode PaintMode() const { return PaintModeProperty->GetValue(); }

    Ref<Property<TansyBrook::PaintMode>> PaintModeProperty = New<Property<TansyBrook::PaintMode>>();
    PaintEventHandler OnPaintEvent;
    Event<const Ref<PointerEventData>&> OnDoubleClickEvent;
};

} // namespace TansyBrook
