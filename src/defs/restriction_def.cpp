/*
 * Tests a list of restrictions that must all pass, either quickly or with a line of log for each.
 */
#include "defs/restriction_def.h"

#include <algorithm>

#include <fmt/format.h>

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(RestrictionDef) {}

bool RestrictionDefUtils::IsPasses(const RestrictionList& restrictions) {
    return std::ranges::all_of(restrictions, [](const auto& restriction) { return restriction->IsPasses(); });
}

bool RestrictionDefUtils::IsPassesWithLog(const RestrictionList& restrictions, std::string& log) {
    // An empty list passes here as it does in IsPasses, and the log says so.
    if (restrictions.empty())
        log += "[Restrictions empty: passed]\n";
    bool allPass = true;
    for (const Ref<RestrictionDef>& restriction : restrictions) {
        const bool passes = restriction->IsPasses();
        log += fmt::format("[Restriction {}: {}]\n", restriction->ToString(), passes ? "Passed" : "Not passed");
        // The member was already tested above, so an earlier failure does not keep later ones out
        // of the log.
        allPass = allPass && passes;
    }
    return allPass;
}

} // namespace TansyBrook
