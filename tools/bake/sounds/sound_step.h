#pragma once

#include "bake/bake_plan.h"

namespace TansyBrook {

/// Synthesises each recipe of Sounds/<File>.json into Sounds/<File>/<Recipe>.wav.
void PlanSounds(BakePlan& plan);

} // namespace TansyBrook
