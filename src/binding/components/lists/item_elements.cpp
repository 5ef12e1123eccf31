/*
 * Helpers that make, place and fill the elements of lists, and the list that remembers them by
 * item index. A loaded element carries the handle of its template in a component, which releases
 * it when destroyed. ElementList holds weak references: it does not keep elements alive, and an
 * entry whose element is gone reads as null but still counts in the indexes.
 */
#include "binding/components/lists/item_elements.h"

#include "binding/linked_context.h"
#include "binding/scene/data_context.h"
#include "catalogue/assets/addressables_utils.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

/// Keeps the template of its node loaded.
class LoadedTemplateHolder final : public Component {
public:
    explicit LoadedTemplateHolder(AssetHandle<Template> handle) : _handle(std::move(handle)) {}

private:
    void OnDestroy() override { _handle.Release(); }

    AssetHandle<Template> _handle;
};
DESCRIBE(LoadedTemplateHolder, Component) {}

Ref<SceneObject> Adopt(const Ref<OptimizedLoadingResult>& loaded) {
    loaded->Instance->AddComponent<LoadedTemplateHolder>(loaded->Handle);
    return loaded->Instance;
}

} // namespace

namespace ItemElements {

Ref<SceneObject> Load(std::string_view key, const Ref<SceneObject>& parent) {
    return Adopt(AddressablesUtils::InstantiateOptimized(key, nullptr, parent));
}

Task<Ref<SceneObject>> LoadAsync(std::string key, Ref<SceneObject> parent, bool inBackground) {
    co_return Adopt(co_await AddressablesUtils::InstantiateOptimizedAsync(key, nullptr, parent, inBackground));
}

void Center(SceneObject& element) {
    element.SetLocalScale(Vector3(1));
    element.SetLocalPosition(Vector3(0));
}

void Place(SceneObject& element, int index) {
    Center(element);
    element.SetName(std::to_string(index));
}

void PutAfter(SceneObject& element, const Ref<SceneObject>& previous) {
    // Covers the first item, and a previous element under another parent, whose sibling index
    // would mean nothing here.
    if (!previous || previous->Parent() != element.Parent())
        return element.SetAsFirstSibling();
    const int position = previous->SiblingIndex();
    // Taking the element out from in front of the previous one moves that one down by one. With
    // the previous at 2, an element at 5 goes to 3, and one at 0 goes to 2, right behind the
    // previous, now at 1.
    element.SetSiblingIndex(position < element.SiblingIndex() ? position + 1 : position);
}

void Show(SceneObject& element, const Ref<IContext>& item, int index, bool includeInactive, bool updateMasterPath) {
    const Ref<ItemDataContext> context = element.GetOrAddComponent<ItemDataContext>();
    context->SetContext(item, includeInactive, updateMasterPath);
    context->SetIndex(index);
}

void Link(const Ref<IContext>& item, SceneObject& element) {
    if (const Ref<ISceneObjectLinkedContext> linked = item.As<ISceneObjectLinkedContext>())
        linked->SetSceneObject(&element);
}

bool Matches(const Ref<IContext>& item, std::string_view path, std::string_view text, IBinding& binding) {
    const Ref<PropertyBase> property = item ? item->FindProperty(path, &binding) : nullptr;
    // A missing item or property is no match, even for an empty text.
    return property && property->GetStringValue() == text;
}

} // namespace ItemElements

void ElementList::Insert(int index, const Ref<SceneObject>& element) {
    // An index past the end appends: 5 in a list of 2 goes in at 2.
    _elements.emplace(_elements.begin() + std::min<ptrdiff_t>(index, std::ssize(_elements)), element);
}

Ref<SceneObject> ElementList::At(int index) const {
    return index >= 0 && index < std::ssize(_elements) ? _elements[index] : nullptr;
}

Ref<SceneObject> ElementList::Take(int index) {
    Ref<SceneObject> element = At(index);
    // An entry without a live element goes too, so that the ones after it move down as their items
    // do.
    if (index < std::ssize(_elements))
        _elements.erase(_elements.begin() + index);
    return element;
}

std::vector<Ref<SceneObject>> ElementList::TakeAll() {
    std::vector<Ref<SceneObject>> alive;
    for (const Weak<SceneObject>& element : std::exchange(_elements, {})) {
        if (element)
            alive.emplace_back(element);
    }
    return alive;
}

} // namespace TansyBrook
