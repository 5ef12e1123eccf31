/*
 * A slot's current item is kept on show in the room. SlotItemChanger listens to the slot's item id
 * and calls Set on its view. InstantSlotView switches between children already in the template,
 * while AddressableSlotView loads a template, instantiates it and destroys the previous item. Both
 * raise _itemChanged once the new item, or none, is in place. The slot must be handed over through
 * Initialize first, since defaults and caching read its definition.
 */
#include "rooms/views/slot_view.h"

#include <stdexcept>

#include "catalogue/assets/addressables_utils.h"
#include "core/logging/log.h"
#include "defs/rooms/slots_def.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/input/input.h"
#include "model/rooms/slots_data.h"
#include "rooms/views/slot_effects.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(SlotView, Component) {}
DESCRIBE(InstantSlotView, SlotView) {}
DESCRIBE(AddressableSlotView, SlotView) {
    FIELD_AS("IsItemCachingAvailable", ItemCachingAvailable);
}
DESCRIBE(SlotItemChanger, Component) {}
DESCRIBE(SlotCustomPivot, Component) {
    FIELD(LocalPosition);
}
DESCRIBE(PlayEffectsOnClick, Component) {}

void SlotView::SetDefault() {
    Set(SlotData()->Def->DefaultItemId);
}

void SlotView::PlayInteractionOn(const Ref<SceneObject>& item, bool isBounce) const {
    if (!item)
        return;
    // Without isBounce, effects of the bounce type or derived from it are left out and the others
    // still play.
    for (const Ref<UserInteractionEffect>& effect : item->GetComponents<UserInteractionEffect>())
        if (isBounce || !effect.As<BounceUserInteractionEffect>())
            effect->Play();
}

void SlotView::PlayBuildingOn(const Ref<SceneObject>& item) const {
    if (!item)
        return;
    for (const Ref<BuildingEffect>& effect : item->GetComponents<BuildingEffect>())
        effect->Play();
}

// The item is taken by value so that it stays alive through the wait. Failures are logged here, so
// whoever awaits the effects carries on.
Task<> SlotView::PlayBuildingAsyncOn(Ref<SceneObject> item) {
    try {
        if (!item)
            co_return;
        std::vector<Task<>> effects;
        // The effects are collected before the wait so that they run side by side: effects of 0.5
        // and 0.8 seconds take about 0.8 together, not 1.3.
        for (const Ref<BuildingEffect>& effect : item->GetComponents<BuildingEffect>())
            effects.push_back(effect->PlayAsync());
        co_await WhenAll(std::move(effects));
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void InstantSlotView::Initialize(const Ref<TansyBrook::SlotData>& slot) {
    _slot = slot;
    _items.clear();
    // Children with a virtual camera are not items; listing them would make Set switch them off.
    for (const Ref<SceneObject>& child : Node()->Children())
        if (!child->GetComponent<VirtualCamera>())
            _items.push_back(child);
}

// Switches every item off and then the named one on. An empty id leaves the slot bare. An unknown
// id throws after the switching off, so the slot is left empty and _itemChanged is not raised.
void InstantSlotView::Set(const std::string& itemId) {
    _shown = nullptr;
    _outline = nullptr;
    for (const Ref<SceneObject>& item : _items)
        item->SetActive(false);
    if (!itemId.empty()) {
        for (const Ref<SceneObject>& item : _items)
            if (item->Name() == itemId)
                _shown = item;
        if (!_shown)
            throw std::runtime_error("Не найдена трансформация с именем " + itemId);
        _outline = _shown->GetComponent<Engine::Outline>();
        _shown->SetActive(true);
    }
    _itemChanged.Raise(itemId);
}

// Nothing is loaded, so the task is complete once Set returns and the token has no use.
Task<> InstantSlotView::SetAsync(std::string itemId, CancellationToken) {
    Set(itemId);
    co_return;
}

void AddressableSlotView::Set(const std::string& itemId) {
    // Restart cancels the load under way, so the latest call wins. The task is kept for
    // PlayBuildingEffectAsync to wait on.
    _lastSet = SetAsync(itemId, _setCancellation.Restart());
}

Task<> AddressableSlotView::SetAsync(std::string itemId, CancellationToken token) {
    try {
        if (itemId.empty()) {
            if (_shown)
                _shown->Destroy();
            _shown = nullptr;
            _outline = nullptr;
            _currentItemId.clear();
            _itemChanged.Raise(itemId);
            co_return;
        }
        // After CacheItems the handles of the slot's items are already in the map, so no new load
        // is asked for.
        if (!_isCached)
            CacheItem(itemId);
        // The old item stays in place during the load, so the slot does not stand empty.
        const Ref<Template> loaded = co_await _handles.Find(itemId)->GetTask();
        // A newer call may have changed the slot during the wait. If "a" is still loading when "b"
        // is set, the run for "a" stops here and does not replace "b".
        if (token.IsCancelled())
            co_return;
        if (_shown)
            _shown->Destroy();
        _currentItemId = itemId;
        _shown = loaded->Instantiate(Node());
        _outline = _shown->GetComponent<Engine::Outline>();
        _itemChanged.Raise(itemId);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

// A valid handle is reused, whether its load has finished or not, so the same template is not
// requested twice.
void AddressableSlotView::CacheItem(const std::string& itemId) {
    if (const AssetHandle<Template>* handle = _handles.Find(itemId); handle && handle->IsValid())
        return;
    _handles[itemId] = AddressablesUtils::CheckCacheMiss(Assets::Current().LoadAsync<Template>(itemId), itemId);
}

void AddressableSlotView::CacheItems() {
    if (_isCached)
        return;
    for (const Ref<SlotItemDef>& item : _slot->Def->Items)
        CacheItem(item->Id);
    // Set only after the whole loop: if a load request throws, the cache does not count as filled.
    _isCached = true;
}

void AddressableSlotView::ReleaseItemsCache() {
    if (!_isCached)
        return;
    for (auto& [id, handle] : _handles)
        if (id != _currentItemId && handle.IsValid()) {
            handle.Release();
            // Clearing the entry keeps CacheItem from taking the released handle for a usable one.
            handle = {};
        }
    _isCached = false;
}

Task<> AddressableSlotView::PlayBuildingEffectAsync() {
    try {
        // The last Set may still be loading; without this wait the effect would play on the
        // previous item or on none.
        if (_lastSet)
            co_await *_lastSet;
        co_await PlayBuildingAsyncOn(_shown);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

// Only later changes of the id reach the view; the item the slot has now is not set here.
void SlotItemChanger::Initialize(const Ref<TansyBrook::SlotData>& slot, const Ref<SlotView>& view) {
    _slot = slot;
    _view = view;
    _slot->ItemIdProperty->OnChange.Subscribe(this, &SlotItemChanger::OnItemIdChanged);
}

void SlotItemChanger::OnItemIdChanged() {
    if (_view)
        _view->Set(_slot->ItemId());
}

void SlotItemChanger::OnDestroy() {
    // The slot is unset when Initialize was never called, and then there is no subscription to
    // remove.
    if (_slot)
        _slot->ItemIdProperty->OnChange.Unsubscribe(this, &SlotItemChanger::OnItemIdChanged);
}

Vector3 SlotCustomPivot::Position() const {
    return Node()->TransformPoint(LocalPosition);
}

// Makes the anchor on the first call and returns the same one afterwards. As a child of this
// object it moves along with it.
Ref<SceneObject> SlotCustomPivot::GetPositionTransform() {
    if (!_anchor) {
        _anchor = SceneObject::Create("[Custom Pivot Transform]", Node());
        _anchor->SetLocalPosition(LocalPosition);
    }
    return _anchor;
}

void SlotCustomPivot::OnDestroy() {
    if (_anchor)
        _anchor->Destroy();
}

void PlayEffectsOnClick::OnPointerClick(const Ref<PointerEventData>& event) {
    // A gesture with several fingers or a drag is not a tap. Unlike PlayInteractionOn without
    // isBounce, a tap here plays the bounce effects as well.
    if (Input::TouchCount() > 1 || event->Dragging)
        return;
    for (const Ref<UserInteractionEffect>& effect : Node()->GetComponents<UserInteractionEffect>())
        effect->Play();
}

} // namespace TansyBrook
