#include "binding/components/lists/collection_binding.h"
#include "core/scene/scene_object_utils.h"
#include "engine/ui/layout/layout.h"
#include "runtime/types/describe.h"
#include "ui/recycled/recycled_view.h"

namespace TansyBrook {
namespace {

/// Lays a long collection out as a row of blocks with separators between them, and keeps the selected item in view.
/// Each item has an empty cell, which gets an element while it is on screen. Shows the items as they are when it binds.
class ChunkGridBinding final : public Binding {
public:
    void Validate() const override {
        RequireSetting(ChunkSize > 0, "A positive ChunkSize");
        RequireSetting(ChunkBlockTemplate != nullptr, "ChunkBlockTemplate");
        RequireSetting(CellTemplate != nullptr, "CellTemplate");
        RequireSetting(RecycableCells != nullptr, "RecycableCells");
    }

    int ChunkSize = 10;
    Ref<Template> ChunkBlockTemplate;
    Ref<Template> SeparatorBlockTemplate;
    Ref<Template> CellTemplate;
    Weak<TansyBrook::RecycableCells> RecycableCells;
    /// By default its own node.
    Weak<SceneObject> ContentRect;
    /// A selection this near to either end scrolls no further.
    int ScrollBorder = 6;

private:
    void OnStart() override {
        Binding::OnStart();
        UpdateSelectionPosition();
    }

    void Bind() override {
        _collection = FindCollection(Path);
        if (!_collection)
            return;
        Validate();
        _items = _collection->BaseItems();
        BuildCells();
        Listen(RecycableCells, RecycableCells->Fill, &ChunkGridBinding::OnItemFill);
        Listen(_collection, _collection->OnSelectionChange, &ChunkGridBinding::UpdateSelectionPosition);
        UpdateSelectionPosition();
    }

    void Unbind() override {
        if (!std::exchange(_collection, nullptr))
            return;
        if (RecycableCells)
            RecycableCells->Init({}); // Takes the pooled elements out of the cells.
        for (const Weak<SceneObject>& block : std::exchange(_blocks, {})) {
            if (block)
                block->DestroyNow();
        }
        _cells.clear();
        _items.clear();
    }

    void BuildCells() {
        for (int index = 0; index < std::ssize(_items); ++index) {
            if (index % ChunkSize == 0) {
                if (index > 0 && SeparatorBlockTemplate)
                    _blocks.emplace_back(SceneObjectUtils::Instantiate(SeparatorBlockTemplate, Node()));
                _blocks.emplace_back(SceneObjectUtils::Instantiate(ChunkBlockTemplate, Node()));
            }
            _cells.emplace_back(SceneObjectUtils::Instantiate(CellTemplate, _blocks.back()));
        }
        RecycableCells->Init(_cells);
    }

    void OnItemFill(int index, const Ref<SceneObject>& element) {
        const Ref<IContext> item = CheckedAt(_items, index);
        if (!item)
            return element->SetActive(false);
        ItemElements::Show(*element, item, index, true);
        element->SetName(std::to_string(index));
    }

    void UpdateSelectionPosition() {
        if (_cells.empty())
            return;
        const int selected = _collection->SelectedIndex();
        const int last = std::max(0, static_cast<int>(_cells.size()) - ScrollBorder - 1);
        const int index = selected < ScrollBorder ? 0 : std::min(selected, last);
        SceneObject& content = ContentRect ? *ContentRect : *Node();
        Layout::Rebuild(content);
        content.SetAnchoredPosition({-content.InverseTransformPoint(CheckedAt(_cells, index)->Position()).x, 0});
    }

    Ref<CollectionBase> _collection;
    std::vector<Ref<IContext>> _items;
    std::vector<Weak<SceneObject>> _cells;
    /// With the separators.
    std::vector<Weak<SceneObject>> _blocks;
};
DESCRIBE(ChunkGridBinding, Binding) {
    FIELD(ChunkSize);
    FIELD(ChunkBlockTemplate);
    FIELD(SeparatorBlockTemplate);
    FIELD(CellTemplate);
    FIELD(RecycableCells);
    FIELD(ContentRect);
    FIELD(ScrollBorder);
}

} // namespace
} // namespace TansyBrook
