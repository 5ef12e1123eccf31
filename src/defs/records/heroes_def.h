#pragma once

#include <optional>
#include <string>
#include <vector>

#include "defs/heroes/hero_type.h"
#include "defs/restriction_def.h"
#include "runtime/values/math.h"

namespace TansyBrook {

/// A character of the story.
struct HeroDef : virtual Object {
    HeroType Id{};
    /// A text key.
    std::string Name;
    std::string Prefab;
    /// The character is in the rooms while this passes.
    RestrictionList Restriction;
    /// The character goes about its own business while this passes.
    RestrictionList AIRestriction;
    /// Where the character stands when it first comes, until a cutscene places it; with none it waits off-stage.
    std::optional<Vector3> FirstPosition;
};

struct HeroesDef : virtual Object {
    std::vector<Ref<HeroDef>> Heroes;
};

} // namespace TansyBrook
