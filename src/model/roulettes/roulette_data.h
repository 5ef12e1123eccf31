#pragma once

#include <string>
#include <vector>

#include "binding/context.h"
#include "defs/roulettes/roulette_def.h"
#include "runtime/types/inject.h"
#include "runtime/values/ordered_map.h"

namespace TansyBrook {

class GameDef;

struct RouletteDataSave {
    std::string Id;
    int AttemptsCount = 0;
};

/// One roulette and the spins made on it on this save.
class RouletteData final : public virtual Object {
public:
    explicit RouletteData(RouletteDef def, int attemptsCount = 0) : Def(std::move(def)), AttemptsCount(attemptsCount) {}

    const RouletteDef Def;
    /// Only grows; the first spin is the one made at 0.
    int AttemptsCount = 0;
};

/// A roulette for each definition, by id. The saved counter of a roulette that is no longer defined is dropped.
class RouletteCollectionData final : public Context {
public:
    /// Throws std::invalid_argument when two definitions share an id.
    void Initialize();
    /// None for an unknown id.
    Ref<RouletteData> TryFind(const std::string& rouletteId) const;
    std::vector<RouletteDataSave> Save() const;
    void Restore(const std::vector<RouletteDataSave>& records);

    const RouletteCollectionDef& Def() const;
    const OrderedMap<std::string, Ref<RouletteData>>& Roulettes() const { return _roulettes; }

private:
    Inject<GameDef> _gameDef;
    OrderedMap<std::string, Ref<RouletteData>> _roulettes;
};

} // namespace TansyBrook
