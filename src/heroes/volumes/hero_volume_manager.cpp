/*
 * Holds the enabled zones as weak links in an ordered map and finds them by hero, point or key.
 * Zones add and remove themselves through Register and Unregister as they are switched on and off.
 * The hero and point queries walk the list of live zones that Volumes builds anew for each call,
 * while a key is looked up in the map directly. A destroyed zone may linger in the map, but the
 * queries do not return it.
 */
#include "heroes/volumes/hero_volume_manager.h"

#include <fmt/format.h>

#include "core/logging/log.h"
#include "engine/scene/scene_object.h"
#include "heroes/volumes/hero_volume.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(HeroVolumeManager) {}

void HeroVolumeManager::Register(const Ref<HeroVolume>& volume) {
    if (const Weak<HeroVolume>* known = _volumes.Find(volume->Key())) {
        if (const Ref<HeroVolume> other = *known; other && other != volume)
            Log::Error(fmt::format("The hero volume '{}' of {} is already there on {}", volume->Key(),
                                   volume->Node()->Path(), other->Node()->Path()));
        // A live entry ends the call, whether it is a rival or this same volume registered again.
        // A dead one is removed, and the newcomer joins at the end of the order instead of taking
        // the old place.
        if (Ref<HeroVolume>(*known))
            return;
        _volumes.Remove(volume->Key());
    }
    _volumes.Add(volume->Key(), volume);
}

void HeroVolumeManager::Unregister(const Ref<HeroVolume>& volume) {
    // Comparing the links keeps a refused duplicate from evicting the holder of the key when it is
    // disabled. The entry is found by the volume's present key, so the key must not change while
    // the volume is registered.
    if (const Weak<HeroVolume>* known = _volumes.Find(volume->Key()); known && *known == volume)
        _volumes.Remove(volume->Key());
}

std::vector<Ref<HeroVolume>> HeroVolumeManager::Volumes() const {
    std::vector<Ref<HeroVolume>> volumes;
    for (const auto& [key, volume] : _volumes)
        if (const Ref<HeroVolume> alive = volume)
            volumes.push_back(alive);
    return volumes;
}

Ref<HeroVolume> HeroVolumeManager::GetVolume(const ICharacter& hero) const {
    for (const Ref<HeroVolume>& volume : Volumes())
        if (volume->HasHero(hero))
            return volume;
    return nullptr;
}

std::vector<Ref<HeroVolume>> HeroVolumeManager::GetVolumes(const ICharacter& hero) const {
    std::vector<Ref<HeroVolume>> volumes = Volumes();
    std::erase_if(volumes, [&hero](const Ref<HeroVolume>& volume) { return !volume->HasHero(hero); });
    return volumes;
}

Ref<HeroVolume> HeroVolumeManager::GetVolume(std::string_view key) const {
    const Weak<HeroVolume>* found = _volumes.Find(std::string(key));
    return found ? Ref<HeroVolume>(*found) : nullptr;
}

bool HeroVolumeManager::TryGetVolume(std::string_view key, Ref<HeroVolume>& volume) const {
    // The out value is overwritten on failure too, so the caller's earlier volume is replaced by
    // none.
    volume = GetVolume(key);
    return volume != nullptr;
}

Ref<HeroVolume> HeroVolumeManager::GetVolume(Vector3 position) const {
    // Contains tests the upright world box, so a turned zone can claim a point beside it, ahead of
    // a later zone that truly holds the point.
    for (const Ref<HeroVolume>& volume : Volumes())
        if (volume->Contains(position))
            return volume;
    return nullptr;
}

bool HeroVolumeManager::TryGetVolume(Vector3 position, Ref<HeroVolume>& volume) const {
    volume = GetVolume(position);
    return volume != nullptr;
}

Ref<HeroVolume> HeroVolumeManager::GetNearestVolume(Vector3 position) const {
    Ref<HeroVolume> nearest;
    float nearestDistance = 0;
    for (const Ref<HeroVolume>& volume : Volumes()) {
        const float distance = glm::distance(position, volume->Clamp(position));
        // The first volume is taken whatever its distance, so the starting 0 is never compared.
        // Strictly less keeps the earlier of equals: distances 3, 1, 1 end with the second volume.
        if (!nearest || distance < nearestDistance) {
            nearest = volume;
            nearestDistance = distance;
        }
    }
    if (!nearest)
        throw std::logic_error("No hero volume is registered");
    return nearest;
}

std::vector<Ref<HeroVolume>> HeroVolumeManager::GetNeighbours(const Ref<HeroVolume>& target) const {
    if (!target)
        throw std::invalid_argument("target");
    std::vector<Ref<HeroVolume>> neighbours;
    // Keys without a live zone are skipped. The link runs one way: A naming B does not make A a
    // neighbour of B.
    for (const std::string& key : target->NeighbourKeys())
        if (const Ref<HeroVolume> volume = GetVolume(key))
            neighbours.push_back(volume);
    return neighbours;
}

void InstallHeroVolumes(Container& container) {
    container.Bind<HeroVolumeManager>();
}

} // namespace TansyBrook
