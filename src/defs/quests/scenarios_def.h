#pragma once

#include <string>
#include <vector>

#include "defs/restriction_def.h"

namespace TansyBrook {

/// A cutscene of the story that plays once, by itself, as soon as its restriction passes.
struct ScenarioDef : virtual Object {
    /// Recorded once it has played.
    std::string Id;
    std::string Path;
    RestrictionList Restriction;
};

/// The story's own cutscenes, in the order in which they are tried.
struct ScenariosDef : virtual Object {
    std::vector<Ref<ScenarioDef>> Scenarios;
};

} // namespace TansyBrook
