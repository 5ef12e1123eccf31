// Lists that choose which items to show, or where each one goes.

#include "binding/components/lists/collection_binding.h"
#include "core/scene/scene_object_utils.h"
#include "engine/ui/layout/layout.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

/// Tests each item once, when it arrives.
class FilteredGridBinding : public ElementsBinding {
public:
    std::string FilterPropertyPath;
    std::string FilterValue;

private:
    Ref<SceneObject> MakeElement(int index, const Ref<IContext>& item) override {
        if (!ItemElements::Matches(item, FilterPropertyPath, FilterValue, *this))
            return nullptr;
        Ref<SceneObject> element = AddElement(Node(), index, item);
        ItemElements::Link(item, *element);
        return element;
    }
};
DESCRIBE(FilteredGridBinding, Binding) {
    FIELD(Template);
    FIELD(FilterPropertyPath);
    FIELD(FilterValue);
}

class AddressableFilteredGridBinding final : public WithTemplateAddress<FilteredGridBinding> {};
DESCRIBE(AddressableFilteredGridBinding, Binding) {
    FIELD(TemplateAddress);
    FIELD(FilterPropertyPath);
    FIELD(FilterValue);
}

/// Shares the elements out over lines that stand in the template, and owns all their children.
class LinesBinding : public ElementsBinding {
public:
    std::vector<Weak<SceneObject>> Lines;

private:
    virtual Ref<SceneObject> ChooseLine() const = 0;

    Ref<SceneObject> MakeElement(int index, const Ref<IContext>& item) final {
        RequireSetting(!Lines.empty(), "The list of rows or columns");
        return AddElement(ChooseLine(), index, item);
    }

    void OnItemsClear() final {
        _elements.TakeAll();
        for (const Weak<SceneObject>& line : Lines) {
            if (line)
                TransformUtils::DestroyChildren(*line);
        }
    }
};

/// Fills the first row with room; the last row takes what is too much for all.
class RowsBinding final : public LinesBinding {
public:
    int ItemsPerRow = 3;

private:
    Ref<SceneObject> ChooseLine() const override {
        const auto row = std::ranges::find_if(Lines, [this](const Weak<SceneObject>& line) {
            return std::ranges::count_if(line->Children(), [](auto& child) { return !child->IsDoomed(); }) <
                   ItemsPerRow;
        });
        return row == Lines.end() ? Lines.back() : *row;
    }
};
DESCRIBE(RowsBinding, Binding) {
    FIELD(Template);
    FIELD_AS("Rows", Lines);
    FIELD(ItemsPerRow);
}

/// Fills the shortest column.
class ColumnsBinding final : public LinesBinding {
    Ref<SceneObject> ChooseLine() const override {
        Layout::Flush();
        return *std::ranges::min_element(Lines, {}, [](const Weak<SceneObject>& line) { return line->SizeDelta().y; });
    }
};
DESCRIBE(ColumnsBinding, Binding) {
    FIELD(Template);
    FIELD_AS("Columns", Lines);
}

/// A list that only grows, until a clear empties its node.
class AppendingBinding : public ElementsBinding {
    void OnItemRemove(int) final {}
    void OnItemsClear() final {
        _elements.TakeAll();
        TransformUtils::DestroyChildren(*Node());
    }
};

/// Makes a new row whenever the last one is full.
class DynamicRowBinding final : public AppendingBinding {
public:
    void Validate() const override {
        AppendingBinding::Validate();
        RequireSetting(RowTemplate != nullptr, "RowTemplate");
    }

    Ref<Engine::Template> RowTemplate;
    int MaxItemsPerRow = 2;

private:
    Ref<SceneObject> MakeElement(int index, const Ref<IContext>& item) override {
        std::erase(_rows, nullptr);
        if (_rows.empty() || std::ssize(_rows.back()->Children()) >= MaxItemsPerRow) {
            const Ref<SceneObject> row = RowTemplate->Instantiate(Node());
            ItemElements::Place(*row, static_cast<int>(_rows.size()));
            _rows.emplace_back(row);
        }
        Ref<SceneObject> element = AddElement(_rows.back(), index, item);
        ItemElements::Link(item, *element);
        return element;
    }

    std::vector<Weak<SceneObject>> _rows;
};
DESCRIBE(DynamicRowBinding, Binding) {
    FIELD(Template);
    FIELD(RowTemplate);
    FIELD(MaxItemsPerRow);
}

/// Turns each element by one more step, like the sectors of a wheel. Shows the items as they are when it binds.
class RoundCollectionBinding final : public AppendingBinding {
public:
    float Angle = -45;

private:
    void Bind() override {
        _collection = FindCollection(Path);
        for (int index = 0; _collection && index < _collection->Count(); ++index)
            MakeElement(index, _collection->GetBaseItem(index));
    }

    Ref<SceneObject> MakeElement(int index, const Ref<IContext>& item) override {
        Ref<SceneObject> element = AddElement(Node(), index, item);
        element->SetLocalEulerAngles({0, 0, Angle * static_cast<float>(index)});
        return element;
    }
};
DESCRIBE(RoundCollectionBinding, Binding) {
    FIELD(Template);
    FIELD(Angle);
}

/// A slot for each item at Path, and inside it the element of the item at the same index of ElementsPath. An item
/// beyond the last slot is not shown.
class SlotsBinding final : public ElementsBinding {
public:
    void Validate() const override {
        RequireSetting(ActiveSlotTemplate != nullptr, "ActiveSlotTemplate");
        RequireSetting(Template != nullptr, "QueuedSlotTemplate");
        RequireSetting(ElementTemplate != nullptr, "ElementTemplate");
    }

    /// For the first slot; Template is for the others.
    Ref<Engine::Template> ActiveSlotTemplate;
    std::string ElementsPath;
    Ref<Engine::Template> ElementTemplate;

private:
    void Bind() override {
        const Ref<CollectionBase> contents = FindCollection(ElementsPath);
        if (contents)
            ElementsBinding::Bind();
        if (!_collection)
            return;
        Listen(contents, contents->OnItemInsert, &SlotsBinding::InsertContent);
        Listen(contents, contents->OnItemRemove, &SlotsBinding::RemoveContent);
        Listen(contents, contents->OnItemsClear, &SlotsBinding::ClearContents);
        for (int index = 0; index < contents->Count(); ++index)
            InsertContent(index, contents->GetBaseItem(index));
    }

    void Unbind() override {
        ElementsBinding::Unbind();
        ClearContents();
    }

    Ref<SceneObject> MakeElement(int index, const Ref<IContext>& item) override {
        Ref<SceneObject> slot = (index == 0 ? ActiveSlotTemplate : Template)->Instantiate(Node());
        ItemElements::PutAfter(*slot, _elements.At(index - 1));
        ItemElements::Place(*slot, index);
        ItemElements::Show(*slot, item, index);
        return slot;
    }

    void InsertContent(int index, const Ref<IContext>& item) {
        Ref<SceneObject> content;
        if (const Ref<SceneObject> slot = _elements.At(index)) {
            content = ElementTemplate->Instantiate(slot);
            ItemElements::Place(*content, index);
            content->SetAnchors(Vector2(0), Vector2(1));
            content->SetOffsets(Vector2(0), Vector2(0));
            ItemElements::Show(*content, item, index);
        }
        _contents.Insert(index, content);
    }

    void RemoveContent(int index) {
        if (const Ref<SceneObject> content = _contents.Take(index))
            content->Destroy();
    }

    void ClearContents() {
        for (const Ref<SceneObject>& content : _contents.TakeAll())
            content->Destroy();
    }

    ElementList _contents;
};
DESCRIBE(SlotsBinding, Binding) {
    FIELD(ActiveSlotTemplate);
    FIELD_AS("QueuedSlotTemplate", Template);
    FIELD(ElementsPath);
    FIELD(ElementTemplate);
}

} // namespace
} // namespace TansyBrook
