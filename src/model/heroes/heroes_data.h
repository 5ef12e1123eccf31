#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "binding/context.h"
#include "defs/heroes/hero_type.h"
#include "runtime/types/inject.h"
#include "runtime/values/math.h"
#include "runtime/values/ordered_map.h"

namespace TansyBrook {

class GameDef;
struct HeroesDef;

/// Where a character stands, what it wears and what it carries for good.
struct HeroData {
    HeroType Type{};
    Vector3 Position{0};
    /// World Euler angles, in degrees.
    Vector3 Rotation{0};
    /// None or empty for the default skin.
    std::optional<std::string> Skin;
    /// The skin the wardrobe put on; a cutscene changes Skin alone and may go back to this one.
    std::optional<std::string> DefaultSkin;
    /// The items on its sockets that outlast a cutscene; none until the first is added.
    std::optional<std::set<std::string>> Items;

    void AddItem(const std::string& id);
    void RemoveItem(const std::string& id);
};

struct HeroSave {
    int Type = 0;
    Vector3 Position{0};
    Vector3 Rotation{0};
    std::optional<std::string> Skin;
    std::optional<std::string> DefaultSkin;
    std::optional<std::vector<std::string>> Items;
};

struct HeroesSave {
    std::optional<std::vector<HeroSave>> Heroes;
};

/// The story's characters as they were last seen, one record a character.
class HeroesData final : public Context {
public:
    const HeroesDef& Def() const;

    /// A copy of the character's record; a new one, at the origin and in its default skin, when there is none.
    HeroData Get(HeroType type) const;
    void Set(const HeroData& data);
    const OrderedMap<HeroType, HeroData>& Heroes() const { return _heroes; }

    HeroesSave Save() const;
    /// A saved character with no items keeps those it has.
    void Restore(const HeroesSave& save);

private:
    Inject<GameDef> _gameDef;
    OrderedMap<HeroType, HeroData> _heroes;
};

} // namespace TansyBrook
