/*
 * Arranges children in a line or a grid by writing their anchors, sizes and positions. For each
 * axis a group filters the children, works out their sizes, aligns the block within the padding
 * and hands each child to Place. Measure does the same sums without placing anything, so that a
 * group or fitter can ask for the room needed, though in a line it may add a LayoutElement to a
 * child. Heights rely on widths already being set, since wrapped text and a grid's column count
 * depend on them.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/ui/layout/fitters.h"
#include "runtime/data/json.h"
#include "runtime/types/describe.h"

namespace Engine {

DESCRIBE_ENUM(LayoutAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

DESCRIBE(LayoutGroup, Component) {
    ACCESSOR(Padding);
    ACCESSOR(Alignment);
}

DESCRIBE(LinearLayoutGroup, LayoutGroup) {
    ABSTRACT();
    ACCESSOR(Spacing);
    ACCESSOR(Reverse);
    ACCESSOR(ControlWidth);
    ACCESSOR(ControlHeight);
    ACCESSOR(ExpandWidth);
    ACCESSOR(ExpandHeight);
}

DESCRIBE(HorizontalLayoutGroup, LinearLayoutGroup) {}
DESCRIBE(VerticalLayoutGroup, LinearLayoutGroup) {}

DESCRIBE(GridLayoutGroup, LayoutGroup) {
    ACCESSOR(CellSize);
    ACCESSOR(Spacing);
    ACCESSOR(Columns);
    ACCESSOR(Rows);
}

std::vector<Ref<SceneObject>> LayoutGroup::Members() const {
    std::vector<Ref<SceneObject>> members = Node()->Children();
    // A disabled LayoutElement cannot exclude its child, whatever its IgnoreLayout says.
    std::erase_if(members, [](const Ref<SceneObject>& child) {
        const auto element = child->GetComponent<LayoutElement>();
        return !child->Active() || child->IsDoomed() || (element && element->Enabled() && element->IgnoreLayout());
    });
    return members;
}

float LayoutGroup::AlignedStart(LayoutAxis axis, float size) const {
    const int alignment = static_cast<int>(_alignment);
    // The enum is read as a 3 by 3 table, so its order matters. Right is 5: 5 % 3 = 2 gives a
    // share of 1 across, 5 / 3 = 1 gives 0.5 down. With 300 inside and a size of 100, the child
    // starts 200 after the left padding.
    const float share = (axis == Horizontal ? alignment % 3 : alignment / 3) * 0.5f;
    return _padding.Leading()[axis] + (InnerSize(axis) - size) * share;
}

void LayoutGroup::Place(SceneObject& child, LayoutAxis axis, float start, float size, bool stretches) {
    if (!stretches) {
        Vector2 min = child.AnchorMin();
        Vector2 max = child.AnchorMax();
        // Pins the child to the parent's left or top edge; y grows upwards, so the top is 1.
        min[axis] = max[axis] = axis == Horizontal ? 0 : 1;
        child.SetAnchors(min, max);
    }
    // Must follow the anchors, because the size delta is worked out from them.
    Layout::SetSize(child, axis, size);

    const float room = Node()->Size()[axis];
    const float pivot = child.Pivot()[axis];
    // Turns a distance from the top into one from the bottom: with a room of 200, a start of 10
    // and a size of 50, the low edge is at 140.
    const float lowEdge = axis == Horizontal ? start : room - start - size;
    Vector2 position = child.AnchoredPosition();
    // The anchored position runs from the anchor point to the pivot. Continuing with both anchors
    // at 1 and a pivot of 0.5, it is 140 + 25 - 200 = -35.
    position[axis] = lowEdge + size * pivot - room * glm::mix(child.AnchorMin()[axis], child.AnchorMax()[axis], pivot);
    child.SetAnchoredPosition(position);
}

void LayoutGroup::LateUpdate() {
    const std::vector<Ref<SceneObject>>& children = Node()->Children();
    bool changed = false;
    _childSizes.resize(children.size());
    // The |= does not short-circuit, so the remembered size of each child is refreshed even after
    // a difference is found.
    for (size_t index = 0; index < children.size(); ++index)
        changed |= std::exchange(_childSizes[index], children[index]->Size()) != children[index]->Size();
    if (changed)
        MarkDirty();
}

LinearLayoutGroup::Slot LinearLayoutGroup::SlotOf(const Ref<SceneObject>& child, LayoutAxis axis) const {
    const auto fixed = [&](float size) { return Slot{child, {size, size, 0}}; };
    // Stretched anchors count only across the line; along it, Place pins the child like the
    // others.
    const bool stretches = axis != _direction && child->AnchorMin()[axis] != child->AnchorMax()[axis];
    const auto element = child->GetComponent<LayoutElement>();
    const bool yields =
        stretches || _control[axis] || _expand[axis] || (element && element->Enabled() && element->YieldsSize(axis));
    if (!yields) {
        const auto fitter = child->GetComponent<ContentSizeFitter>();
        // The child's own fitter runs only after this group has placed it, so its current size may
        // be out of date; the fitter is asked for the coming size instead.
        const float size = fitter && fitter->IsRunning() ? fitter->FittedSize(axis) : child->Size()[axis];
        // A size of 0 counts as having none, and the child is then asked what it wants.
        if (size != 0)
            return fixed(size);
    }

    const LayoutSizes asked = Layout::Measure(*child, axis);
    const bool expands = stretches || _expand[axis];
    if (!asked.HasOpinion() && !expands)
        return fixed(child->Size()[axis]);
    if (!yields) {
        // From now on the child has a size, so it must be remembered that this is not its own.
        const auto marker = child->GetOrAddComponent<LayoutElement>();
        (axis == Horizontal ? marker->AutoWidth : marker->AutoHeight) = true;
    }
    // Missing opinions of -1 become 0 so that they do not distort the sums. A stretched or
    // expanding child gets a flexible share of at least 1.
    return {
        child,
        {std::max(asked.Min, 0.0f), std::max(asked.Preferred, 0.0f), std::max(asked.Flexible, expands ? 1.0f : 0.0f)},
        stretches};
}

std::vector<LinearLayoutGroup::Slot> LinearLayoutGroup::Slots(LayoutAxis axis) const {
    std::vector<Slot> slots;
    for (const Ref<SceneObject>& child : Members())
        slots.push_back(SlotOf(child, axis));
    if (_reverse)
        std::ranges::reverse(slots);
    return slots;
}

LayoutSizes LinearLayoutGroup::Total(const std::vector<Slot>& slots, LayoutAxis axis) const {
    // Sizes add up along the line, while across it the largest decides: widths of 100 and 60 with
    // a spacing of 10 make 170 in a row but 100 in a column.
    const auto combine = [&](float a, float b) { return axis == _direction ? a + b : std::max(a, b); };
    LayoutSizes total{0, 0, 0};
    for (const Slot& slot : slots) {
        total = {combine(total.Min, slot.Sizes.Min), combine(total.Preferred, slot.Sizes.Preferred),
                 combine(total.Flexible, slot.Sizes.Flexible)};
    }
    // Without the test for empty, the unsigned size() - 1 would wrap round to a huge number.
    const float gaps = axis == _direction && !slots.empty() ? _spacing * (slots.size() - 1) : 0;
    return {total.Min + gaps, total.Preferred + gaps, total.Flexible};
}

LayoutSizes LinearLayoutGroup::Measure(LayoutAxis axis) const {
    const LayoutSizes total = Total(Slots(axis), axis);
    const float padding = Padding().Total()[axis];
    return {total.Min + padding, total.Preferred + padding, total.Flexible};
}

void LinearLayoutGroup::Arrange(LayoutAxis axis) {
    const std::vector<Slot> slots = Slots(axis);
    const float room = InnerSize(axis);
    if (axis != _direction) {
        for (const auto& [child, sizes, stretches] : slots) {
            // A flexible child fills the room, another gets its preferred size as far as that
            // fits. The minimum comes last, so it wins even when the child then overflows.
            const float size = std::max(sizes.Flexible > 0 ? room : std::min(room, sizes.Preferred), sizes.Min);
            Place(*child, axis, AlignedStart(axis, size), size, stretches);
        }
        return;
    }

    const LayoutSizes total = Total(slots, axis);
    // Places the room between the two totals: with a minimum of 100, a preferred 300 and a room of
    // 200 it is 0.5, and each child goes half of its own way from minimum to preferred.
    const float growth = InverseLerp(total.Min, total.Preferred, room);
    const float surplus = total.Flexible > 0 ? std::max(room - total.Preferred, 0.0f) : 0;
    float start = AlignedStart(axis, Lerp(total.Min, total.Preferred, growth) + surplus);
    for (const Slot& slot : slots) {
        // With 200 left over and flexible shares of 1 and 3, the children gain 50 and 150.
        const float extra = surplus > 0 ? surplus * slot.Sizes.Flexible / total.Flexible : 0;
        const float size = Lerp(slot.Sizes.Min, slot.Sizes.Preferred, growth) + extra;
        Place(*slot.Child, axis, start, size);
        start += size + _spacing;
    }
}

Vector2Int GridLayoutGroup::CellCounts(int children) const {
    // The last cell needs no gap after it, so one spacing is added to the room: cells of 100 with
    // gaps of 10 in 320 give 330 / 110 = 3 columns. The small addend absorbs rounding errors, and
    // the lower bound of 1 prevents division by zero.
    const float fitting = (InnerSize(Horizontal) + _spacing.x + 0.001f) / std::max(_cellSize.x + _spacing.x, 1.0f);
    const int perLine = FillsColumns() ? _rows : _columns > 0 ? _columns : std::max(static_cast<int>(fitting), 1);
    // The number of lines is rounded up: 7 children at 2 per line take 4 lines. When filling
    // columns the pair is swapped, giving 4 columns and 2 rows.
    const Vector2Int counts(std::min(perLine, children), (children + perLine - 1) / perLine);
    return FillsColumns() ? Vector2Int(counts.y, counts.x) : counts;
}

float GridLayoutGroup::Extent(LayoutAxis axis, int cells) const {
    // The inner maximum keeps zero cells from yielding a negative gap.
    return cells * _cellSize[axis] + std::max(cells - 1, 0) * _spacing[axis];
}

LayoutSizes GridLayoutGroup::Measure(LayoutAxis axis) const {
    const int children = static_cast<int>(Members().size());
    const float padding = Padding().Total()[axis];
    // The column count still depends on the width being asked for, so the answer ranges from one
    // column to all children in one row.
    if (axis == Horizontal && _columns <= 0 && _rows <= 0)
        return {padding + Extent(axis, 1), padding + Extent(axis, children), 0};
    const float size = padding + Extent(axis, CellCounts(children)[axis]);
    return {size, size, 0};
}

void GridLayoutGroup::Arrange(LayoutAxis axis) {
    const std::vector<Ref<SceneObject>> members = Members();
    const Vector2Int counts = CellCounts(static_cast<int>(members.size()));
    const LayoutAxis along = FillsColumns() ? Vertical : Horizontal;
    const float start = AlignedStart(axis, Extent(axis, counts[axis]));
    for (int index = 0; index < std::ssize(members); ++index) {
        // The remainder gives the place within a line, the quotient the line itself. With 3
        // columns, index 4 lands in column 1 and row 1, counted from 0.
        const int cell = axis == along ? index % counts[along] : index / counts[along];
        Place(*members[index], axis, start + cell * (_cellSize + _spacing)[axis], _cellSize[axis]);
    }
}

} // namespace Engine
