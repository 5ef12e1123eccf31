/*
 * Turns the set of completed cutscene ids into a sorted list for the save, and back.
 */
#include "model/quests/scenarios_data.h"

#include <algorithm>

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(ScenariosSave) {
    FIELD(CompletedScenarios);
}

DESCRIBE(ScenariosData, Context) {}

ScenariosSave ScenariosData::Save() const {
    std::vector<std::string> completed(CompletedScenarios.begin(), CompletedScenarios.end());
    // Sorted, so that one state is always written alike.
    std::ranges::sort(completed);
    return {std::move(completed)};
}

void ScenariosData::Restore(const ScenariosSave& save) {
    // A list that is present replaces the whole set, so an empty one clears it; nothing is merged.
    if (save.CompletedScenarios)
        CompletedScenarios = {save.CompletedScenarios->begin(), save.CompletedScenarios->end()};
}

} // namespace TansyBrook
