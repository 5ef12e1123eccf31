/*
 * Keeps one entry for each item of a collection and fills it with the element loaded from that
 * page's template. An insert adds the entry first and then starts the load, which shares ownership
 * of the entry, so a removal can cancel the load through it at any time. Once the element exists,
 * it is linked to its page and handed to Present, where the bindings at the end place and show it.
 * Accepts decides which items are loaded at all.
 */
#include "binding/components/pages/page_list_binding.h"

#include <fmt/format.h>

#include "binding/components/spawning/element_loader.h"
#include "binding/linked_context.h"
#include "core/scene/scene_object_utils.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(PageListBinding, Binding) {
    FIELD(AllowAsyncLoading);
}

void PageListBinding::Entry::Release() const {
    // An entry may be loading, loaded or refused; cancelling and then testing Element covers all
    // three.
    Loading.Cancel();
    if (Element)
        Element->Destroy();
}

// Entries that were refused, are still loading or have lost their element are skipped, so a
// position here can be lower than the item's index.
std::vector<Ref<SceneObject>> PageListBinding::Pages() const {
    std::vector<Ref<SceneObject>> pages;
    for (const auto& entry : _entries) {
        if (entry->Element)
            pages.emplace_back(entry->Element);
    }
    return pages;
}

void PageListBinding::OnItemInsert(int index, const Ref<IContext>& item) {
    const auto entry = std::make_shared<Entry>();
    // Refused items get an entry too, which keeps later indices matched to the collection. The
    // entry goes in before Load because Present may look for its element in Pages(). An index past
    // the end appends: 5 with 3 entries becomes 3.
    _entries.insert(_entries.begin() + std::min<ptrdiff_t>(index, std::ssize(_entries)), entry);
    if (Accepts(index, item))
        Load(entry, item, index);
}

Task<> PageListBinding::Load(std::shared_ptr<Entry> entry, Ref<IContext> item, int index) {
    const Ref<IPageContext> page = item.As<IPageContext>();
    if (!page)
        throw TypeError(fmt::format("Item {} of '{}' on {} is not a page", index, Path, Node()->Path()));
    entry->Element = co_await LoadElement(page->TemplatePath(), Node(), _container,
                                          {AllowAsyncLoading, IsAddressable()}, entry->Loading.Token());
    if (!entry->Element)
        co_return;
    page->SetSceneObject(entry->Element);
    Present(*entry->Element, item, index);
}

void PageListBinding::OnItemRemove(int index) {
    if (index >= std::ssize(_entries))
        return;
    _entries[index]->Release();
    _entries.erase(_entries.begin() + index);
}

void PageListBinding::OnItemsClear() {
    for (const auto& entry : std::exchange(_entries, {}))
        entry->Release();
}

namespace {

/// A clear destroys all its node's children.
class PageCollectionBinding : public PageListBinding {
    void Present(SceneObject& element, const Ref<IContext>& page, int index) override {
        if (AllowAsyncLoading) {
            // Async loads can finish in any order, so the place comes from the nearest earlier
            // page that exists. If item 2 arrives before item 1, it goes after item 0, and item 1
            // later goes between them.
            const std::vector<Ref<SceneObject>> pages = Pages();
            const auto self = std::find(pages.begin(), pages.end(), &element);
            ItemElements::PutAfter(element, self == pages.begin() ? nullptr : *std::prev(self));
        }
        ItemElements::Place(element, index);
        ItemElements::Show(element, page, index, true);
    }

    void OnItemsClear() override {
        PageListBinding::OnItemsClear();
        TransformUtils::DestroyChildren(*Node());
    }
};
DESCRIBE(PageCollectionBinding, PageListBinding) {}

class FilteredPageCollectionBinding final : public PageCollectionBinding {
public:
    std::string FilterPropertyPath;
    std::string FilterValue;

private:
    bool Accepts(int, const Ref<IContext>& item) override {
        return ItemElements::Matches(item, FilterPropertyPath, FilterValue, *this);
    }
};
DESCRIBE(FilteredPageCollectionBinding, PageCollectionBinding) {
    FIELD(FilterPropertyPath);
    FIELD(FilterValue);
}

class AddressablePageCollectionBinding final : public PageCollectionBinding {
    bool IsAddressable() const override { return true; }
};
DESCRIBE(AddressablePageCollectionBinding, PageCollectionBinding) {}

/// Shows only the page that was last inserted at Index.
class PageCollectionItemBinding final : public PageListBinding {
public:
    int Index = 0;

private:
    bool Accepts(int index, const Ref<IContext>&) override { return index == Index; }

    void Present(SceneObject& element, const Ref<IContext>& page, int index) override {
        // Older pages stay until the new element exists. Their entries remain and merely lose
        // their elements, so indices still match.
        for (const Ref<SceneObject>& other : Pages()) {
            if (other != &element)
                other->Destroy();
        }
        if (AllowAsyncLoading)
            element.SetSiblingIndex(index);
        ItemElements::Place(element, index);
        ItemElements::Show(element, page, index, true);
    }
};
DESCRIBE(PageCollectionItemBinding, PageListBinding) {
    FIELD(Index);
}

} // namespace
} // namespace TansyBrook
