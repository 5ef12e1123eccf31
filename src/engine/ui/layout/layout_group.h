#pragma once

#include <vector>

#include "engine/ui/layout/insets.h"
#include "engine/ui/layout/layout_component.h"

namespace Engine {

enum class LayoutAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Places the active children of its object.
class LayoutGroup : public LayoutController {
public:
    Insets Padding() const { return _padding; }
    void SetPadding(Insets padding) { Change(_padding, padding); }
    /// Where the children go when there is room to spare.
    LayoutAlignment Alignment() const { return _alignment; }
    void SetAlignment(LayoutAlignment alignment) { Change(_alignment, alignment); }

    virtual LayoutSizes Measure(LayoutAxis axis) const = 0;

protected:
    std::vector<Ref<SceneObject>> Members() const;
    float InnerSize(LayoutAxis axis) const { return Node()->Size()[axis] - _padding.Total()[axis]; }
    /// Where something of this size begins when it is aligned, measured from the left or from the top.
    float AlignedStart(LayoutAxis axis, float size) const;
    /// `start` is measured from the left or from the top. A child that `stretches` keeps its anchors.
    void Place(SceneObject& child, LayoutAxis axis, float start, float size, bool stretches = false);

private:
    void OnChildrenChanged() override { MarkDirty(); }
    /// Nothing announces that a child was resized by code or by a clip, so the group looks.
    void LateUpdate() override;

    Insets _padding;
    LayoutAlignment _alignment = LayoutAlignment::Center;
    std::vector<Vector2> _childSizes;
};

/// Children in one line. A child keeps the size it has; it gets the size it asks for when it has none, when its
/// LayoutElement has an opinion, or when the group controls that size. Anchors stretched across the line fill it.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { Change(_spacing, spacing); }
    bool Reverse() const { return _reverse; }
    void SetReverse(bool reverse) { Change(_reverse, reverse); }
    /// Every child gets the size it asks for.
    bool ControlWidth() const { return _control[Horizontal]; }
    void SetControlWidth(bool control) { Change(_control[Horizontal], control); }
    bool ControlHeight() const { return _control[Vertical]; }
    void SetControlHeight(bool control) { Change(_control[Vertical], control); }
    /// The same, and the children share the room that is left over.
    bool ExpandWidth() const { return _expand[Horizontal]; }
    void SetExpandWidth(bool expand) { Change(_expand[Horizontal], expand); }
    bool ExpandHeight() const { return _expand[Vertical]; }
    void SetExpandHeight(bool expand) { Change(_expand[Vertical], expand); }

    LayoutSizes Measure(LayoutAxis axis) const override;
    void Arrange(LayoutAxis axis) override;

protected:
    explicit LinearLayoutGroup(LayoutAxis direction) : _direction(direction) {}

private:
    struct Slot {
        Ref<SceneObject> Child;
        LayoutSizes Sizes;
        bool Stretches = false;
    };

    Slot SlotOf(const Ref<SceneObject>& child, LayoutAxis axis) const;
    std::vector<Slot> Slots(LayoutAxis axis) const;
    LayoutSizes Total(const std::vector<Slot>& slots, LayoutAxis axis) const;

    LayoutAxis _direction;
    float _spacing = 0;
    bool _reverse = false;
    bool _control[2] = {};
    bool _expand[2] = {};
};

/// A row, from left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Horizontal) {}
};

/// A column, from top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Vertical) {}
};

/// Children in cells of one size, row by row; with `Rows` set, column by column.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { Change(_cellSize, size); }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { Change(_spacing, spacing); }
    /// With neither set there are as many columns as fit.
    int Columns() const { return _columns; }
    void SetColumns(int count) { Change(_columns, count); }
    int Rows() const { return _rows; }
    void SetRows(int count) { Change(_rows, count); }

    LayoutSizes Measure(LayoutAxis axis) const override;
    void Arrange(LayoutAxis axis) override;

private:
    bool FillsColumns() const { return _rows > 0 && _columns <= 0; }
    /// The columns and rows that this many children take.
    Vector2Int CellCounts(int children) const;
    float Extent(LayoutAxis axis, int cells) const;

    Vector2 _cellSize{100};
    Vector2 _spacing{0};
    int _columns = 0;
    int _rows = 0;
};

} // namespace Engine
