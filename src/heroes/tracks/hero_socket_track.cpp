/*
 * Puts items into a hero's sockets and takes them out as cutscene clips start, finish or are
 * skipped. The track's hero goes to each asset in ProcessClips and from there to the behaviour in
 * Initialize, so ProcessClips has to come first. The first frame looks up the sockets and acts at
 * once or waits for the director to play; OnFinish undoes a passing item, and OnSkip applies only
 * what would last. Each of these ends in Act, which relies on `_heroSockets` having been set
 * before.
 */
#include "heroes/tracks/hero_socket_track.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "heroes/tracks/hero_control_track.h"
#include "runtime/types/describe.h"
#include "runtime/types/registry.h"

namespace TansyBrook {

DESCRIBE_ENUM(HeroSocketActionType, AddAndRemove, Add, Remove);

DESCRIBE(HeroSocketControlTrack, TimelineTrackAsset) {
    FIELD(Hero);
}

DESCRIBE(HeroSocketBehaviour, SkipableBehaviour) {}

// TrackHero is not listed, as ProcessClips fills it from the track.
DESCRIBE(HeroSocketAsset, PlayableAsset) {
    FIELD(Action);
    FIELD(IsItemPersistent);
    FIELD(SocketType);
    FIELD(Item);
    FIELD(ItemKey);
    FIELD(Offset);
    FIELD(RotationEuler);
}

std::optional<TypeId> HeroSocketControlTrack::OutputType() const {
    return TypeId::Of<HeroSockets>();
}

void HeroSocketControlTrack::CheckClip(const Engine::TimelineClip& clip) const {
    TrackAsset::CheckClip(clip);
    if (!clip.Asset.Is<HeroSocketAsset>())
        throw std::invalid_argument("The hero socket track '" + Name + "' takes only socket clips");
    const auto action = clip.Asset.As<HeroSocketAsset>()->Action;
    // The enum may hold a number outside its names; caught here, it doesn't get as far as the
    // throw in Act while the cutscene runs.
    if (action != HeroSocketActionType::AddAndRemove && action != HeroSocketActionType::Add &&
        action != HeroSocketActionType::Remove)
        throw std::out_of_range("The socket clip at " + std::to_string(clip.Start) + " s of '" + Name +
                                "' has no action " + std::to_string(static_cast<int>(action)));
}

void HeroSocketControlTrack::ProcessClips() {
    TimelineTrackAsset::ProcessClips();
    for (Engine::TimelineClip& clip : Clips)
        if (const auto socket = clip.Asset.As<HeroSocketAsset>())
            socket->TrackHero = Hero;
}

std::optional<std::string> HeroSocketAsset::Name() const {
    if (!Item.Name.empty())
        return fmt::format("Set {} to {}", Item.Name, EnumName(SocketType));
    return "Set " + (ItemKey.empty() ? std::string("null") : ItemKey);
}

void HeroSocketAsset::Initialize(HeroSocketBehaviour& behaviour) {
    behaviour.InitializeTimelineClip(TimelineClip());
    behaviour.Action = Action;
    behaviour.IsPersistent = IsItemPersistent;
    behaviour.SocketType = SocketType;
    behaviour.Item = Item.Resolve<SceneObject>(Resolver);
    behaviour.ItemKey = ItemKey;
    behaviour.Offset = Offset;
    behaviour.RotationEuler = RotationEuler;
    behaviour.Hero = TrackHero;
}

Ref<HeroSockets> HeroSocketBehaviour::Sockets(Object* output) const {
    // An output that is given decides alone: the track's hero is looked up only without one.
    if (output)
        return Ref<Object>(output).As<HeroSockets>();
    const Ref<SceneObject> hero = Hero ? FindHeroObject(*Hero) : nullptr;
    return hero ? hero->GetComponent<HeroSockets>() : nullptr;
}

void HeroSocketBehaviour::ProcessFirstFrame(Playable&, const FrameData&, Object* output) {
    // Looked up before the wait, because StartOnResume is not handed an output.
    _heroSockets = Sockets(output);
    const Ref<PlayableDirector> director = Director;
    if (!director)
        return;
    if (director->IsPlaying())
        Start();
    else
        director->Played.Subscribe(this, &HeroSocketBehaviour::StartOnResume);
}

void HeroSocketBehaviour::StartOnResume() {
    // Only its own wait: the base may be waiting on the same event to finish the clip.
    if (const Ref<PlayableDirector> director = Director)
        director->Played.Unsubscribe(this, &HeroSocketBehaviour::StartOnResume);
    Start();
}

void HeroSocketBehaviour::Start() {
    // AddAndRemove starts as a plain add; its removal is left to OnFinish.
    Act(Action == HeroSocketActionType::Remove ? HeroSocketActionType::Remove : HeroSocketActionType::Add);
    _isStarted = true;
}

void HeroSocketBehaviour::OnFinish() {
    SkipableBehaviour::OnFinish();
    // Clears the flag as it reads it: a second finish does nothing, and a clip that never got to
    // start removes nothing.
    if (!std::exchange(_isStarted, false))
        return;
    if (Action == HeroSocketActionType::AddAndRemove)
        Act(HeroSocketActionType::Remove);
}

void HeroSocketBehaviour::OnSkip() {
    // Jumped over, the clip leaves what its end would have: an item added or removed for good.
    _heroSockets = Sockets(nullptr);
    // An item added and removed within the clip leaves no trace, so a skip has nothing to do for
    // it.
    if (Action != HeroSocketActionType::AddAndRemove)
        Act(Action);
}

void HeroSocketBehaviour::OnPlayableDestroy(Playable& playable) {
    // Drops the wait for Played, and any other this object has on it, so that the event can't call
    // a behaviour whose playable is gone.
    if (const Ref<PlayableDirector> director = Director)
        director->Played.UnsubscribeAll(this);
    SkipableBehaviour::OnPlayableDestroy(playable);
}

void HeroSocketBehaviour::Act(HeroSocketActionType action) {
    switch (action) {
    case HeroSocketActionType::AddAndRemove:
    case HeroSocketActionType::Add: AddItem(); return;
    case HeroSocketActionType::Remove: RemoveItem(); return;
    }
    // Reached only by a value outside the enum, as each named action returns above.
    throw std::out_of_range("action");
}

void HeroSocketBehaviour::AddItem() {
    const Ref<HeroSockets> sockets = _heroSockets;
    if (!sockets)
        return;
    // The key decides: with one, Item is not looked at; without one, IsPersistent plays no part
    // and the item is temporary.
    if (ItemKey.empty()) {
        if (const Ref<SceneObject> item = Item)
            sockets->AddItemTemporary(SocketType, item);
    } else if (IsPersistent) {
        // Offset and RotationEuler are not passed on for a persistent item.
        sockets->AddItemPersistent(ItemKey);
    } else {
        sockets->AddItemTemporary(ItemKey, Offset, RotationEuler);
    }
}

void HeroSocketBehaviour::RemoveItem() {
    const Ref<HeroSockets> sockets = _heroSockets;
    if (!sockets)
        return;
    // Without a key the whole socket is cleared of temporary items, including those other clips
    // put there; with one, only the key counts and not SocketType.
    if (ItemKey.empty())
        sockets->RemoveAllTemporary(SocketType);
    else
        sockets->Remove(ItemKey);
}

} // namespace TansyBrook
