#pragma once

#include "bake/bake_plan.h"

namespace TansyBrook {

/// The jobs of every step for the sources in that folder.
BakePlan PlanContent(const std::filesystem::path& source);

} // namespace TansyBrook
