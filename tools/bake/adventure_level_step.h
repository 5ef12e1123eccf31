#pragma once

#include <string>

#include "bake/bake_plan.h"
#include "runtime/data/json.h"

namespace TansyBrook {

/// The sources of one adventure level: `Adventures/<Id>/Map.txt`, a text map of hex cells, and
/// `Adventures/<Id>/Level.json`, its legend, areas and objects (docs/adventure_level.md). The names are those that
/// errors give.
struct AdventureLevelSource {
    std::string Id;
    std::string MapName;
    std::string Map;
    std::string LevelName;
    std::string Level;
    /// Defs/Adventures.json, whose quest objects the level must hold; empty when there is none.
    std::string DefinitionsName;
    std::string Definitions;
};

/// The level's scene, the template `<Id>`: the root with `AdventureLevel` and `GridInformation`, then `Ground`,
/// `Scenery`, `Fog`, `Areas/<area>` with the objects standing in each, `Character` and `Cameras`. Throws
/// std::invalid_argument naming the file, line and column of what is wrong: a cell that the legend lacks or that stands
/// off its row's columns, a name given twice, an id that the definitions and the level do not agree on, ground the
/// start does not reach, or an object standing more than 0.9 from walkable ground.
Engine::Json BakeAdventureLevel(const AdventureLevelSource& source);

/// Bakes every Adventures/<Id>/Level.json with the Map.txt beside it into Templates/<Id>.json.
void PlanAdventureLevels(BakePlan& plan);

} // namespace TansyBrook
