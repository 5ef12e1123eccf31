#pragma once

#include "binding/collection.h"
#include "binding/linked_context.h"
#include "binding/scene/data_context.h"
#include "support/ui_test.h"

namespace TansyBrook {

/// An item that is also a page, whose template is called by its id.
struct ListedItem : BasePageContext {
    explicit ListedItem(const std::string& id) : BasePageContext(id), Id(id) {}

    std::string Id;
    Ref<Property<bool>> ShowSmallWidget = New<Property<bool>>();
};

struct ListedScreen : Context {
    Ref<Collection<ListedItem>> Items = New<Collection<ListedItem>>();
    Ref<Collection<ListedItem>> Others = New<Collection<ListedItem>>();
    Ref<Property<Ref<ListedItem>>> Current = New<Property<Ref<ListedItem>>>();
    Ref<Property<std::string>> Key = New<Property<std::string>>();
    Ref<Property<float>> Number = New<Property<float>>();
    Ref<Property<bool>> Flag = New<Property<bool>>();
    Ref<Property<Weak<SceneObject>>> Target = New<Property<Weak<SceneObject>>>();
    Ref<Property<Weak<SceneObject>>> Nearest = New<Property<Weak<SceneObject>>>();
    Ref<Property<int>> Side = New<Property<int>>();
};

/// A screen with one bound node. Items are named by a letter each.
class ListTest : public UiTest {
protected:
    void Open(std::string_view json, std::string_view ids = "") {
        for (const char id : ids)
            Add(id);
        Root = Instantiate(R"({"Canvas": {}, "ItemDataContext": {}})");
        Node = Instantiate(json, Root);
        Root->GetComponent<ItemDataContext>()->SetContext(Model);
        RunFrames();
    }

    Ref<ListedItem> Add(char id, int position = -1) {
        Ref<ListedItem> item = New<ListedItem>(std::string(1, id));
        Model->Items->Insert(position, item);
        return item;
    }

    /// The ids of the items on the active children, with brackets around those of a child that shows none itself.
    static std::string Shown(const Ref<SceneObject>& parent) {
        std::string ids;
        for (const Ref<SceneObject>& child : parent->Children()) {
            const Ref<ItemDataContext> context = child->GetComponent<ItemDataContext>();
            if (child->Active())
                ids += context ? context->GetContext().As<ListedItem>()->Id : "[" + Shown(child) + "]";
        }
        return ids;
    }
    std::string ShownNextFrame() {
        RunFrames();
        return Shown(Node);
    }

    void WritePages(std::string_view ids, std::string_view json = "{}") const {
        for (const char id : ids)
            WriteContent(std::string("Templates/") + id + ".json", json);
    }

    Ref<ListedScreen> Model = New<ListedScreen>();
    Weak<SceneObject> Root;
    Weak<SceneObject> Node;
};

} // namespace TansyBrook
