#pragma once

#include "bake/bake_cache.h"
#include "bake/bake_plan.h"

namespace TansyBrook {

struct BakeReport {
    int Baked = 0;
    int FromCache = 0;
    int UpToDate = 0;
    int Removed = 0;
    /// Each starts with the name of the job that failed.
    std::vector<std::string> Errors;
};

/// Brings the folder `output` in line with the plan: runs the jobs whose inputs have changed, removes the files that
/// no job makes any more, and writes the catalogue. A job that fails stops no other.
BakeReport Bake(const BakePlan& plan, const std::filesystem::path& output, const BakeCache& cache);

} // namespace TansyBrook
