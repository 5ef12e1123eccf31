#pragma once

#include "engine/ui/layout/layout.h"
#include "ui/recycled/recycled_view.h"

namespace TansyBrook {

using RecycableListAxis = LayoutAxis;

/// A recycled row or column of elements as long as their template. An element's pivot is put a whole number of steps
/// from the content's, so give both the pivot of the edge where the list starts.
class RecycableList : public RecycledView {
public:
    /// Sizes the content and returns every element; the next late update fills the window.
    void Init(int count);

    float GetItemSize();
    /// The length that is kept filled.
    float GetViewportSize() const { return ViewportRect->Size()[Axis] + StartOffset + EndOffset; }
    /// How far along the content that length begins.
    float GetContentRectSize() const;
    Vector3 CalculateItemPosition(int index);

    /// By default the content's parent.
    Weak<SceneObject> ViewportRect;
    /// By default its own object.
    Weak<SceneObject> ContentRect;
    int Space = 0;
    RecycableListAxis Axis = Vertical;
    /// Lengths before and after the viewport that are filled too.
    float StartOffset = 0;
    float EndOffset = 0;

private:
    Ref<SceneObject> PoolParent() const override { return ContentRect; }
    void Place(SceneObject& item, int index) override { item.SetLocalPosition(CalculateItemPosition(index)); }
    void Setup() override;
    void LateUpdate() override;

    std::optional<float> _itemSize;
    int _count = 0;
};

/// Fills the list on its object with a hundred entries, for trying out a template.
class RecycableListTest : public Component {
public:
    void Test() { Node()->GetComponent<RecycableList>()->Init(100); }
};

} // namespace TansyBrook
