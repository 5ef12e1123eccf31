/*
 * Describes a picture's definition for reading by field name, and compares its tag.
 */
#include "defs/catalogue/level_def.h"

#include "defs/catalogue/level_mutators.h"
#include "defs/records/reward_def.h"
#include "runtime/text/text.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(RarityState, None, Common, Rare, Epic, Legendary, Premium);

DESCRIBE(LevelDef) {
    FIELD(Id);
    FIELD(Name);
    FIELD(Image);
    FIELD(MaxScale);
    FIELD(Mutators);
    FIELD(NonTested);
    FIELD(Reward);
    FIELD(SegmentsCount);
    FIELD(Tag);
    FIELD(Difficulty);
    FIELD(Rarity);
    FIELD(LockRarity);
}

// A blank argument matches a blank Tag even if their spaces differ; other tags must be equal, case
// included.
bool LevelDef::CompareTag(std::string_view tag) const {
    return IsBlank(tag) ? IsBlank(Tag) : Tag == tag;
}

} // namespace TansyBrook
