/*
 * A room's template is tied to its data here. RoomView indexes the slot views by object name,
 * which serves as the slot id. DecorViewController follows the room's Decors: an insert
 * instantiates a template and shows its DecorView, and a removal hides the view and then destroys
 * its object. DecorView passes showing and hiding to DecorAnimation, whose completion callback
 * leads back to the destruction. Initialize must run before the controller has anything to follow.
 */
#include "rooms/views/room_view.h"

#include <stdexcept>

#include "catalogue/assets/addressables_utils.h"
#include "core/logging/log.h"
#include "model/rooms/room_data.h"
#include "rooms/views/slot_effects.h"
#include "rooms/views/slot_view.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(RoomView, Component) {}
DESCRIBE(DecorViewController, Component) {
    FIELD(decorRoot);
}
DESCRIBE(DecorView, Component) {}
DESCRIBE(DecorAnimation, Component) {
    FIELD(Animation);
    FIELD(showingClip);
    FIELD(hidingClip);
}

void RoomView::Initialize(const Ref<TansyBrook::RoomData>& room) {
    _room = room;
    // Emptying the map first lets the view be initialized again without its old names counting as
    // duplicates.
    _slotViews = {};
    for (const Ref<SlotView>& view : Node()->GetComponentsInChildren<SlotView>(true))
        if (!_slotViews.TryAdd(view->Node()->Name(), view))
            throw std::invalid_argument("Two slot views are named '" + view->Node()->Name() + "'.");
}

Ref<SlotView> RoomView::GetSlotView(const std::string& slotId) const {
    const Ref<SlotView>* view = _slotViews.Find(slotId);
    return view ? *view : nullptr;
}

void DecorViewController::Initialize(const Ref<TansyBrook::RoomData>& room) {
    _room = room;
    _instantiated = {};
    _room->Decors.OnItemInsert.Subscribe(this, &DecorViewController::OnDecorInsert);
    _room->Decors.OnItemRemoved.Subscribe(this, &DecorViewController::OnDecorRemoved);
    // Records already in the room go through the same handler as later inserts; the flag makes
    // them appear at once, while decorations added afterwards play their showing clip.
    _isRestoring = true;
    for (const DecorData& decor : _room->Decors.Values())
        OnDecorInsert(decor.Id, decor);
    _isRestoring = false;
}

// Stops following the room but leaves the instantiated decorations alone. Without a room there was
// no subscription to undo.
void DecorViewController::Dispose() {
    if (!_room)
        return;
    _room->Decors.OnItemInsert.Unsubscribe(this, &DecorViewController::OnDecorInsert);
    _room->Decors.OnItemRemoved.Unsubscribe(this, &DecorViewController::OnDecorRemoved);
}

void DecorViewController::OnDecorInsert(const std::string& id, const DecorData& data) {
    // A hidden record gets no object and no entry, so its later removal finds nothing to do.
    if (!data.IsVisible)
        return;
    const Ref<DecorDef> def = _room->Def->GetDecor(id);
    if (!def)
        return;
    const Ref<SceneObject> parent = decorRoot ? Ref<SceneObject>(decorRoot) : Ref<SceneObject>(Node());
    // A template that cannot be made is logged, and the room's other decorations stand.
    const Ref<SceneObject> decor = AddressablesUtils::Instantiate(def->Prefab, parent);
    if (!decor)
        return;
    const Ref<DecorView> view = decor->GetComponent<DecorView>();
    if (!view) {
        Log::Error("Failed to get DecorView from prefab '" + def->Prefab + "'");
        return;
    }
    _instantiated[id] = view;
    view->SetVisible(true, _isRestoring);
}

void DecorViewController::OnDecorRemoved(const std::string& id) {
    const Ref<DecorView>* view = _instantiated.Find(id);
    if (!view)
        return;
    // The pointer leads into the map and must not be used after Remove, so the reference is copied
    // first. The entry goes before the hiding clip ends, which leaves the id free for a new
    // decoration in the meantime.
    const Ref<DecorView> removed = *view;
    _instantiated.Remove(id);
    removed->Destroy();
}

void DecorView::SetVisible(bool visible, bool immediate, std::function<void()> complete) {
    if (!visible && !immediate)
        if (const Ref<DestroyEffect> effect = Node()->GetComponent<DestroyEffect>())
            effect->Play();
    // Without a DecorAnimation there is nothing to wait for, so the callback runs at once.
    if (const Ref<DecorAnimation> animation = Node()->GetComponent<DecorAnimation>()) {
        animation->SetVisible(visible, immediate, [complete] {
            if (complete)
                complete();
        });
    } else if (complete) {
        complete();
    }
}

// The object lives until its hiding clip has ended. A later SetVisible stops that routine, and
// then neither the destruction nor `complete` follows.
void DecorView::Destroy(std::function<void()> complete) {
    // The node is held weakly because it may be destroyed during the hiding clip; `complete` is
    // still called in that case.
    SetVisible(false, false, [node = Weak(Node()), complete] {
        if (node)
            node->Destroy();
        if (complete)
            complete();
    });
}

void DecorAnimation::OnCreate() {
    if (!Animation)
        Animation = Node()->GetComponentInChildren<Engine::Animation>(true);
}

void DecorAnimation::SetVisible(bool visible, bool immediately, std::function<void()> complete) {
    // Restart ends the previous run's token, so two runs do not drive the same clips at once.
    Run(visible, immediately, std::move(complete), _routine.Restart());
}

Task<> DecorAnimation::Run(bool visible, bool immediately, std::function<void()> complete, CancellationToken token) {
    const auto finish = [&complete] {
        if (complete)
            complete();
    };
    const std::string clip = visible ? showingClip : hidingClip;
    const Ref<Engine::Animation> animation = Animation;
    // When only the opposite clip exists, its first frame stands for the wanted state: to show a
    // decoration that has just a hiding clip, that clip is frozen at time 0, before it has hidden
    // anything. With neither clip, the run simply completes.
    if (!animation || !animation->HasClip(clip)) {
        const std::string other = visible ? hidingClip : showingClip;
        if (animation && animation->HasClip(other)) {
            animation->Play(other);
            const Ref<ClipState> state = animation->State(other);
            state->Speed = 0;
            state->SetNormalizedTime(0);
            animation->Sample();
        }
        finish();
        co_return;
    }
    animation->Play(clip);
    const Ref<ClipState> state = animation->State(clip);
    if (immediately) {
        // Speed 0 holds the clip at its last frame, and Sample applies that pose now instead of at
        // the next animation update.
        state->Speed = 0;
        state->SetNormalizedTime(1);
        animation->Sample();
        finish();
        co_return;
    }
    // Speed and time are set anew because an earlier immediate call may have left this clip frozen
    // at its end.
    state->Speed = 1;
    state->SetNormalizedTime(0);
    try {
        co_await WaitWhile([animation, clip] { return animation->IsPlaying(clip); }, token);
    } catch (const OperationCancelled&) {
        // A run that was replaced or whose component was destroyed ends silently; its callback is
        // not called.
        co_return;
    }
    finish();
}

} // namespace TansyBrook
