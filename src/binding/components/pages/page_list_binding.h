#pragma once

#include <memory>

#include "binding/components/lists/collection_binding.h"
#include "runtime/types/container.h"

namespace TansyBrook {

/// Loads the template of each page in a collection, under its own node. A failure is logged and leaves that item
/// without an element; so does a removal while the page is loading.
class PageListBinding : public CollectionBinding {
public:
    bool AllowAsyncLoading = false;

protected:
    virtual bool Accepts(int /*index*/, const Ref<IContext>&) { return true; }
    virtual bool IsAddressable() const { return false; }
    /// The page's element has been made, and is among Pages().
    virtual void Present(SceneObject& element, const Ref<IContext>& page, int index) = 0;

    /// The elements that exist, in the collection's order.
    std::vector<Ref<SceneObject>> Pages() const;

    void OnItemInsert(int index, const Ref<IContext>& item) override;
    void OnItemRemove(int index) override;
    void OnItemsClear() override;

private:
    struct Entry {
        void Release() const;

        Weak<SceneObject> Element;
        CancellationSource Loading;
    };

    Task<> Load(std::shared_ptr<Entry> entry, Ref<IContext> item, int index);

    Inject<Container> _container;
    /// One for each item.
    std::vector<std::shared_ptr<Entry>> _entries;
};

} // namespace TansyBrook
