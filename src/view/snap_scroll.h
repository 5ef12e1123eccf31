#pragma once

#include <optional>
#include <vector>

#include "engine/ui/controls/scroll_rect.h"

namespace TansyBrook {

/// A horizontal strip of equally wide pages, beside a scroll view. When the view has slowed down it glides until the
/// nearest page is at the origin; pages shrink with their distance from there. The content's children are its first
/// pages.
class SnapScroll final : public Component, public IBeginDragHandler, public IEndDragHandler {
public:
    /// None until the first update and after a clear; -1 while there are no pages.
    std::optional<int> CurrentIndex() const { return _currentIndex; }
    void SetCurrentIndex(std::optional<int> index);

    void Insert(int index, const Ref<SceneObject>& item);
    void Add(const Ref<SceneObject>& item);
    /// Destroys the page.
    void Remove(int index);
    /// Destroys all the content's children.
    void Clear();

    void OnBeginDrag(const Ref<PointerEventData>& event) override;
    void OnEndDrag(const Ref<PointerEventData>&) override { _isDragging = false; }
    void Validate() const override;

    Event<> OnCurrentIndexChanged;

    /// From one page to the next.
    float Size = 400;
    float SnapSpeed = 8;
    /// A page at this distance has scale one.
    float ScaleDistance = 250;
    float MinScale = 0.5f;
    float MaxScale = 1;
    float ScaleSpeed = 10;
    float ScrollVelocityThreshold = 400;

private:
    /// Registers the pages of the template on first use, which may come before OnCreate.
    ScrollRect& View();
    void OnCreate() override { View(); }
    void Update() override;
    void LayOut() const;
    void ScalePages(float contentX) const;

    Weak<ScrollRect> _view;
    std::vector<Weak<SceneObject>> _items;
    std::optional<int> _currentIndex;
    bool _isDragging = false;
};

/// On the content of a scroll view: pulls the child that is nearest to the viewport's middle onto it, once the view has
/// slowed down. Pad the content so that its first and last child can get there.
class MagneticScroll final : public Component {
public:
    /// With the child's position among the active ones.
    Event<int> NearestItemChanged;

    float SnapSpeed = 8;
    float ScrollVelocityThreshold = 400;

private:
    void LateUpdate() override;

    Weak<SceneObject> _nearest;
    int _nearestIndex = -1;
};

namespace ScrollSnapper {

/// Glides a wide, centred row of items so that the one at this position comes to the middle, unless it is within
/// three items of an end.
void ScrollTo(ScrollRect& view, Vector2 itemPosition, float elementWidth);

} // namespace ScrollSnapper
} // namespace TansyBrook
