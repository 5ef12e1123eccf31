// The track that hands a hero things in a cutscene: each clip puts an item into one of the hero's sockets, takes it
// out, or both at its start and end (docs/heroes.md).
#pragma once

#include <optional>
#include <string>

#include "defs/heroes/hero_type.h"
#include "heroes/sockets/hero_sockets.h"
#include "rooms/timeline/skipable_behaviour.h"
#include "rooms/timeline/timeline_clip_asset.h"
#include "runtime/values/math.h"

namespace TansyBrook {

/// Bound to a hero's sockets; a track bound to nothing reaches those of the hero of type `Hero`, when it is in the
/// scene.
class HeroSocketControlTrack final : public TimelineTrackAsset {
public:
    std::optional<HeroType> Hero;

    std::optional<TypeId> OutputType() const override;
    void CheckClip(const Engine::TimelineClip& clip) const override;
    /// Also tells each clip the track's hero.
    void ProcessClips() override;
};

enum class HeroSocketActionType { AddAndRemove = 0, Add = 1, Remove = 2 };

/// Acts when the clip starts with the director playing, or once it plays on; a skip over the clip leaves the
/// hero as its end would: the item added, removed, or, added and removed, as it was.
class HeroSocketBehaviour final : public SkipableBehaviour {
public:
    HeroSocketActionType Action = HeroSocketActionType::AddAndRemove;
    bool IsPersistent = false;
    HeroSocketType SocketType = HeroSocketType::RightHand;
    Weak<SceneObject> Item;
    std::string ItemKey;
    Vector3 Offset{0};
    Vector3 RotationEuler{0};
    std::optional<HeroType> Hero;
    Weak<HeroSockets> _heroSockets;
    bool _isStarted = false;

private:
    void ProcessFirstFrame(Playable&, const FrameData&, Object* output) override;
    void OnFinish() override;
    void OnSkip() override;
    void OnPlayableDestroy(Playable&) override;

    Ref<HeroSockets> Sockets(Object* output) const;
    void Start();
    void StartOnResume();
    void AddItem();
    void RemoveItem();
    void Act(HeroSocketActionType action);
};

class HeroSocketAsset final : public TimelineClipAsset<HeroSocketBehaviour> {
public:
    HeroSocketActionType Action = HeroSocketActionType::AddAndRemove;
    bool IsItemPersistent = false;
    HeroSocketType SocketType = HeroSocketType::RightHand;
    /// An object of the cutscene to copy into the socket, as it is: Offset and RotationEuler are for catalogue items.
    ExposedReference Item;
    /// An item of the hero's catalogue.
    std::string ItemKey;
    Vector3 Offset{0};
    /// Degrees.
    Vector3 RotationEuler{0};
    /// The track's hero, for a track bound to nothing.
    std::optional<HeroType> TrackHero;

    /// "Set Brush to RightHand" for a template, "Set Cup" for a catalogue item.
    std::optional<std::string> Name() const override;

protected:
    void Initialize(HeroSocketBehaviour& behaviour) override;
};

} // namespace TansyBrook
