#pragma once

#include <optional>

#include "painting/surface/paint_context.h"
#include "painting/surface/pixel.h"

namespace Engine {
class RenderTexture;
}

namespace TansyBrook {

/// A picture that can give way to an animation of itself.
class IImage : public virtual Object {
public:
    /// Hides the still picture while an animation is shown.
    virtual void SetAnimationEnabled(bool enabled) = 0;
    virtual void Unpack() {}
};

/// A picture that is painted cell by cell. Its events are raised inside the operation that causes them, and their lists
/// last only for the call.
class IDrawable : public virtual Object {
public:
    /// Goes up with every change that is worth saving.
    virtual int StateHash() const = 0;
    bool CheckStateChanged(int hash) const { return hash != StateHash(); }

    virtual int NumPaintedFragments() const = 0;
    virtual int TotalNumFragments() const = 0;
    bool IsFinished() const { return NumPaintedFragments() >= TotalNumFragments(); }

    /// None for an empty cell; throws std::out_of_range for an id outside the picture.
    virtual Ref<Pixel> GetFragment(int id) const = 0;

    /// True when the cell was painted or got a new mistake mark. With mispaints off any colour, or none, paints it.
    virtual bool Paint(const Ref<Pixel>& pixel, bool mispaintEnabled, bool raiseEvent, PaintContext context,
                       std::optional<Color> color, bool immediate = false) = 0;
    bool Paint(int id, bool mispaintEnabled, bool raiseEvent, PaintContext context, std::optional<Color> color,
               bool immediate = false) {
        const Ref<Pixel> pixel = GetFragment(id);
        return pixel && Paint(pixel, mispaintEnabled, raiseEvent, context, color, immediate);
    }
    /// Clears every cell and mark. Cells remember the step in which they were first painted.
    virtual void Unpaint() = 0;
    /// Shows the finished picture, without counting the cells or raising events.
    virtual void PaintAll() = 0;

    /// Draws the picture as it stands, on white; by default at a texel a cell.
    virtual Ref<RenderTexture> GetSnapshot(Ref<RenderTexture> destination = nullptr) = 0;

    Event<const PixelList&, PaintContext> OnFragmentPainted;
    /// Unpainted cells that got a mistake mark.
    Event<const PixelList&, PaintContext> OnFragmentMispaint;
    /// Painted cells that were touched again, and with which colour.
    Event<const PixelList&, PaintContext, Color> OnFragmentPaintedOnAlreadyPainted;
};

} // namespace TansyBrook
