#pragma once

#include "bake/bake_plan.h"

namespace TansyBrook {

/// Builds each Navigation/<Name>.json (walk areas, obstacles, links and the build's settings) into the navigation
/// mesh of a place, baked as the template Templates/Navigation/<Name>.json: a NavMeshActivator holding the data as
/// Base64, to be included where the place stands.
void PlanNavigation(BakePlan& plan);

} // namespace TansyBrook
