#pragma once

#include "engine/ui/layout/insets.h"
#include "engine/ui/layout/layout.h"
#include "ui/recycled/recycled_view.h"

namespace TansyBrook {

/// A recycled grid, on the content of a scroll view. It keeps two more lines than fit whole into the viewport.
class RecycableGrid : public RecycledView {
public:
    /// Lays out for this many items and returns every element; the next late update fills the window.
    virtual void Recalculate(int itemsCount);
    /// Brings the elements in line with the scroll position now.
    virtual void Redraw();
    int Count() const { return _count; }

    float GetViewportSize() const { return ViewportRect->Size()[Axis]; }
    /// How far the first line has scrolled past the viewport's start.
    float GetContentRectStarPos() const;
    /// A cell with its spacing.
    Vector2 CalculateItemSize() const { return CellSize * _stretch + Spacing; }
    /// The middle of that room, measured from the content's upper left corner.
    Vector2 CalculateItemPosition(int index) const;

    Insets Padding;
    Vector2 CellSize{100};
    Vector2 Spacing;
    /// Grows or shrinks the cells, keeping their shape, so that the nearest whole number of them fills a line.
    bool StretchCells = false;
    /// By default its object's parent.
    Weak<SceneObject> ViewportRect;
    /// The direction it scrolls in.
    LayoutAxis Axis = Vertical;

protected:
    /// The first and the last index that need an element; either may lie outside the collection.
    virtual std::pair<int, int> RangeToShow() const;
    void MarkDirty() { _isDirty = true; }
    void LateUpdate() override;

private:
    LayoutAxis CrossAxis() const { return Axis == Vertical ? Horizontal : Vertical; }
    void Place(SceneObject& item, int index) override;
    void OnCreate() override;

    int _count = 0;
    int _itemsPerLine = 1;
    float _stretch = 1;
    Vector2 _alignOffset;
    /// The size across the lines that the layout was made for.
    float _crossSize = 0;
    Vector3 _lastPosition;
    float _lastViewportSize = 0;
    bool _isDirty = true;
};

} // namespace TansyBrook
