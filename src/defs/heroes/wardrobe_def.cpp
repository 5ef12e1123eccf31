/*
 * Describes the wardrobe's records and works out a skin's price and a hero's set of skins.
 */
#include "defs/heroes/wardrobe_def.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(SkinDef) {
    FIELD(Id);
    FIELD(Icon);
    FIELD(Cost);
    FIELD(Restrictions);
}

DESCRIBE(HeroSkinsDef) {
    FIELD(Hero);
    FIELD(PreviewPrefab);
    FIELD(Skins);
    FIELD(Restrictions);
}

DESCRIBE(WardrobeDef) {
    FIELD(HeroesSkins);
}

int SkinDef::Price() const {
    // A skin without a Cost gives 0, so IsFree holds for it just as for an Amount of 0.
    return Cost ? static_cast<int>(Cost->Amount) : 0;
}

Ref<HeroSkinsDef> WardrobeDef::Find(HeroType hero) const {
    // Null entries are skipped, and the first of two entries for one hero wins.
    for (const Ref<HeroSkinsDef>& skins : HeroesSkins)
        if (skins && skins->Hero == hero)
            return skins;
    return nullptr;
}

} // namespace TansyBrook
