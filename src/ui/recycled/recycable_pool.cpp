/*
 * Lends out copies of a template and takes them back. Allocate passes new copies through Unspawn,
 * so they enter the free list in the same state as returned ones. The list holds them weakly, so
 * Peek first drops destroyed ones from its end.
 */
#include "ui/recycled/recycable_pool.h"

#include "core/scene/scene_object_utils.h"

namespace TansyBrook {

void RecycablePool::Allocate(int count) {
    for (int made = 0; made < count; ++made)
        Unspawn(_source->InstantiateInactive(_parent));
}

Ref<SceneObject> RecycablePool::Peek() {
    while (!_free.empty() && !_free.back())
        _free.pop_back();
    if (_free.empty()) {
        if (!_allocateWhenEmpty)
            throw std::logic_error("Pool has not enough objects");
        Allocate();
    }
    return _free.back();
}

Ref<SceneObject> RecycablePool::Spawn() {
    Ref<SceneObject> item = Peek();
    _free.pop_back();
    item->SetActive(true);
    return item;
}

void RecycablePool::Unspawn(const Ref<SceneObject>& item) {
    if (!item)
        return;
    item->SetActive(false);
    if (item->Parent() != _parent)
        item->SetParent(_parent);
    TransformUtils::ResetPlacement(*item);
    // Whoever used the copy may have scaled it, as DrumWave does.
    item->SetLocalScale(Vector3(1));
    _free.emplace_back(item);
}

} // namespace TansyBrook
