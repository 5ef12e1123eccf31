// Bindings that drive one element from a collection or from a single item.

#include "binding/components/lists/collection_binding.h"
#include "binding/scene/data_context.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

/// Keeps its node active while the collection has items, or with InvertedLogic while it has none.
class CollectionEmptyActivityBinding final : public Binding {
public:
    bool InvertedLogic = false;

private:
    void Bind() override {
        _collection = FindCollection(Path);
        if (_collection)
            Listen(_collection, _collection->OnAfterCollectionChange);
    }
    void Unbind() override { _collection = nullptr; }
    void OnChange() override {
        if (_collection)
            Node()->SetActive(_collection->HasItems() != InvertedLogic);
    }

    Ref<CollectionBase> _collection;
};
DESCRIBE(CollectionEmptyActivityBinding, Binding) {
    FIELD(InvertedLogic);
}

/// Shows the item with a certain id on its own node, and hides the node while there is none. The node has an item data
/// context of its own, so Path starts with "#1.".
class CollectionItemContextBinding final : public CollectionBinding {
public:
    void UpdateBinding(bool updateMasterPath) override {
        // Giving the node its item re-binds every binding on it, this one too.
        if (!_isShowing)
            CollectionBinding::UpdateBinding(updateMasterPath);
    }

    std::string IdPropertyPath;
    std::string IdValue;

private:
    void Bind() override {
        Node()->GetOrAddComponent<ItemDataContext>();
        CollectionBinding::Bind();
        if (_collection)
            Listen(_collection, _collection->OnAfterCollectionChange);
    }

    void OnItemInsert(int index, const Ref<IContext>& item) override {
        if (!ItemElements::Matches(item, IdPropertyPath, IdValue, *this))
            return;
        _item = item;
        _isShowing = true;
        const Finally shown([this] { _isShowing = false; });
        ItemElements::Show(*Node(), item, index, true);
    }

    void OnItemsClear() override { _item = nullptr; }
    void OnChange() override { Node()->SetActive(_item && std::ranges::count(_collection->BaseItems(), _item) > 0); }

    Ref<IContext> _item;
    bool _isShowing = false;
};
DESCRIBE(CollectionItemContextBinding, Binding) {
    FIELD(IdPropertyPath);
    FIELD(IdValue);
}

/// One element for the view-model that a property holds.
class ItemBinding final : public AnyPropertyBinding {
public:
    void Validate() const override { RequireSetting(Template != nullptr, "Template"); }

    Ref<Engine::Template> Template;

private:
    void OnChange() override {
        if (const Ref<SceneObject> previous = std::exchange(_element, nullptr))
            previous->Destroy();
        AnyPropertyBinding::OnChange();
    }

    void Apply(const PropertyBase& property) override {
        const Any value = property.GetObjectValue();
        const std::optional<Ref<Object>> object = value.As<Ref<Object>>();
        if (!value.HasValue() || (object && !*object))
            return;
        const Ref<IContext> item = object ? object->As<IContext>() : nullptr;
        if (!item)
            throw TypeError("The value at '" + Path + "' of the ItemBinding on " + Node()->Path() +
                            " is not a context");
        _element = Template->Instantiate(Node());
        ItemElements::Center(*_element);
        _element->GetOrAddComponent<ItemDataContext>()->SetContext(item);
    }

    Weak<SceneObject> _element;
};
DESCRIBE(ItemBinding, Binding) {
    FIELD(Template);
}

} // namespace
} // namespace TansyBrook
