/*
 * Turns a template's key into an element by one of three loading routes, and resets the placement
 * of elements.
 */
#include "binding/components/spawning/element_loader.h"

#include "binding/components/lists/item_elements.h"
#include "catalogue/assets/addressables_utils.h"
#include "core/scene/scene_object_utils.h"

namespace TansyBrook {

Task<Ref<SceneObject>> LoadElement(std::string key, Ref<SceneObject> parent, Ref<Container> container,
                                   ElementLoading loading, CancellationToken withdrawn) {
    Ref<SceneObject> element;
    if (loading.Addressable)
        element = co_await ItemElements::LoadAsync(key, parent, loading.InBackground);
    else if (loading.InBackground)
        element = co_await AddressablesUtils::InstantiateAsync(key, parent, container);
    else
        element = AddressablesUtils::Instantiate(key, parent, container);
    // Checked after the load, because both can change while it is awaited. The element may still
    // be null here.
    if (parent && !withdrawn.IsCancelled())
        co_return element;
    // The caller receives only the exception, so nobody else could remove this late element.
    if (element)
        element->DestroyNow();
    throw OperationCancelled();
}

void ResetElement(SceneObject& element, bool resetSizeDelta) {
    TransformUtils::ResetPlacement(element);
    element.SetLocalScale(Vector3(1));
    if (resetSizeDelta)
        element.SetSizeDelta(Vector2(0));
}

} // namespace TansyBrook
