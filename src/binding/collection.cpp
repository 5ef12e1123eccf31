/*
 * Keeps the bindable side of a collection, its count, selection, flags and placeholders, in step
 * with the items. An insertion runs through BeginInsert, which announces it and returns the index
 * to store at, and then EndInsert, which refreshes the properties. Removing, clearing and moving
 * refresh them through the same UpdateAuxProperties.
 */
#include "binding/collection.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(CollectionBase, Context) {
    PROPERTY(ItemsCountProperty);
    PROPERTY_AS("CountProperty", ItemsCountProperty);
    PROPERTY(HasItemsProperty);
    PROPERTY(SelectedIndexProperty);
    PROPERTY(HasSelectionProperty);
    PROPERTY(FirstItemSelectedProperty);
    PROPERTY(LastItemSelectedProperty);
    PROPERTY_AS("SelectedItemVariableContext", Selection);
    COMMAND(SelectItem);
    COMMAND(Clear);
}

CollectionBase::CollectionBase(bool autoSelect)
    : ItemsCountProperty(New<ReadonlyProperty<int>>()),
      HasItemsProperty(New<ReadonlyProperty<bool>>()),
      SelectedIndexProperty(New<ReadonlyProperty<int>>(-1)),
      HasSelectionProperty(New<ReadonlyProperty<bool>>()),
      FirstItemSelectedProperty(New<ReadonlyProperty<bool>>()),
      LastItemSelectedProperty(New<ReadonlyProperty<bool>>()),
      _autoSelect(autoSelect) {}

Ref<IContext> CollectionBase::GetBaseItem(int index) const {
    return Ref(ObjectOrNone(index)).As<IContext>();
}

std::vector<Ref<IContext>> CollectionBase::BaseItems() const {
    std::vector<Ref<IContext>> items;
    items.reserve(Size());
    for (int index = 0; index < Size(); ++index)
        items.push_back(GetBaseItem(index));
    return items;
}

// Made at the first request and kept by index, not by item, so it follows whatever comes to stand
// at that index.
Ref<VariableContextBase> CollectionBase::GetItemPlaceholder(int index) {
    Ref<VariableContextBase>& placeholder = _indexedPlaceholders[index];
    if (!placeholder)
        placeholder = New<VariableContext<Object>>(ObjectOrNone(index));
    return placeholder;
}

void CollectionBase::SetSelectedIndex(int index) {
    SelectedIndexProperty->InternalSetValue(index);
}

// An index outside the list clears the selection and is stored as -1. The event comes last, so
// that subscribers find the index, the selected item and the flags in agreement.
void CollectionBase::SelectItem(int index) {
    const Ref<Object> item = ObjectOrNone(index);
    SetSelectedIndex(IsInside(index) ? index : -1);
    Selection()->Replace(item.Identity());
    UpdateSelectionFlags();
    _dependencies.Rebind();
    OnSelectionChange.Raise();
}

int CollectionBase::BeginInsert(int position, Object* item) {
    const Ref<IContext> context = Ref(item).As<IContext>();
    // A null or dead item is let through; only a live object that is no context is refused, before
    // any subscriber hears of it.
    if (item && item->IsAlive() && !context)
        throw TypeError(item->ClassName() + " is not a context, so it cannot be an item of a collection");
    // A position outside the list means its end: with 3 items, both -1 and 10 give 3.
    const int index = IsInside(position) ? position : Size();
    OnItemInsert.Raise(index, context);
    return std::min(index, Size()); // A subscriber may have shortened the list.
}

void CollectionBase::EndInsert() {
    UpdateAuxProperties();
    // A size of 1 here means that the list was empty before, so later insertions do not take over
    // the selection.
    if (_autoSelect && Size() == 1)
        SelectItem(0);
    OnAfterCollectionChange.Raise();
}

void CollectionBase::RemoveAt(int index) {
    if (!IsInside(index))
        return;
    OnItemRemove.Raise(index);
    // Checked again, since a subscriber to the event above may have shortened the list.
    if (IsInside(index))
        Erase(index, 1);
    UpdateAuxProperties();
    // With automatic selection the index is held inside the shortened list: if the last of 3 items
    // was selected and is removed, 2 becomes 1. Otherwise the same index is selected again, which
    // ends as -1 if it now lies past the end.
    SelectItem(_autoSelect && Size() > 0 ? std::clamp(SelectedIndex(), 0, Size() - 1) : SelectedIndex());
    OnAfterCollectionChange.Raise();
}

bool CollectionBase::RemoveObject(const Object* item) {
    const int index = IndexOfObject(item);
    if (index < 0)
        return false;
    // Dropped first, so that the selection does not pass to the item that moves into the gap. With
    // automatic selection, RemoveAt then raises -1 to 0 and the first remaining item is selected.
    if (Selection()->ObjectValue() == item)
        SelectItem(-1);
    RemoveAt(index);
    return true;
}

void CollectionBase::Clear() {
    // Raised while the items are still in place, so that subscribers can reach them.
    OnItemsClear.Raise();
    SelectItem(-1);
    Erase(0, Size());
    UpdateAuxProperties();
    OnAfterCollectionChange.Raise();
}

void CollectionBase::MoveItem(int from, int to) {
    if (!IsInside(from) || !IsInside(to) || from == to)
        return;
    // Swapping neighbours keeps the order of the other items: moving 0 to 2 turns A B C into B A C
    // and then B C A. On the way down the index is lowered before the swap, so moving 2 to 0 swaps
    // at 1 and then at 0.
    for (int index = from; index != to;)
        SwapWithNext(index < to ? index++ : --index);
    UpdateAuxProperties();
    OnItemsReorder.Raise(from, to);
}

int CollectionBase::IndexOfObject(const Object* item) const {
    for (int index = 0; index < Size(); ++index) {
        if (ObjectAt(index) == item)
            return index;
    }
    return -1;
}

void CollectionBase::ThrowIfChangedSince(uint32_t version) const {
    if (version != _version)
        throw std::logic_error("The collection was changed during a loop over it");
}

void CollectionBase::UpdateAuxProperties() {
    // Makes ThrowIfChangedSince fail for a loop that began before this change, a mere reordering
    // included.
    ++_version;
    ItemsCountProperty->InternalSetValue(Size());
    HasItemsProperty->InternalSetValue(Size() > 0);
    UpdateSelectionFlags();
    // A change may shift items to other indices, so each placeholder is given what now stands at
    // its own.
    for (const auto& [index, placeholder] : _indexedPlaceholders)
        placeholder->Replace(ObjectOrNone(index));
}

void CollectionBase::UpdateSelectionFlags() {
    HasSelectionProperty->InternalSetValue(SelectedIndex() >= 0);
    FirstItemSelectedProperty->InternalSetValue(Count() > 0 && SelectedIndex() == 0);
    // Without the test of the count, an empty list with nothing selected would pass, as -1 equals
    // 0 - 1.
    LastItemSelectedProperty->InternalSetValue(Count() > 0 && SelectedIndex() == Count() - 1);
}

} // namespace TansyBrook
