#pragma once

#include <map>
#include <optional>

#include "runtime/objects/event.h"
#include "ui/recycled/recycable_pool.h"

namespace TansyBrook {

/// Shows a long collection with only as many elements as can be seen. It does not know the collection: its owner
/// gives it a count and binds each element to its entry when `Fill` is raised.
class RecycledView : public Component {
public:
    void UnspawnAll();
    /// The elements that exist, by index.
    const std::map<int, Weak<SceneObject>>& VisibleItems() const { return _visible; }
    void Validate() const override;

    /// An element has been placed for this index.
    Event<int, const Ref<SceneObject>&> Fill;
    Ref<Template> ItemTemplate;

protected:
    virtual Ref<SceneObject> PoolParent() const { return Node(); }
    virtual void Place(SceneObject& item, int index) = 0;

    RecycablePool& Pool();
    void Show(int index);
    void Hide(int index);
    /// Two elements change places, each still showing the entry it was filled with.
    void Swap(int a, int b);
    /// Leaves exactly the elements from `first` to `last`, each clamped to a collection of `count`.
    void ShowRange(int first, int last, int count);

private:
    std::optional<RecycablePool> _pool;
    std::map<int, Weak<SceneObject>> _visible;
    /// Tells a pass that a Fill handler has started the view afresh.
    int _generation = 0;
};

/// Puts an element into each of a fixed set of slots while that slot overlaps `Bounds`.
class RecycableCells : public RecycledView {
public:
    /// The slots are laid out by their owner.
    void Init(std::vector<Weak<SceneObject>> cells);

    Weak<SceneObject> Bounds;
    /// Keeps the spare elements; by default its own object.
    Weak<SceneObject> PoolTransform;

private:
    Ref<SceneObject> PoolParent() const override { return PoolTransform ? PoolTransform : Node(); }
    void Place(SceneObject& item, int index) override;
    void LateUpdate() override;

    std::vector<Weak<SceneObject>> _cells;
};

} // namespace TansyBrook
