/*
 * Collects the nodes whose layout is out of date and arranges them together when the frame's
 * layout phase calls Flush. Marking a node queues the top of its chain of nested groups, and a
 * flush walks down from there, first for widths, then for heights. Measure and SetSize serve the
 * groups and fitters during that walk. The queue and the root being arranged are shared through
 * GameLocal.
 */
#include "engine/ui/layout/layout.h"

#include <algorithm>
#include <climits>
#include <unordered_set>

#include "engine/game.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"
#include "runtime/objects/game_local.h"
#include "runtime/types/describe.h"

namespace Engine {

DESCRIBE_ENUM(LayoutAxis, Horizontal, Vertical);

void LayoutSystem::Setup() {
    Game::Current().LayoutPhase.Subscribe(this, [] { Layout::Flush(); });
    LayoutElementChanged().Subscribe(this, [](const Ref<SceneObject>& node) { Layout::MarkDirty(*node); });
}

namespace Layout {
namespace {

/// Layouts that keep disturbing each other go on in the next frame instead of hanging this one.
constexpr int MaxPasses = 16;

// Weak references, since a queued node may be gone before the flush.
struct LayoutState {
    std::vector<Weak<SceneObject>> Dirty;
    Weak<SceneObject> BeingArranged;
};

template <class T>
Ref<T> Running(const SceneObject& node) {
    for (const Ref<Component>& component : node.Components()) {
        if (component->IsRunning() && component.Is<T>())
            return component.As<T>();
    }
    return nullptr;
}

/// The outermost node whose layout can depend on this one.
SceneObject& RootOf(SceneObject& node) {
    // Only an unbroken chain of running groups counts, because Arrange descends through nothing
    // else.
    return node.Parent() && Running<LayoutGroup>(*node.Parent()) ? RootOf(*node.Parent()) : node;
}

int DepthOf(const SceneObject& node) {
    return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0;
}

void Arrange(SceneObject& node, LayoutAxis axis) {
    // Fitters go before the group, which divides up the size they give this node.
    for (const Ref<LayoutController>& fitter : node.GetComponents<LayoutController>()) {
        if (fitter->IsRunning() && !fitter.Is<LayoutGroup>())
            fitter->Arrange(axis);
    }
    if (const Ref<LayoutGroup> group = Running<LayoutGroup>(node)) {
        group->Arrange(axis);
        for (const Ref<SceneObject>& child : std::vector(node.Children()))
            Arrange(*child, axis);
    }
}

/// Keeps the opinion of the highest priority, and among equals the largest.
struct Vote {
    void Cast(float value, int priority) {
        // A 50 at priority 2 beats an 80 at priority 0; at equal priority the 80 wins. Negative
        // values do not count.
        if (value >= 0 && std::pair(priority, value) > std::pair(Priority, Value))
            *this = {value, priority};
    }

    float Value = -1;
    int Priority = INT_MIN;
};

} // namespace

void MarkDirty(SceneObject& node) {
    LayoutState& state = GameLocal<LayoutState>();
    SceneObject& root = RootOf(node);
    // Arranging resizes nodes, which marks them again, so without the first test the root at work
    // would queue itself in every pass. The second test only catches repeated marks in a row;
    // Flush drops the other duplicates.
    const bool isKnown = state.BeingArranged == &root || (!state.Dirty.empty() && state.Dirty.back() == &root);
    if (!isKnown && Running<LayoutController>(root))
        state.Dirty.emplace_back(&root);
}

void Flush() {
    LayoutState& state = GameLocal<LayoutState>();
    // A call from within a running Arrange does nothing; the outer loop picks up what has been
    // queued.
    if (state.BeingArranged)
        return;
    for (int pass = 0; pass < MaxPasses && !state.Dirty.empty(); ++pass) {
        std::vector<Ref<SceneObject>> roots;
        std::unordered_set<Ref<SceneObject>> seen;
        // Taking the whole queue leaves an empty one for marks made during this pass, which the
        // next pass handles. Roots are looked up again, because parents or groups may have changed
        // since the marking.
        for (const Weak<SceneObject>& node : std::exchange(state.Dirty, {})) {
            if (node && seen.emplace(&RootOf(*node)).second)
                roots.emplace_back(&RootOf(*node));
        }
        // Outer roots go first, as they can change the room that inner ones have.
        std::ranges::stable_sort(roots, {}, [](const Ref<SceneObject>& root) { return DepthOf(*root); });
        for (const Ref<SceneObject>& root : roots) {
            state.BeingArranged = root;
            Console::Guard([&] {
                Arrange(*root, Horizontal);
                Arrange(*root, Vertical);
            });
        }
        state.BeingArranged = nullptr;
    }
}

void Rebuild(SceneObject& node) {
    for (const Ref<LayoutController>& controller : node.GetComponentsInChildren<LayoutController>())
        MarkDirty(*controller->Node());
    Flush();
}

LayoutSizes Measure(const SceneObject& node, LayoutAxis axis) {
    Vote min, preferred, flexible;
    const auto cast = [&](LayoutSizes sizes, int priority) {
        min.Cast(sizes.Min, priority);
        preferred.Cast(sizes.Preferred, priority);
        flexible.Cast(sizes.Flexible, priority);
    };
    for (const Ref<Component>& component : node.Components()) {
        if (!component->IsRunning())
            continue;
        // A group outranks the picture behind its children.
        if (const Ref<LayoutGroup> group = component.As<LayoutGroup>())
            cast(group->Measure(axis), 1);
        else if (const Ref<ILayoutElement> element = component.As<ILayoutElement>())
            cast(axis == Horizontal
                     ? LayoutSizes{element->MinWidth(), element->PreferredWidth(), element->FlexibleWidth()}
                     : LayoutSizes{element->MinHeight(), element->PreferredHeight(), element->FlexibleHeight()},
                 element->LayoutPriority());
    }
    // With a minimum of 120 and no preferred size, the preferred size becomes 120.
    return {min.Value, std::max(min.Value, preferred.Value), flexible.Value};
}

void SetSize(SceneObject& node, LayoutAxis axis, float size) {
    Vector2 delta = node.SizeDelta();
    const float parentSize = node.Parent() ? node.Parent()->Size()[axis] : 0;
    // The anchors already supply a share of the parent. For a width of 300 in a parent of 400 with
    // anchors at 0.25 and 0.75, the delta is 300 - 200 = 100.
    delta[axis] = size - parentSize * (node.AnchorMax() - node.AnchorMin())[axis];
    node.SetSizeDelta(delta);
}

} // namespace Layout
} // namespace Engine
