#pragma once

#include "bake/bake_cache.h"
#include "bake/bake_plan.h"

namespace TansyBrook {

struct BakeReport {
    int baked = 0;
    int fromCache = 0;
    int upToDate = 0;
    int removed = 0;
    /// Each starts with the name of the job that failed.
    std::vector<std::string> errors;
};

/// Brings the folder `output` in line with the plan: runs the jobs whose inputs have changed, removes the files that
/// no job makes any more, and writes the catalogue. A job that fails stops no other.
BakeReport Bake(const BakePlan& plan, const std::filesystem::path& output, const BakeCache& cache);

} // namespace TansyBrook
