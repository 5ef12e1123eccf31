#include "rooms/views/slot_view.h"

#include <stdexcept>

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

Task<> SlotView::PlayBuildingAsyncOn(Ref<SceneObject> item) {
    try {
        if (!item)
            co_return;
        std::vector<Task<>> effects;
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
    for (const Ref<SceneObject>& child : Node()->Children())
        if (!child->GetComponent<VirtualCamera>())
            _items.push_back(child);
}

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

Task<> InstantSlotView::SetAsync(std::string itemId) {
    Set(itemId);
    co_return;
}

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
    if (_slot)
        _slot->ItemIdProperty->OnChange.Unsubscribe(this, &SlotItemChanger::OnItemIdChanged);
}

Vector3 SlotCustomPivot::Position() const {
    return Node()->TransformPoint(LocalPosition);
}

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
    if (Input::TouchCount() > 1 || event->Dragging)
        return;
    for (const Ref<UserInteractionEffect>& effect : Node()->GetComponents<UserInteractionEffect>())
        effect->Play();
}

} // namespace TansyBrook
