#pragma once

#include <string>
#include <vector>

#include "runtime/objects/object.h"

namespace TansyBrook {

/// A condition written in the definitions. It is tested against the live game each time and keeps no result.
class RestrictionDef : public virtual Object {
public:
    virtual bool IsPasses() const = 0;
};

using RestrictionList = std::vector<Ref<RestrictionDef>>;

namespace RestrictionDefUtils {

/// Whether every member passes, as in an empty list. Those after the first that fails are not tested.
bool IsPasses(const RestrictionList& restrictions);
/// Tests every member, and appends a line about each to `log`.
bool IsPassesWithLog(const RestrictionList& restrictions, std::string& log);

} // namespace RestrictionDefUtils
} // namespace TansyBrook
