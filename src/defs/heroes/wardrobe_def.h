#pragma once

#include <string>
#include <vector>

#include "defs/heroes/hero_type.h"
#include "defs/records/cost_def.h"
#include "defs/restriction_def.h"

namespace TansyBrook {

/// One look the wardrobe offers for a hero.
struct SkinDef : virtual Object {
    /// The id the hero's record keeps and the asset HeroSkins/<Id>.
    std::string Id;
    /// A sprite key.
    std::string Icon;
    /// None, or an amount of 0, for a free skin.
    Ref<CostDef> Cost;
    /// Listed only while these pass.
    RestrictionList Restrictions;

    /// The price the player pays while the skin is not owned; 0 for a free one.
    int Price() const;
    bool IsFree() const { return Price() == 0; }
};

/// The skins of one hero, in the order the wardrobe shows them.
struct HeroSkinsDef : virtual Object {
    HeroType Hero{};
    /// The template that the wardrobe's preview dresses.
    std::string PreviewPrefab;
    std::vector<Ref<SkinDef>> Skins;
    /// The hero has a tab only while these pass.
    RestrictionList Restrictions;
};

struct WardrobeDef : virtual Object {
    /// In the order of the wardrobe's tabs.
    std::vector<Ref<HeroSkinsDef>> HeroesSkins;

    /// None when the hero has no skins.
    Ref<HeroSkinsDef> Find(HeroType hero) const;
};

} // namespace TansyBrook
