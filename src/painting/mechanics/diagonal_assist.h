#pragma once

#include <span>

#include "defs/painting/core_mechanic_def.h"
#include "painting/mechanics/core_mechanic.h"
#include "painting/surface/paint_context.h"
#include "painting/surface/pixel.h"

namespace TansyBrook {

struct DiagonalAssistCoreMechanicDef : CoreMechanicDef {
    Ref<ICoreMechanic> ResolveController(Container& container) const override;

    bool IsActive = true;
};

/// Where a colour goes on across a corner, it locks the two other cells at that corner for the rest of the drag, so
/// that a finger that strays does not mispaint them. The brush needs no such help.
class DiagonalAssistController final : public CoreMechanicBase {
    void OnInitialize() override;
    void OnReset() override;
    void OnStartDrag();
    void OnPaintEvent(std::span<const int> pixelsId, const Ref<PointerEventData>& event);
    void LockCornersOf(const Pixel& pixel);
    void EndDrag();

    PixelList _lockedPixels;
    bool _allowLock = false;
};

} // namespace TansyBrook
