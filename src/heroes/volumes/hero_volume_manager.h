// Which zone of the room scene holds a hero or a point.
#pragma once

#include <string>
#include <vector>

#include "runtime/types/container.h"
#include "runtime/values/math.h"
#include "runtime/values/ordered_map.h"

namespace TansyBrook {

class HeroVolume;
class ICharacter;

/// The enabled hero volumes by key, in the order they came; "first" below means first in that order.
class HeroVolumeManager final : public virtual Object {
public:
    /// A second volume under a key already taken is refused and logged.
    void Register(const Ref<HeroVolume>& volume);
    /// Only the volume registered under its key.
    void Unregister(const Ref<HeroVolume>& volume);

    /// The first volume the hero stands in, or none.
    Ref<HeroVolume> GetVolume(const ICharacter& hero) const;
    Ref<HeroVolume> GetVolume(std::string_view key) const;
    /// The first volume whose bounds hold the point, or none.
    Ref<HeroVolume> GetVolume(Vector3 position) const;
    bool TryGetVolume(std::string_view key, Ref<HeroVolume>& volume) const;
    bool TryGetVolume(Vector3 position, Ref<HeroVolume>& volume) const;
    /// Every volume the hero stands in.
    std::vector<Ref<HeroVolume>> GetVolumes(const ICharacter& hero) const;
    /// The one whose box is nearest, the first of equals; at least one must be registered.
    Ref<HeroVolume> GetNearestVolume(Vector3 position) const;
    /// The registered volumes that the volume names as its neighbours, in its order.
    std::vector<Ref<HeroVolume>> GetNeighbours(const Ref<HeroVolume>& target) const;

    std::vector<Ref<HeroVolume>> Volumes() const;

private:
    OrderedMap<std::string, Weak<HeroVolume>> _volumes;
};

void InstallHeroVolumes(Container& container);

} // namespace TansyBrook
