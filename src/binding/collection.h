#pragma once

#include <algorithm>
#include <iterator>
#include <map>
#include <vector>

#include "binding/variable_context.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {

/// An observable list of view-models with one selected entry, as list bindings see it. The selection follows the index,
/// not the item. Paths reach an item as `Items.0` or `Items.SelectedItem`.
class CollectionBase : public Context {
    DESCRIBED(CollectionBase);

public:
    DESCRIBED_AS(CollectionBase);

    /// The count as it was last published; inside the three item events, the count before the change.
    int Count() const { return ItemsCountProperty->GetValue(); }
    int ItemsCount() const { return Count(); }
    bool HasItems() const { return HasItemsProperty->GetValue(); }
    /// None for an index outside the list.
    Ref<IContext> GetBaseItem(int index) const;
    std::vector<Ref<IContext>> BaseItems() const;
    /// A context that always holds whichever item is at this index.
    Ref<VariableContextBase> GetItemPlaceholder(int index);

    /// -1 for none.
    int SelectedIndex() const { return SelectedIndexProperty->GetValue(); }
    /// Publishes the index and selects nothing; see SelectItem.
    void SetSelectedIndex(int index);
    bool HasSelection() const { return HasSelectionProperty->GetValue(); }
    bool FirstItemSelected() const { return FirstItemSelectedProperty->GetValue(); }
    bool LastItemSelected() const { return LastItemSelectedProperty->GetValue(); }
    /// An index outside the list clears the selection.
    void SelectItem(int index);

    // These two ignore indexes outside the list.
    void RemoveAt(int index);
    void MoveItem(int from, int to);
    void Clear();

    const Ref<ReadonlyProperty<int>> ItemsCountProperty;
    const Ref<ReadonlyProperty<bool>> HasItemsProperty;
    const Ref<ReadonlyProperty<int>> SelectedIndexProperty;
    const Ref<ReadonlyProperty<bool>> HasSelectionProperty;
    const Ref<ReadonlyProperty<bool>> FirstItemSelectedProperty;
    const Ref<ReadonlyProperty<bool>> LastItemSelectedProperty;

    // Raised before the list changes.
    Event<int, Ref<IContext>> OnItemInsert;
    Event<int> OnItemRemove;
    Event<> OnItemsClear;
    /// Raised after an insertion, a removal or a clearing.
    Event<> OnAfterCollectionChange;
    /// Raised whenever the selection is set, even to what it was.
    Event<> OnSelectionChange;
    /// Raised after a move, with the old and the new index.
    Event<int, int> OnItemsReorder;

protected:
    explicit CollectionBase(bool autoSelect);

    /// Announces an insertion and gives the index at which to make it.
    int BeginInsert(int position, Object* item);
    void EndInsert();
    int IndexOfObject(const Object* item) const;
    bool RemoveObject(const Object* item);
    bool IsInside(int index) const { return index >= 0 && index < Size(); }
    /// Counts the changes to the list, so that a loop over it can tell.
    uint32_t Version() const { return _version; }
    void ThrowIfChangedSince(uint32_t version) const;

private:
    // The storage, which the typed collection keeps.
    virtual int Size() const = 0;
    virtual Object* ObjectAt(int index) const = 0;
    virtual void Erase(int index, int count) = 0;
    virtual void SwapWithNext(int index) = 0;
    virtual Ref<VariableContextBase> Selection() const = 0;

    void AddBindingDependency(IBinding& binding) override { _dependencies.Add(binding); }
    Object* ObjectOrNone(int index) const { return IsInside(index) ? ObjectAt(index) : nullptr; }
    void UpdateAuxProperties();
    void UpdateSelectionFlags();

    bool _autoSelect;
    uint32_t _version = 0;
    std::map<int, Ref<VariableContextBase>> _indexedPlaceholders;
    BindingDependencies _dependencies;
};

/// An observable list of `Ref<T>`. The items must be view-models; T itself may be any of their classes or interfaces,
/// and may be forward-declared.
template <class T>
class Collection : public CollectionBase {
public:
    /// Throws when it is advanced after the collection has changed; loop over Items() to change it on the way.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Ref<T>;
        using reference = Ref<T>;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const Collection& list, int index) : _list(&list), _index(index), _version(list.Version()) {}

        Ref<T> operator*() const { return _list->At(_index); }
        Iterator& operator++() {
            _list->ThrowIfChangedSince(_version);
            ++_index;
            return *this;
        }
        Iterator operator++(int) { return std::exchange(*this, std::next(*this)); }
        bool operator==(const Iterator& other) const { return _index == other._index; }

    private:
        const Collection* _list = nullptr;
        int _index = 0;
        uint32_t _version = 0;
    };

    /// With `autoSelect` the first item to arrive is selected, and removals keep something selected.
    explicit Collection(bool autoSelect = false) : CollectionBase(autoSelect) {}

    /// A position outside the list appends.
    void Insert(int position, Ref<T> item) {
        const int index = BeginInsert(position, item.Identity());
        _items.insert(_items.begin() + index, std::move(item));
        EndInsert();
    }
    void Add(Ref<T> item) { Insert(Size(), std::move(item)); }
    template <class Range = std::vector<Ref<T>>>
    void AddRange(Range&& items) {
        for (const Ref<T>& item : Copy(items))
            Add(item);
    }
    template <class Range = std::vector<Ref<T>>>
    void SetItems(Range&& items) {
        const std::vector<Ref<T>> copy = Copy(items);
        Clear();
        AddRange(copy);
    }
    /// False when this very object is not in the list.
    bool Remove(const Ref<T>& item) { return RemoveObject(item.Identity()); }

    /// Throws for an index outside the list.
    Ref<T> At(int index) const { return CheckedAt(_items, index); }
    /// Replaces an entry, announcing nothing.
    void SetAt(int index, Ref<T> item) { CheckedAt(_items, index) = std::move(item); }
    /// None for an index outside the list.
    Ref<T> GetItem(int index) const { return IsInside(index) ? At(index) : nullptr; }
    /// A copy.
    std::vector<Ref<T>> Items() const { return _items; }
    /// The list itself; changes made through it are not announced.
    std::vector<Ref<T>>& RawItems() { return _items; }
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, Size()}; }

    /// -1 when it is not in the list.
    int IndexOf(const Ref<T>& item) const { return IndexOfObject(item.Identity()); }
    bool Contains(const Ref<T>& item) const { return IndexOf(item) >= 0; }
    /// The first item that matches, or none.
    template <class Match>
    Ref<T> Find(Match match) const {
        const Iterator found = std::find_if(begin(), end(), match);
        return found == end() ? nullptr : *found;
    }
    template <class Match>
    bool Exists(Match match) const {
        return std::any_of(begin(), end(), match);
    }

    Ref<T> SelectedItem() const { return SelectedItemVariableContext->Value(); }
    /// Publishes the item and selects nothing; see SelectItem.
    void SetSelectedItem(const Ref<T>& item) { SelectedItemVariableContext->SetValue(item); }

    const Ref<VariableContext<T>> SelectedItemVariableContext = New<VariableContext<T>>();

private:
    template <class Range>
    static std::vector<Ref<T>> Copy(Range& items) {
        return std::vector<Ref<T>>(std::ranges::begin(items), std::ranges::end(items));
    }

    int Size() const final { return static_cast<int>(_items.size()); }
    Object* ObjectAt(int index) const final { return _items.begin()[index].Identity(); }
    void Erase(int index, int count) final { _items.erase(_items.begin() + index, _items.begin() + index + count); }
    void SwapWithNext(int index) final { std::iter_swap(_items.begin() + index, _items.begin() + index + 1); }
    Ref<VariableContextBase> Selection() const final { return SelectedItemVariableContext; }

    std::vector<Ref<T>> _items;
};

} // namespace TansyBrook
