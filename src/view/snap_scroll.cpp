/*
 * Brings scroll views to rest on an item. SnapScroll keeps its pages at steps of Size; each update
 * picks the page nearest to the content's position, scales the pages around it and, with no drag
 * and little speed, eases the content towards it. MagneticScroll pulls in the same way, but
 * measures its children from the viewport's middle. ScrollSnapper makes a single glide to a given
 * item. SnapScroll's page list is filled by the first call of View(), so the methods that edit it
 * go through that first.
 */
#include "view/snap_scroll.h"

#include <fmt/format.h>

#include "core/logging/log.h"
#include "core/scene/scene_object_utils.h"
#include "engine/animation/tweens.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/layout/layout_group.h"
#include "runtime/text/format.h"
#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {
namespace {

/// The share of the remaining way that one frame covers, whatever the frame's length.
float StepShare(float speed) {
    constexpr float FixedStep = 0.02f;
    // A speed of 10 gives 0.2 and so a share of 0.104, a speed of 25 gives 0.5, and 50 or more
    // covers the whole way in one frame.
    return glm::smoothstep(0.0f, 1.0f, speed * FixedStep);
}

} // namespace

DESCRIBE(SnapScroll, Component) {
    FIELD(Size);
    FIELD(SnapSpeed);
    FIELD(ScaleDistance);
    FIELD(MinScale);
    FIELD(MaxScale);
    FIELD(ScaleSpeed);
    FIELD(ScrollVelocityThreshold);
}

// Size must be positive because Update divides by it to find the nearest page.
void SnapScroll::Validate() const {
    if (Size <= 0 || !Node()->GetComponent<ScrollRect>())
        throw std::logic_error("A SnapScroll needs a positive Size and a ScrollRect beside it");
}

ScrollRect& SnapScroll::View() {
    if (!_view) {
        // Set before the loop, because Add calls View() again. The loop runs over a copy, since
        // Insert reparents each child.
        _view = Node()->GetComponent<ScrollRect>();
        for (const Ref<SceneObject>& child : std::vector(_view->Content->Children()))
            Add(child);
    }
    return *_view;
}

void SnapScroll::SetCurrentIndex(std::optional<int> index) {
    if (std::exchange(_currentIndex, index) != index)
        OnCurrentIndexChanged.Raise();
}

void SnapScroll::Insert(int index, const Ref<SceneObject>& item) {
    const Ref<SceneObject> content = View().Content;
    if (index < 0 || index > std::ssize(_items))
        throw std::out_of_range(fmt::format("Cannot insert page {} into a strip of {}", index, _items.size()));
    item->SetParent(content);
    item->SetLocalScale(Vector3(1));
    TransformUtils::ResetPlacement(*item);
    _items.emplace(_items.begin() + index, item);
    LayOut();
}

void SnapScroll::Add(const Ref<SceneObject>& item) {
    // Collects the existing children before the size is read: with three of them, the first added
    // page gets index 3, not 0.
    View();
    Insert(static_cast<int>(_items.size()), item);
}

void SnapScroll::Remove(int index) {
    View();
    CheckedAt(_items, index)->Destroy();
    _items.erase(_items.begin() + index);
    LayOut();
}

void SnapScroll::Clear() {
    TransformUtils::DestroyChildren(*View().Content);
    _items.clear();
    SetCurrentIndex(std::nullopt);
}

void SnapScroll::LayOut() const {
    for (size_t index = 0; index < _items.size(); ++index)
        _items[index]->SetLocalPosition({Size * static_cast<float>(index), 0, 0});
}

void SnapScroll::OnBeginDrag(const Ref<PointerEventData>&) {
    _isDragging = true;
    View().Inertia = true;
}

void SnapScroll::Update() {
    ScrollRect& view = View();
    const float x = view.Content->LocalPosition().x;
    // Page i lies at Size * i, so content at -650 with a Size of 300 gives 2.17, which is page 2.
    const int nearest = RoundToInt(-x / Size);
    SetCurrentIndex(nearest < 0 ? 0 : std::min(nearest, static_cast<int>(_items.size()) - 1));
    ScalePages(x);
    if (_isDragging)
        return;
    const bool isSlow = std::abs(view.Velocity.x) < ScrollVelocityThreshold;
    // Inertia ends at low speed or at either end of the strip; the next drag turns it on again.
    if (isSlow || x >= 0 || x <= -Size * static_cast<float>(_items.size()))
        view.Inertia = false;
    if (const int index = _currentIndex.value_or(-1); isSlow && index >= 0 && index < std::ssize(_items))
        view.Content->SetLocalPosition({glm::mix(x, -_items[index]->LocalPosition().x, StepShare(SnapSpeed)), 0, 0});
}

void SnapScroll::ScalePages(float contentX) const {
    constexpr int Reach = 2;
    const int current = _currentIndex.value_or(0);
    for (int index = std::max(0, current - Reach); index <= current + Reach && index < std::ssize(_items); ++index) {
        SceneObject& page = *_items[index];
        const float distance = std::abs(contentX + page.LocalPosition().x);
        // With a ScaleDistance of 150 and limits of 0.5 and 1, a page 200 away aims at 0.75 and
        // one 600 away at 0.5. A distance of 0 takes MaxScale instead of dividing.
        const float target = std::max(distance > 0 ? std::min(ScaleDistance / distance, MaxScale) : MaxScale, MinScale);
        page.SetLocalScale({glm::mix(Vector2(page.LocalScale()), Vector2(target), StepShare(ScaleSpeed)), 1});
    }
}

DESCRIBE(MagneticScroll, Component) {
    FIELD(SnapSpeed);
    FIELD(ScrollVelocityThreshold);
}

void MagneticScroll::LateUpdate() {
    const Ref<ScrollRect> view = Node()->GetComponentInParent<ScrollRect>();
    // 1 or 0 per axis, so distance and pull ignore an axis that the view does not scroll.
    const Vector2 axes(view->Horizontal, view->Vertical);
    const Vector2 middle =
        Node()->InverseTransformPoint(view->Viewport->TransformPoint({view->Viewport->LocalRect().Center(), 0}));
    const auto wayToMiddle = [&](const Ref<SceneObject>& child) {
        return (middle - Vector2(child->LocalPosition())) * axes;
    };

    Layout::Flush();
    std::vector<Ref<SceneObject>> items = Node()->Children();
    std::erase_if(items, [](const Ref<SceneObject>& child) { return !child->Active() || child->IsDoomed(); });
    const auto nearest =
        std::ranges::min_element(items, {}, [&](auto& child) { return glm::length(wayToMiddle(child)); });
    if (nearest == items.end())
        return;
    if (!view->IsDragging() && glm::length(view->Velocity) < ScrollVelocityThreshold) {
        view->Velocity = {};
        Node()->SetAnchoredPosition(Node()->AnchoredPosition() + wayToMiddle(*nearest) * StepShare(SnapSpeed));
    }
    // Counts the filtered list: behind an inactive first child, the second one has index 0.
    const int index = static_cast<int>(nearest - items.begin());
    // Both are compared, as an insertion shifts the index of the same item and a replacement puts
    // another item at the same index.
    if (index == _nearestIndex && _nearest == *nearest)
        return;
    _nearest = *nearest;
    _nearestIndex = index;
    NearestItemChanged.Raise(index);
}

void ScrollSnapper::ScrollTo(ScrollRect& view, Vector2 itemPosition, float elementWidth) {
    constexpr float GlideSeconds = 0.5f;
    constexpr float ItemsAtAnEnd = 3;
    const Ref<SceneObject> content = view.Content;
    const Vector3 position = content->LocalPosition();
    Log::Trace(Format("targetItemPosition: [ {0} ], contentPosition: [ {1} ], targetPosition: [ {2} ]", itemPosition.x,
                      position.x, -itemPosition.x));
    view.StopMovement();
    const float width = content->SizeDelta().x;
    if (width <= content->GetComponentInParent<Canvas>()->ReferenceResolution().x)
        return;
    const float spacing = content->GetComponent<HorizontalLayoutGroup>()->Spacing();
    // Items near an end do not move the content: with a width of 3000, a spacing of 20 and
    // elements of 200, the limit is 1500 - 3 * 240 = 780, so an item at 400 glides the content to
    // -400 and one at 900 leaves it.
    if (std::abs(itemPosition.x) < std::abs(width / 2 - ItemsAtAnEnd * (2 * spacing + elementWidth)))
        Tweens::MoveLocal(content, {-itemPosition.x, position.y, position.z}, GlideSeconds);
}

} // namespace TansyBrook
