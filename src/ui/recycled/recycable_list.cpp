/*
 * Keeps elements only for the part of a list near the viewport. Init sizes the content from the
 * length of one pooled copy. LateUpdate then turns the scroll distance into the first and last
 * index to show.
 */
#include "ui/recycled/recycable_list.h"

#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {

DESCRIBE(RecycableList, RecycledView) {
    FIELD(ViewportRect);
    FIELD(ContentRect);
    FIELD(Space);
    FIELD(Axis);
    FIELD(StartOffset);
    FIELD(EndOffset);
}

DESCRIBE(RecycableListTest, Component) {
    COMMAND(Test);
}

void RecycableList::Setup() {
    // ContentRect comes first, because the default viewport is its parent.
    if (!ContentRect)
        ContentRect = Node();
    if (!ViewportRect)
        ViewportRect = ContentRect->Parent();
}

void RecycableList::Init(int count) {
    const float step = GetItemSize() + Space;
    if (step <= 0)
        throw std::logic_error(Node()->Path() + ": the items of a recycled list need a length");
    _count = count;
    // No gap follows the last item: five of 100 with Space 10 take 540. An empty list would come
    // to -10, hence the minimum of 0.
    Layout::SetSize(*ContentRect, Axis, std::max(step * count - Space, 0.0f));
    UnspawnAll();
}

float RecycableList::GetItemSize() {
    if (!_itemSize)
        _itemSize = Pool().Peek()->Size()[Axis];
    return *_itemSize;
}

float RecycableList::GetContentRectSize() const {
    const Rect rect = ContentRect->LocalRect();
    const Vector2 position = ContentRect->AnchoredPosition();
    return (Axis == Vertical ? rect.Max().y + position.y : -(rect.x + position.x)) - StartOffset;
}

Vector3 RecycableList::CalculateItemPosition(int index) {
    const float distance = (GetItemSize() + Space) * index;
    return Axis == Vertical ? Vector3(0, -distance, 0) : Vector3(distance, 0, 0);
}

void RecycableList::LateUpdate() {
    if (_count <= 0)
        return;
    const float step = GetItemSize() + Space;
    // At a distance of 250, with a step of 110 and a length of 500, items 2 to 7 are shown;
    // rounding the length up covers an item cut off at each end.
    const int first = SaturatingCast<int>(std::floor(GetContentRectSize() / step));
    ShowRange(first, first + SaturatingCast<int>(std::ceil(GetViewportSize() / step)), _count);
}

} // namespace TansyBrook
