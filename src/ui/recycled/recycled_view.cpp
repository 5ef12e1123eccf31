/*
 * Keeps a map from index to element for the entries in view, taking elements from a pool and
 * giving them back as the range moves. Show and Hide make all single changes to that map, and the
 * range, slot and swap operations are built on them. Fill is raised once for each spawn, so an
 * element that stays in view is not bound again.
 */
#include "ui/recycled/recycled_view.h"

#include "core/scene/scene_object_utils.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(RecycledView, Component) {
    FIELD(ItemTemplate);
}

DESCRIBE(RecycableCells, RecycledView) {
    FIELD(Bounds);
    FIELD(PoolTransform);
}

void RecycledView::Validate() const {
    if (!ItemTemplate)
        throw std::logic_error("ItemTemplate is not set");
}

RecycablePool& RecycledView::Pool() {
    // Built on the first call, so ItemTemplate has to be set before anything is shown.
    return _pool ? *_pool : _pool.emplace(ItemTemplate, PoolParent());
}

void RecycledView::UnspawnAll() {
    // A ShowRange whose Fill handler gets here sees the new number and stops, instead of adding
    // the rest of an outdated range.
    ++_generation;
    while (!_visible.empty())
        Hide(_visible.begin()->first);
}

void RecycledView::Show(int index) {
    if (_visible.contains(index))
        return;
    const Ref<SceneObject> item = Pool().Spawn();
    _visible[index] = item;
    // Stored and placed before Fill is raised, so a handler finds the element in VisibleItems and
    // at its position.
    Place(*item, index);
    Fill.Raise(index, item);
}

void RecycledView::Hide(int index) {
    // Extracting an absent index gives an empty handle, so hiding what is not shown does nothing.
    if (const auto entry = _visible.extract(index))
        Pool().Unspawn(entry.mapped());
}

void RecycledView::Swap(int a, int b) {
    // Either index may be out of view; Show spawns it, so that there are two elements to exchange.
    Show(a);
    Show(b);
    std::swap(_visible.at(a), _visible.at(b));
    Place(*_visible.at(a), a);
    Place(*_visible.at(b), b);
}

void RecycledView::ShowRange(int first, int last, int count) {
    first = std::clamp(first, 0, count - 1);
    last = std::clamp(last, 0, count - 1);
    // The map is ordered, so trimming both ends leaves just the overlap. Going from 0..4 to 2..6
    // hides 0 and 1, keeps 2 to 4 without a new Fill, and spawns 5 and 6.
    while (!_visible.empty() && _visible.begin()->first < first)
        Hide(_visible.begin()->first);
    while (!_visible.empty() && _visible.rbegin()->first > last)
        Hide(_visible.rbegin()->first);
    for (int index = first, generation = _generation; index <= last && generation == _generation; ++index)
        Show(index);
}

void RecycableCells::Init(std::vector<Weak<SceneObject>> cells) {
    // The elements go back while their indices still refer to the old slots.
    UnspawnAll();
    _cells = std::move(cells);
}

void RecycableCells::Place(SceneObject& item, int index) {
    item.SetParent(_cells[index]);
    item.SetAnchoredPosition({});
}

void RecycableCells::LateUpdate() {
    if (_cells.empty())
        return;
    const Rect bounds = RectTransformUtils::GetWorldRect(*Bounds);
    for (int index = 0; index < std::ssize(_cells); ++index) {
        // A slot that has been destroyed counts as out of view, and its element is hidden.
        if (_cells[index] && bounds.Overlaps(RectTransformUtils::GetWorldRect(*_cells[index])))
            Show(index);
        else
            Hide(index);
    }
}

} // namespace TansyBrook
