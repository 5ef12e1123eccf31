#pragma once

#include "catalogue/pictures/level_data.h"

/// Random choices among pictures, none chosen twice.
namespace TansyBrook::LevelPicks {

/// `count` of them, or all when there are fewer.
LevelList Draw(LevelList candidates, int count);

/// As many as fill a budget of cells. The first is taken whatever its size.
LevelList DrawWithinBudget(const LevelList& candidates, int budget);

} // namespace TansyBrook::LevelPicks
