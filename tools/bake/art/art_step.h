#pragma once

#include "bake/bake_plan.h"

namespace TansyBrook {

/// Turns each Art/Backdrops/<Name>.svg into Backdrops/<Name>.png, and every other folder of Art into
/// Atlas/<Folder>.atlas and its pages.
void PlanArt(BakePlan& plan);

} // namespace TansyBrook
