/*
 * Describes the roulette definitions, works out the present weight of a sector and finds a
 * roulette by id.
 */
#include "defs/roulettes/roulette_def.h"

#include <algorithm>

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(RouletteWeightDef) {
    FIELD(Weight);
    FIELD(Restrictions);
}

DESCRIBE(RouletteSectorDef) {
    FIELD(Weights);
    FIELD(Amount);
    FIELD(Icon);
    FIELD(Rewards);
}

DESCRIBE(RouletteDef) {
    FIELD(Id);
    FIELD(AdPlacementId);
    FIELD(FirstSectorIdx);
    FIELD(Sectors);
    FIELD(Restrictions);
}

DESCRIBE(RouletteCollectionDef) {
    FIELD(Collection);
}

float RouletteSectorDef::GetWeight() const {
    // Order matters: an entry without restrictions passes at once and hides those after it, so a
    // fallback weight belongs last.
    const auto passing = std::ranges::find_if(
        Weights, [](const RouletteWeightDef& weight) { return RestrictionDefUtils::IsPasses(weight.Restrictions); });
    return passing == Weights.end() ? 0 : passing->Weight;
}

bool RouletteCollectionDef::TryFind(std::string_view rouletteId, RouletteDef& found) const {
    const auto def = std::ranges::find(Collection, rouletteId, &RouletteDef::Id);
    // A miss overwrites `found` as well, so nothing from an earlier search stays in it.
    found = def == Collection.end() ? RouletteDef() : *def;
    return def != Collection.end();
}

} // namespace TansyBrook
