/*
 * Keeps, for a box zone, the list of heroes whose colliders have entered it, and holds the zone in
 * the manager's register while it is enabled. Trigger events drive the list: the other object is
 * checked for the hero tag, its registrator names the character, and a weak link to that character
 * is added or removed. The registrator adds a missing tag when it is created, because the zones
 * pass over a collider without it. The point queries use the box alone and do not look at the
 * list.
 */
#include "heroes/volumes/hero_volume.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/logging/log.h"
#include "core/service_locator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scene_tag.h"
#include "heroes/volumes/hero_volume_manager.h"
#include "rooms/scene/characters.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(HeroVolume, Component) {
    FIELD(VolumeKey);
    FIELD(NeighbourVolumeKeys);
}

void HeroVolume::OnEnable() {
    _collider = Node()->GetComponent<BoxCollider>();
    // Checked before registering, so a zone without a box never reaches the manager, whose point
    // queries need one.
    if (!Ref<BoxCollider>(_collider))
        throw std::logic_error("The hero volume '" + VolumeKey + "' has no box on " + Node()->Path());
    // Absent only in games made without the heroes.
    const Ref<HeroVolumeManager> manager = ServiceLocatorHack::TryResolve<HeroVolumeManager>();
    // Remembered so that OnDisable leaves the same manager that was joined here.
    _volumeManager = manager;
    if (manager)
        manager->Register(this);
}

void HeroVolume::OnDisable() {
    if (const Ref<HeroVolumeManager> manager = _volumeManager)
        manager->Unregister(this);
}

Ref<BoxCollider> HeroVolume::Box() const {
    const Ref<BoxCollider> box = _collider;
    // The fallback serves callers that ask for bounds before OnEnable has remembered the box.
    return box ? box : Node()->GetComponent<BoxCollider>();
}

bool HeroVolume::HasHero(const ICharacter& hero) const {
    // Heroes are matched by address; the link of a destroyed hero gives null, which equals no
    // hero's address.
    return std::ranges::any_of(_heroesInVolume,
                               [&hero](const Weak<ICharacter>& inside) { return inside.Get() == &hero; });
}

Bounds HeroVolume::GetBounds() const {
    return Box()->WorldBounds();
}

bool HeroVolume::Contains(Vector3 position) const {
    const Bounds bounds = GetBounds();
    // Both ends count as inside: with bounds from 0 to 2 on an axis, 2 is in and 2.1 is out. A
    // point on a face shared by two upright zones is therefore in both.
    return glm::all(glm::greaterThanEqual(position, bounds.Min)) && glm::all(glm::lessThanEqual(position, bounds.Max));
}

Vector3 HeroVolume::Clamp(Vector3 position) const {
    return Box()->ClosestPoint(position);
}

Ref<ICharacter> HeroVolume::HeroOf(const SceneObject& other) const {
    if (!SceneTag::IsOn(other, HeroVolumeRegistrator::HeroTag))
        return nullptr;
    const Ref<HeroVolumeRegistrator> registrator = other.GetComponent<HeroVolumeRegistrator>();
    return registrator ? registrator->Hero() : nullptr;
}

void HeroVolume::OnTriggerEnter(const Ref<SceneObject>& other) {
    // A hero destroyed inside never leaves.
    std::erase_if(_heroesInVolume, [](const Weak<ICharacter>& inside) { return !inside; });
    // Each entering collider adds an entry without a check for duplicates. A hero with two tagged
    // colliders is listed twice, and as an exit removes one entry, it counts as inside until both
    // have left.
    if (const Ref<ICharacter> hero = HeroOf(*other))
        _heroesInVolume.emplace_back(hero);
}

void HeroVolume::OnTriggerExit(const Ref<SceneObject>& other) {
    const Ref<ICharacter> hero = HeroOf(*other);
    if (!hero)
        return;
    const auto found =
        std::ranges::find_if(_heroesInVolume, [&hero](const Weak<ICharacter>& inside) { return inside == hero; });
    if (found != _heroesInVolume.end())
        _heroesInVolume.erase(found);
}

DESCRIBE(HeroVolumeRegistrator, Component) {
    FIELD(HeroView);
}

Ref<ICharacter> HeroVolumeRegistrator::Hero() const {
    if (const Ref<ICharacter> hero = HeroView)
        return hero;
    for (Ref<SceneObject> node = Node(); node; node = node->Parent())
        if (const Ref<ICharacter> character = node->GetComponent<ICharacter>())
            return character;
    return nullptr;
}

void HeroVolumeRegistrator::OnCreate() {
    if (SceneTag::IsOn(*Node(), HeroTag))
        return;
    Node()->AddComponent<SceneTag>()->Tag = HeroTag;
    Log::Warning(fmt::format("Hero don't have tag Hero. ({})", Node()->Path()));
}

} // namespace TansyBrook
