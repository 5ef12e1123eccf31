// Bindings that relate a collection to a scroll view.

#include "binding/components/lists/collection_binding.h"
#include "engine/animation/tweener.h"
#include "runtime/types/describe.h"
#include "view/snap_scroll.h"

namespace TansyBrook {
namespace {

/// Scrolls to the selected item, a whole row or column at a time.
class ScrollToSelectedItemBinding final : public Binding {
public:
    void Validate() const override {
        Binding::Validate();
        RequireSetting(ChunkSize > 0, "A positive ChunkSize");
    }

    float Duration = 1;
    /// The items in one row or column.
    int ChunkSize = 1;
    /// A selection this many chunks from an end scrolls right to that end.
    int ScrollBorder = 0;

private:
    void Bind() override {
        Validate();
        _collection = FindCollection(Path);
        if (_collection)
            Listen(_collection, _collection->OnSelectionChange);
    }
    void Unbind() override { _collection = nullptr; }

    void OnChange() override {
        if (!_collection)
            return;
        const float position = CalculateScrollPosition(_collection->SelectedIndex());
        const Ref<ScrollRect> view = _view.Get();
        if (view->Horizontal)
            Tweens::To(view, &ScrollRect::HorizontalNormalizedPosition, &ScrollRect::SetHorizontalNormalizedPosition,
                       position, Duration);
        if (view->Vertical)
            Tweens::To(view, &ScrollRect::VerticalNormalizedPosition, &ScrollRect::SetVerticalNormalizedPosition,
                       position, Duration);
    }

    float CalculateScrollPosition(int index) const {
        const int lastChunk = _collection->Count() / ChunkSize - 1;
        const int chunk = index / ChunkSize;
        if (chunk <= ScrollBorder)
            return 0;
        if (lastChunk - chunk <= ScrollBorder)
            return 1;
        return lastChunk > 0 ? static_cast<float>(chunk) / static_cast<float>(lastChunk) : 0;
    }

    Sibling<ScrollRect> _view{this};
    Ref<CollectionBase> _collection;
};
DESCRIBE(ScrollToSelectedItemBinding, Binding) {
    FIELD(Duration);
    FIELD(ChunkSize);
    FIELD(ScrollBorder);
}

/// Returns a scroll view to its upper left in each frame in which the collection has changed.
class ScrollToStartOnCollectionChange final : public CollectionBinding {
public:
    void ScrollToStart() {
        const Ref<Engine::ScrollRect> view =
            ScrollRect ? Ref(ScrollRect) : Node()->GetComponentInParent<Engine::ScrollRect>();
        if (view->IsRunning())
            view->SetNormalizedPosition({0, 1});
    }

    /// By default the nearest at or above its node.
    Weak<Engine::ScrollRect> ScrollRect;

private:
    void OnChange() override { _isDirty |= _collection != nullptr; }
    void OnItemInsert(int, const Ref<IContext>&) override { _isDirty = true; }
    void OnItemRemove(int) override { _isDirty = true; }
    void OnItemsClear() override { _isDirty = true; }

    void LateUpdate() override {
        if (std::exchange(_isDirty, false))
            ScrollToStart();
    }

    bool _isDirty = false;
};
DESCRIBE(ScrollToStartOnCollectionChange, Binding) {
    FIELD(ScrollRect);
    COMMAND(ScrollToStart);
}

/// Gives the snapping strip beside it a page for each item, and selects the item of the strip's current page.
class SnapSrollBinding final : public CollectionBinding {
public:
    void Validate() const override {
        CollectionBinding::Validate();
        RequireSetting(Template != nullptr, "Template");
    }

    Ref<Engine::Template> Template;

private:
    void Bind() override {
        CollectionBinding::Bind();
        if (_collection)
            Listen(_strip, _strip->OnCurrentIndexChanged);
    }

    void OnChange() override {
        if (_collection)
            _collection->SelectItem(_strip->CurrentIndex().value_or(-1));
    }

    void OnItemInsert(int index, const Ref<IContext>& item) override {
        const Ref<SceneObject> page = Template->Instantiate(Node());
        page->SetName(std::to_string(index));
        _strip->Insert(index, page);
        ItemElements::Show(*page, item, index);
    }
    void OnItemRemove(int index) override { _strip->Remove(index); }
    void OnItemsClear() override { _strip->Clear(); }

    Sibling<SnapScroll> _strip{this};
};
DESCRIBE(SnapSrollBinding, Binding) {
    FIELD(Template);
}

} // namespace
} // namespace TansyBrook
