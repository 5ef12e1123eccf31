/*
 * Keeps one attempt counter for each roulette definition and matches the counters with the save by
 * id.
 */
#include "model/roulettes/roulette_data.h"

#include "defs/game_def.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(RouletteDataSave) {
    FIELD(Id);
    FIELD(AttemptsCount);
}

DESCRIBE(RouletteCollectionData, Context) {}

const RouletteCollectionDef& RouletteCollectionData::Def() const {
    return *_gameDef->RouletteCollection;
}

void RouletteCollectionData::Initialize() {
    // Starting from an empty map lets this run again, since adding an id that is already there
    // throws.
    _roulettes = {};
    for (const RouletteDef& def : Def().Collection)
        _roulettes.Add(def.Id, New<RouletteData>(def));
}

Ref<RouletteData> RouletteCollectionData::TryFind(const std::string& rouletteId) const {
    return _roulettes.GetOr(rouletteId);
}

std::vector<RouletteDataSave> RouletteCollectionData::Save() const {
    std::vector<RouletteDataSave> records;
    for (const auto& [id, roulette] : _roulettes)
        records.push_back({id, roulette->AttemptsCount});
    return records;
}

void RouletteCollectionData::Restore(const std::vector<RouletteDataSave>& records) {
    for (const RouletteDataSave& record : records) {
        RouletteDef def;
        if (Def().TryFind(record.Id, def))
            _roulettes.Set(record.Id, New<RouletteData>(std::move(def), record.AttemptsCount));
    }
}

} // namespace TansyBrook
