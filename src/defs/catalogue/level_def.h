#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/objects/object.h"
#include "runtime/values/math.h"

namespace TansyBrook {

class RewardDef;
struct LevelMutatorDef;

/// The names are what a picture's `Rarity` may say.
enum class RarityState { None, Common, Rare, Epic, Legendary, Premium };

/// The definition of one picture, made from the metadata of its painting file.
struct LevelDef : virtual Object {
    /// A blank tag stands for having none.
    bool CompareTag(std::string_view tag) const;

    std::string Id;
    std::string Name;
    std::string Image;
    float MaxScale = 20;
    std::vector<Ref<LevelMutatorDef>> Mutators;
    bool NonTested = false;
    Ref<RewardDef> Reward;
    /// The cells there are to paint.
    int SegmentsCount = 0;
    std::string Tag;
    std::string Difficulty;
    std::string Rarity;
    bool LockRarity = false;
};

} // namespace TansyBrook
