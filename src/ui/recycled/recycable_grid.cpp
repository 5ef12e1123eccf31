/*
 * Lays items out in lines and keeps elements only for the lines near the viewport. Recalculate
 * turns the count and the cross size into items per line, stretch and content size, on which the
 * later positions and ranges rest. LateUpdate lays out anew when the cross size changes, and
 * redraws after that or when the content moves or the viewport's length changes.
 */
#include "ui/recycled/recycable_grid.h"

#include "runtime/data/json.h"
#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {

DESCRIBE(RecycableGrid, RecycledView) {
    FIELD(Padding);
    FIELD(CellSize);
    FIELD(Spacing);
    FIELD(StretchCells);
    FIELD(ViewportRect);
    FIELD(Axis);
}

void RecycableGrid::OnCreate() {
    // Set before Recalculate, since an override may measure the viewport, as RecycableRoulette
    // does.
    if (!ViewportRect)
        ViewportRect = Node()->Parent();
    Recalculate(_count);
}

void RecycableGrid::Recalculate(int itemsCount) {
    Vector2 pitch = CellSize + Spacing;
    if (!(pitch.x > 0 && pitch.y > 0))
        throw std::logic_error(Node()->Path() + ": the cells of a recycled grid need a size");
    _count = itemsCount;
    _isDirty = true;
    _crossSize = Node()->Size()[CrossAxis()];

    // One spacing is added because the last cell needs none after it: four cells of 100 with gaps
    // of 10 fill 430, and 440 / 110 = 4.
    const float room = _crossSize + Spacing[CrossAxis()];
    // Adding 0.5 rounds to the nearest count, where the cast alone rounds down: at 500, 510 / 110
    // = 4.6 gives 5 stretched cells or 4 plain ones. The minimum of 1 keeps the divisions below
    // valid.
    _itemsPerLine = std::max(SaturatingCast<int>(room / pitch[CrossAxis()] + (StretchCells ? 0.5f : 0)), 1);
    if (StretchCells && _crossSize > 0) {
        // For those 5 cells, (510 / 5 - 10) / 100 = 0.92, and five of 92 with four gaps make 500.
        _stretch = (room / _itemsPerLine - Spacing[CrossAxis()]) / CellSize[CrossAxis()];
        pitch = CalculateItemSize();
    }
    const int lines = (_count + _itemsPerLine - 1) / _itemsPerLine;
    Layout::SetSize(*Node(), Axis, lines * pitch[Axis] + Padding.Total()[Axis]);
    _alignOffset = Padding.Leading();
    _alignOffset[CrossAxis()] += (room - pitch[CrossAxis()] * _itemsPerLine) / 2;
    UnspawnAll();
}

Vector2 RecycableGrid::CalculateItemPosition(int index) const {
    const int line = index / _itemsPerLine;
    Vector2 cell;
    cell[Axis] = line;
    cell[CrossAxis()] = index % _itemsPerLine;
    return (_alignOffset + (cell + 0.5f) * CalculateItemSize()) * Vector2(1, -1);
}

float RecycableGrid::GetContentRectStarPos() const {
    const Rect content = Node()->LocalRect();
    const Vector3 corner(content.x + Padding.Left, content.Max().y - Padding.Top, 0);
    const Vector2 point = ViewportRect->InverseTransformPoint(Node()->TransformPoint(corner));
    const Rect viewport = ViewportRect->LocalRect();
    return Axis == Vertical ? point.y - viewport.Max().y : viewport.x - point.x;
}

void RecycableGrid::Redraw() {
    if (_count <= 0)
        return;
    _isDirty = false;
    const auto [first, last] = RangeToShow();
    ShowRange(first, last, _count);
}

std::pair<int, int> RecycableGrid::RangeToShow() const {
    const float pitch = CalculateItemSize()[Axis];
    // Rounding down matters before the start: -10 / 110 becomes line -1, where a plain cast would
    // give 0.
    const int first = _itemsPerLine * SaturatingCast<int>(std::floor(GetContentRectStarPos() / pitch));
    const int fullLines = SaturatingCast<int>(GetViewportSize() / pitch);
    return {first, first + _itemsPerLine * (fullLines + 2) - 1};
}

void RecycableGrid::Place(SceneObject& item, int index) {
    if (StretchCells || item.SizeDelta() == Vector2(0))
        item.SetSizeDelta(CellSize * _stretch);
    item.SetAnchors({0, 1}, {0, 1});
    item.SetSiblingIndex(index);
    item.SetAnchoredPosition(CalculateItemPosition(index));
}

void RecycableGrid::LateUpdate() {
    // The window can be resized, and a layout group may size the content after the count was given.
    if (std::abs(Node()->Size()[CrossAxis()] - _crossSize) > 0.01f)
        Recalculate(_count);
    // Unlike ||, |= evaluates its right side even when the flag is set, so the remembered size and
    // position stay current.
    _isDirty |= std::exchange(_lastViewportSize, GetViewportSize()) != GetViewportSize();
    _isDirty |= std::exchange(_lastPosition, Node()->Position()) != Node()->Position();
    if (_isDirty)
        Redraw();
}

} // namespace TansyBrook
