/*
 * Hands a recycled view the size of a collection and fills its elements on request. Bind and the
 * change handlers set a mark, and Update clears it and calls PushCount. The view's Fill event then
 * leads back to FillItem, which reads the item at that index from the collection.
 */
#include "binding/components/lists/recycled_view_binding.h"

#include "runtime/types/describe.h"
#include "ui/recycled/recycable_grid.h"
#include "ui/recycled/recycable_list.h"

namespace TansyBrook {

void RecycledViewBinding::Bind() {
    CollectionBinding::Bind();
    _needToUpdate = true;
}

void RecycledViewBinding::FillItem(int index, const Ref<SceneObject>& element) {
    if (_collection)
        ItemElements::Show(*element, _collection->GetBaseItem(index), index, true, _updatesMasterPaths);
}

void RecycledViewBinding::Update() {
    // The mark is cleared before the push, so a change reported during PushCount stays marked for
    // the next update.
    if (std::exchange(_needToUpdate, false) && _collection)
        PushCount(_collection->Count());
}

namespace {

class RecycableGridBinding final : public RecycledViewBinding {
public:
    void Validate() const override { RequireSetting(FindGrid() != nullptr, "Grid"); }

    /// By default the one on its node or below it.
    Weak<RecycableGrid> Grid;

private:
    Ref<RecycableGrid> FindGrid() const {
        return Grid ? Ref(Grid) : Node()->GetComponentInChildren<RecycableGrid>(true);
    }

    // Stores the grid found, since the later methods use the field directly.
    void OnCreate() override { Grid = FindGrid(); }
    void OnEnable() override { Grid->Fill.Subscribe(this, &RecycableGridBinding::FillItem); }
    void OnDisable() override {
        if (Grid)
            Grid->Fill.UnsubscribeAll(this);
    }
    void PushCount(int count) override { Grid->Recalculate(count); }
};
DESCRIBE(RecycableGridBinding, Binding) {
    FIELD(Grid);
}

class RecycableListBinding final : public RecycledViewBinding {
public:
    // True makes FillItem ask for master paths to be updated; the grid binding keeps the default,
    // false.
    RecycableListBinding() : RecycledViewBinding(true) {}

private:
    void OnCreate() override { _list->Fill.Subscribe(this, &RecycableListBinding::FillItem); }
    void PushCount(int count) override { _list->Init(count); }

    Sibling<RecycableList> _list{this};
};
DESCRIBE(RecycableListBinding, Binding) {}

} // namespace
} // namespace TansyBrook
