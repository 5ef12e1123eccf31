#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/scene/scene_object.h"
#include "runtime/tasks/cancellation.h"
#include "runtime/tasks/task.h"
#include "runtime/values/ordered_map.h"

namespace TansyBrook {

class RoomData;
class SlotView;
struct DecorData;

/// The root of a room's template: the room it shows and its slot views by slot id.
class RoomView final : public Component {
public:
    /// Throws when two slot views share a name.
    void Initialize(const Ref<TansyBrook::RoomData>& room);

    const Ref<TansyBrook::RoomData>& RoomData() const { return _room; }
    std::vector<Ref<SlotView>> SlotViews() const { return _slotViews.Values(); }
    /// None when the room has no view of that name.
    Ref<SlotView> GetSlotView(const std::string& slotId) const;

private:
    Ref<TansyBrook::RoomData> _room;
    OrderedMap<std::string, Ref<SlotView>> _slotViews;
};

/// Keeps a room's decorations standing while they have a visible record, under `decorRoot`.
class DecorViewController final : public Component {
public:
    void Initialize(const Ref<TansyBrook::RoomData>& room);
    void Dispose() override;

    const Ref<TansyBrook::RoomData>& RoomData() const { return _room; }
    const OrderedMap<std::string, Ref<class DecorView>>& InstantiatedDecors() const { return _instantiated; }
    bool IsRestoring() const { return _isRestoring; }

    Weak<SceneObject> decorRoot;

private:
    void OnDecorInsert(const std::string& id, const DecorData& data);
    void OnDecorRemoved(const std::string& id);

    Ref<TansyBrook::RoomData> _room;
    OrderedMap<std::string, Ref<DecorView>> _instantiated;
    bool _isRestoring = false;
};

/// The root of a decoration's template.
class DecorView final : public Component {
public:
    /// Hiding, unless immediately, plays the object's destroy effect too.
    void SetVisible(bool visible, bool immediate, std::function<void()> complete = {});
    /// Hides the decoration and then destroys its object.
    void Destroy(std::function<void()> complete = {});
};

/// Shows and hides a decoration with its two clips; it never changes whether the object is active.
class DecorAnimation final : public Component {
public:
    /// Stops the routine under way. Immediately rests in the clip's last pose; a missing clip rests in the other's
    /// first pose.
    void SetVisible(bool visible, bool immediately, std::function<void()> complete);

    /// By default the first under the object.
    Weak<Engine::Animation> Animation;
    std::string showingClip = "Showing";
    std::string hidingClip = "Hiding";

private:
    void OnCreate() override;
    void OnDestroy() override { _routine.Cancel(); }
    Task<> Run(bool visible, bool immediately, std::function<void()> complete, CancellationToken token);

    CancellationSource _routine;
};

} // namespace TansyBrook
