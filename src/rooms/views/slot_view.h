#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_handle.h"
#include "engine/render/cut_out.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/events/handlers.h"
#include "runtime/objects/event.h"
#include "runtime/tasks/cancellation.h"
#include "runtime/tasks/task.h"
#include "runtime/values/ordered_map.h"

namespace TansyBrook {

class SlotData;

/// Shows the item of one slot. Its object is named by the slot's id and stands in the room's template.
class SlotView : public Component {
public:
    /// Carries the id of the item now shown, empty for none.
    virtual Event<std::string>& ItemChanged() = 0;
    virtual Ref<TansyBrook::SlotData> SlotData() const = 0;
    /// Round the shown item, for the selector to highlight the slot; none without one.
    virtual Ref<Engine::Outline> Outline() const = 0;
    /// Only where this holds does the upgrade flow keep the slot's items loaded while the player tries them.
    virtual bool IsItemCachingAvailable() const = 0;

    virtual void Initialize(const Ref<TansyBrook::SlotData>& slot) = 0;
    /// An empty id shows nothing; use `SetDefault` for the slot's default look.
    virtual void Set(const std::string& itemId) = 0;
    /// Shows the slot's default item.
    void SetDefault();
    /// A newer call cancels an older one that is still loading: the older one then changes nothing.
    virtual Task<> SetAsync(std::string itemId, CancellationToken token = {}) = 0;
    /// A plain tap leaves the bounce effects out; the selector's feedback plays them all.
    virtual void PlayUserInteraction(bool isBounce) = 0;
    virtual void PlayBuildingEffect() = 0;
    virtual Task<> PlayBuildingEffectAsync() = 0;
    virtual void CacheItems() = 0;
    virtual void ReleaseItemsCache() = 0;

    /// The object of the item shown, or none.
    virtual Ref<SceneObject> ShownItem() const = 0;

protected:
    /// Plays the effects of the shown item.
    void PlayInteractionOn(const Ref<SceneObject>& item, bool isBounce) const;
    void PlayBuildingOn(const Ref<SceneObject>& item) const;
    static Task<> PlayBuildingAsyncOn(Ref<SceneObject> item);
};

/// A slot whose items all stand in the room's template as its children, named by item id; it shows one of them.
class InstantSlotView final : public SlotView {
public:
    Event<std::string>& ItemChanged() override { return _itemChanged; }
    Ref<TansyBrook::SlotData> SlotData() const override { return _slot; }
    Ref<Engine::Outline> Outline() const override { return _outline; }
    bool IsItemCachingAvailable() const override { return false; }

    /// Collects the children that are items: all but the slot's camera.
    void Initialize(const Ref<TansyBrook::SlotData>& slot) override;
    /// Throws std::runtime_error, with every item hidden, when no child has the id.
    void Set(const std::string& itemId) override;
    Task<> SetAsync(std::string itemId, CancellationToken token = {}) override;
    void PlayUserInteraction(bool isBounce) override { PlayInteractionOn(_shown, isBounce); }
    void PlayBuildingEffect() override { PlayBuildingOn(_shown); }
    Task<> PlayBuildingEffectAsync() override { return PlayBuildingAsyncOn(_shown); }
    void CacheItems() override {}
    void ReleaseItemsCache() override {}

    Ref<SceneObject> ShownItem() const override { return _shown; }
    const std::vector<Ref<SceneObject>>& Items() const { return _items; }

private:
    Event<std::string> _itemChanged;
    Ref<TansyBrook::SlotData> _slot;
    Ref<Engine::Outline> _outline;
    Ref<SceneObject> _shown;
    std::vector<Ref<SceneObject>> _items;
};

/// A slot whose items are templates of their own, keyed by item id, made under the view as they are shown. Outside the
/// selector only the shown item's template stays loaded.
class AddressableSlotView final : public SlotView {
public:
    Event<std::string>& ItemChanged() override { return _itemChanged; }
    Ref<TansyBrook::SlotData> SlotData() const override { return _slot; }
    Ref<Engine::Outline> Outline() const override { return _outline; }
    bool IsItemCachingAvailable() const override { return ItemCachingAvailable; }

    void Initialize(const Ref<TansyBrook::SlotData>& slot) override { _slot = slot; }
    /// Cancels the set under way and starts this one.
    void Set(const std::string& itemId) override;
    Task<> SetAsync(std::string itemId, CancellationToken token = {}) override;
    void PlayUserInteraction(bool isBounce) override { PlayInteractionOn(_shown, isBounce); }
    void PlayBuildingEffect() override { PlayBuildingOn(_shown); }
    /// After the last set, on the item it showed.
    Task<> PlayBuildingEffectAsync() override;
    /// Starts loading every item's template.
    void CacheItems() override;
    /// Releases all the templates but the shown item's; a later load takes them again.
    void ReleaseItemsCache() override;

    Ref<SceneObject> ShownItem() const override { return _shown; }
    const std::string& CurrentItemId() const { return _currentItemId; }
    bool IsCached() const { return _isCached; }

    bool ItemCachingAvailable = true;

private:
    void CacheItem(const std::string& itemId);

    Event<std::string> _itemChanged;
    Ref<TansyBrook::SlotData> _slot;
    Ref<Engine::Outline> _outline;
    std::string _currentItemId;
    Ref<SceneObject> _shown;
    CancellationSource _setCancellation;
    std::optional<Task<>> _lastSet;
    bool _isCached = false;
    OrderedMap<std::string, AssetHandle<Template>> _handles;
};

/// Keeps a slot view showing whatever item its slot holds, whoever changed it.
class SlotItemChanger final : public Component {
public:
    void Initialize(const Ref<TansyBrook::SlotData>& slot, const Ref<SlotView>& view);

private:
    void OnItemIdChanged();
    void OnDestroy() override;

    Ref<TansyBrook::SlotData> _slot;
    Weak<SlotView> _view;
};

/// Where the slot's cameras and pins look, in place of the slot's own position.
class SlotCustomPivot final : public Component {
public:
    Vector3 Position() const;
    /// Made on the first call, under this object, at `LocalPosition`.
    Ref<SceneObject> GetPositionTransform();

    /// In the slot's own space.
    Vector3 LocalPosition{0};

private:
    void OnDestroy() override;

    Ref<SceneObject> _anchor;
};

/// A click on its object, with one finger and no drag, plays the object's interaction effects.
class PlayEffectsOnClick final : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(const Ref<PointerEventData>& event) override;
};

} // namespace TansyBrook
