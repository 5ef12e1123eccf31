#pragma once

#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_element.h"

namespace Engine {

/// A component whose presence and settings bear on the layout.
class LayoutComponent : public Component {
protected:
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }
    void OnParentChanged() override { MarkDirty(); }

    void MarkDirty() const { Layout::MarkDirty(*Node()); }
    template <class T>
    void Change(T& setting, const T& value) {
        if (std::exchange(setting, value) != value && IsRunning())
            MarkDirty();
    }
};

/// Sets the size of its own object, or the places of its children. All widths are settled before any height.
class LayoutController : public LayoutComponent {
public:
    virtual void Arrange(LayoutAxis axis) = 0;

protected:
    void OnRectChanged() override { MarkDirty(); }
};

/// Tells the layout how much room its object wants, overruling the object's other components.
class LayoutElement : public LayoutComponent, public ILayoutElement {
public:
    float MinWidth() override { return _width.Min; }
    void SetMinWidth(float size) { Change(_width.Min, size); }
    float MinHeight() override { return _height.Min; }
    void SetMinHeight(float size) { Change(_height.Min, size); }
    float PreferredWidth() override { return _width.Preferred; }
    void SetPreferredWidth(float size) { Change(_width.Preferred, size); }
    float PreferredHeight() override { return _height.Preferred; }
    void SetPreferredHeight(float size) { Change(_height.Preferred, size); }
    float FlexibleWidth() override { return _width.Flexible; }
    void SetFlexibleWidth(float share) { Change(_width.Flexible, share); }
    float FlexibleHeight() override { return _height.Flexible; }
    void SetFlexibleHeight(float share) { Change(_height.Flexible, share); }
    int LayoutPriority() const override { return 2; }

    /// The group around the object leaves it alone.
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { Change(_ignoreLayout, ignore); }
    /// Whether the group around the object sets its size, rather than only its place.
    bool YieldsSize(LayoutAxis axis) const;

    /// Yield that size even with no opinion here. A group sets these on a child that came without a size.
    bool AutoWidth = false;
    bool AutoHeight = false;

private:
    LayoutSizes _width;
    LayoutSizes _height;
    bool _ignoreLayout = false;
};

} // namespace Engine
