#pragma once

#include "binding/collection.h"
#include "binding/components/lists/item_elements.h"
#include "binding/scene/binding.h"

namespace TansyBrook {

/// For a Validate: throws unless the template has set the field.
void RequireSetting(bool isSet, std::string_view field);

/// Follows the collection at Path. The items present when it binds arrive as insertions, and unbinding is a clear. The
/// handlers run before the collection changes. Describe a derived class with Binding as its base.
class CollectionBinding : public Binding {
protected:
    virtual void OnItemInsert(int index, const Ref<IContext>& item) = 0;
    virtual void OnItemRemove(int) {}
    virtual void OnItemsClear() = 0;

    void Bind() override;
    void Unbind() override;
    /// True while the items that were present at the bind arrive.
    bool IsCatchingUp() const { return _isCatchingUp; }

    Ref<CollectionBase> _collection;

private:
    bool _isCatchingUp = false;
};

/// Keeps an element made from Template for each item.
class ElementsBinding : public CollectionBinding {
public:
    void Validate() const override;

    Ref<Engine::Template> Template;

protected:
    /// None leaves the item without an element.
    virtual Ref<SceneObject> MakeElement(int index, const Ref<IContext>& item) = 0;
    virtual Ref<SceneObject> Instantiate(const Ref<SceneObject>& parent) { return Template->Instantiate(parent); }
    virtual void Discard(SceneObject& element) { element.Destroy(); }

    /// A new element under `parent`, placed and showing the item.
    Ref<SceneObject> AddElement(const Ref<SceneObject>& parent, int index, const Ref<IContext>& item);

    void OnItemInsert(int index, const Ref<IContext>& item) override;
    void OnItemRemove(int index) override;
    void OnItemsClear() override;

    ElementList _elements;
};

/// Makes an ElementsBinding load its template by key when it first needs it, in place of Template.
template <class Base>
class WithTemplateAddress : public Base {
public:
    void Validate() const override { Engine::Template::Load(TemplateAddress); }

    std::string TemplateAddress;

private:
    Ref<SceneObject> Instantiate(const Ref<SceneObject>& parent) override {
        return ItemElements::Load(TemplateAddress, parent);
    }
};

} // namespace TansyBrook
