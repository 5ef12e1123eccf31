/*
 * Copies a stored sorting order into renderers: InstallSortingOrder does so at creation for its
 * own node's renderer, SetSortingOrder for a list, at creation and whenever Apply runs again.
 */
#include "view/sorting_order.h"

#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(InstallSortingOrder, Component) {
    FIELD(SortingOrder);
}

DESCRIBE(SetSortingOrder, Component) {
    FIELD(SortingOrder);
    FIELD(Renderers);
    COMMAND(Apply);
}

void InstallSortingOrder::OnCreate() {
    Node()->GetComponent<Renderer>()->SortingOrder = SortingOrder;
}

void SetSortingOrder::Apply() {
    for (const Weak<Renderer>& renderer : Renderers)
        renderer->SortingOrder = SortingOrder;
}

} // namespace TansyBrook
