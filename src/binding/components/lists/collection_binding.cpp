/*
 * Turns the changes of a bound collection into elements, with one list entry per item. Bind
 * subscribes and then replays the present items as insertions; the derived class builds the
 * element in MakeElement, and OnItemInsert files it under the item's index.
 */
#include "binding/components/lists/collection_binding.h"

#include <fmt/format.h>

namespace TansyBrook {

void RequireSetting(bool isSet, std::string_view field) {
    if (!isSet)
        throw BindingConfigurationException(fmt::format("{} is not set", field));
}

void CollectionBinding::Bind() {
    _collection = FindCollection(Path);
    if (!_collection)
        return;
    Listen(_collection, _collection->OnItemInsert, &CollectionBinding::OnItemInsert);
    Listen(_collection, _collection->OnItemRemove, &CollectionBinding::OnItemRemove);
    Listen(_collection, _collection->OnItemsClear, &CollectionBinding::OnItemsClear);
    _isCatchingUp = true;
    // Resets the flag even when making an element throws, so that later insertions do not count as
    // the first ones.
    const Finally caughtUp([this] { _isCatchingUp = false; });
    int index = 0;
    for (const Ref<IContext>& item : _collection->BaseItems())
        OnItemInsert(index++, item);
}

void CollectionBinding::Unbind() {
    // Without a collection, or on a second call, there is nothing to clear. OnItemsClear finds
    // _collection already null here.
    if (std::exchange(_collection, nullptr))
        OnItemsClear();
}

void ElementsBinding::Validate() const {
    CollectionBinding::Validate();
    RequireSetting(Template != nullptr, "Template");
}

Ref<SceneObject> ElementsBinding::AddElement(const Ref<SceneObject>& parent, int index, const Ref<IContext>& item) {
    Ref<SceneObject> element = Instantiate(parent);
    ItemElements::Place(*element, index);
    ItemElements::Show(*element, item, index);
    return element;
}

void ElementsBinding::OnItemInsert(int index, const Ref<IContext>& item) {
    // MakeElement runs before the entry exists, so At(index - 1) in it is the previous item's
    // element. A null result is stored too and keeps later indexes in step.
    _elements.Insert(index, MakeElement(index, item));
}

void ElementsBinding::OnItemRemove(int index) {
    if (const Ref<SceneObject> element = _elements.Take(index))
        Discard(*element);
}

void ElementsBinding::OnItemsClear() {
    for (const Ref<SceneObject>& element : _elements.TakeAll())
        Discard(*element);
}

} // namespace TansyBrook
