#pragma once

#include "bake/bake_plan.h"

namespace TansyBrook {

/// Joins Texts/*.csv into the table of all texts and its built-in fallback, and makes Texts/launch.csv the table that
/// is loaded before anything else. All files have the same languages, and every key appears once, fully translated.
void PlanTexts(BakePlan& plan);

} // namespace TansyBrook
