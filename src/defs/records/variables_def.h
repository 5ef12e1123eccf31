#pragma once

#include <string>

#include "runtime/objects/object.h"
#include "runtime/values/ordered_map.h"

namespace TansyBrook {

struct VariablesDef : virtual Object {
    /// Given at every start to the variables that are absent or empty.
    OrderedMap<std::string, std::string> DefaultValues;
};

} // namespace TansyBrook
