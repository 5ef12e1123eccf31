#include "binding/components/lists/grid_binding.h"

#include "runtime/describe.h"

namespace TansyBrook {

DESCRIBE(GridBinding, Binding) {
    FIELD(Template);
}

Ref<SceneObject> GridBinding::MakeElement(int index, const Ref<IContext>& item) {
    if (!Template)
        return nullptr;
    Ref<SceneObject> element = Instantiate(Node());
    element->SetActive(true);
    ItemElements::PutAfter(*element, _elements.At(index - 1));
    ItemElements::Place(*element, index);
    ItemElements::Show(*element, item, index);
    ItemElements::Link(item, *element);
    return element;
}

} // namespace TansyBrook
