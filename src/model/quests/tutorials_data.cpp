/*
 * Looks up finished tutorials by id and copies their list to the save and back, its order kept.
 */
#include "model/quests/tutorials_data.h"

#include <algorithm>

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(TutorialsData, Context) {}

bool TutorialsData::IsCompleted(std::string_view id) const {
    return std::ranges::find(CompletedTutorials, id) != CompletedTutorials.end();
}

TutorialsSave TutorialsData::Save() const {
    return {CompletedTutorials};
}

void TutorialsData::Restore(const TutorialsSave& save) {
    // An empty list is still a list and clears the ids.
    if (save.CompletedTutorials)
        CompletedTutorials = *save.CompletedTutorials;
}

} // namespace TansyBrook
