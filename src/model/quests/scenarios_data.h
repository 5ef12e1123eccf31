#pragma once

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "binding/context.h"

namespace TansyBrook {

struct ScenariosSave {
    /// Older saves lack it.
    std::optional<std::vector<std::string>> CompletedScenarios;
};

/// The cutscenes that have played for good: the story's own by their ids, and quest cutscenes by their quest's id.
class ScenariosData final : public Context {
public:
    std::unordered_set<std::string> CompletedScenarios;

    ScenariosSave Save() const;
    /// A save without the list changes nothing.
    void Restore(const ScenariosSave& save);
};

} // namespace TansyBrook
