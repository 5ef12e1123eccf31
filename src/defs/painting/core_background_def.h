#pragma once

#include <string>

#include "runtime/objects/object.h"

namespace TansyBrook {

/// A backdrop for the picture being painted.
struct CoreBackgroundDef : virtual Object {
    std::string Id;
    /// The key of a template with a CoreBackgroundController on its root.
    std::string PrefabPath;
    bool AvailableByDefault = false;
};

} // namespace TansyBrook
