/*
 * Builds grid elements in the collection's order, and lets a magnetic scroll drive the
 * collection's selection.
 */
#include "binding/components/lists/grid_binding.h"

#include "runtime/types/describe.h"
#include "view/snap_scroll.h"

namespace TansyBrook {

DESCRIBE(GridBinding, Binding) {
    FIELD(Template);
}

Ref<SceneObject> GridBinding::MakeElement(int index, const Ref<IContext>& item) {
    // The item then keeps an empty entry in the list, so the indexes of the others still match.
    if (!Template)
        return nullptr;
    Ref<SceneObject> element = Instantiate(Node());
    element->SetActive(true);
    // The new element is not in _elements yet. Index 0 asks for entry -1, gets null and so goes
    // first.
    ItemElements::PutAfter(*element, _elements.At(index - 1));
    ItemElements::Place(*element, index);
    ItemElements::Show(*element, item, index);
    ItemElements::Link(item, *element);
    return element;
}

namespace {

/// Selects the item that the magnetic scroll on its node holds in the middle.
class MagneticGridBinding final : public GridBinding {
    void OnCreate() override {
        if (_scroll)
            _scroll->NearestItemChanged.Subscribe(this, &MagneticGridBinding::Select);
    }

    void Select(int index) {
        // The scroll subscription lasts across binds, so an event can come while there is no
        // collection.
        if (IsRunning() && _collection)
            _collection->SelectItem(index);
    }

    OptionalSibling<MagneticScroll> _scroll{this};
};
DESCRIBE(MagneticGridBinding, GridBinding) {}

} // namespace
} // namespace TansyBrook
