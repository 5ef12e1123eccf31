// The named zones of the room scene: boxes that know which heroes stand in them and which zones lie next to them.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/scene/component.h"

namespace TansyBrook {

class HeroVolumeManager;
class ICharacter;

/// A zone on a box trigger. Registered under its key while enabled; heroes are counted as their colliders come and go.
class HeroVolume final : public Component, public ITriggerHandler {
public:
    const std::string& Key() const { return VolumeKey; }
    const std::vector<std::string>& NeighbourKeys() const { return NeighbourVolumeKeys; }
    /// In the order they came in; a hero spawned or moved inside without crossing the box is not counted.
    const std::vector<Weak<ICharacter>>& Heroes() const { return _heroesInVolume; }
    bool HasHero(const ICharacter& hero) const;

    /// Inside the upright world box around the box, which for a turned box is larger than the box itself.
    bool Contains(Vector3 position) const;
    /// The point of the box nearest to the position.
    Vector3 Clamp(Vector3 position) const;
    /// The upright world box around the box.
    Bounds GetBounds() const;

    void OnTriggerEnter(const Ref<SceneObject>& other) override;
    void OnTriggerExit(const Ref<SceneObject>& other) override;

    /// Unique among the enabled volumes.
    std::string VolumeKey;
    /// The zones a hero may move on to from here.
    std::vector<std::string> NeighbourVolumeKeys;

private:
    void OnEnable() override;
    void OnDisable() override;
    Ref<BoxCollider> Box() const;
    Ref<ICharacter> HeroOf(const SceneObject& other) const;

    Weak<BoxCollider> _collider;
    Weak<HeroVolumeManager> _volumeManager;
    std::vector<Weak<ICharacter>> _heroesInVolume;
};

/// On the collider of each hero, which the volumes count.
class HeroVolumeRegistrator final : public Component {
public:
    static constexpr std::string_view HeroTag = "Hero";

    /// The HeroView, or else the character on its object or the nearest above it.
    Ref<ICharacter> Hero() const;

    /// The hero's view, which is its character; found on the object or above it when unset.
    Weak<ICharacter> HeroView;

private:
    void OnCreate() override;
};

} // namespace TansyBrook
