/*
 * Builds the analytics event for a completed tutorial, refusing an empty id.
 */
#include "quests/tutorial/tutorial_events.h"

#include <stdexcept>

namespace TansyBrook {
namespace {

// Returns its argument, so the check fits inside the base's initializer and throws before the base
// is constructed.
const std::string& Required(const std::string& tutorialId) {
    if (tutorialId.empty())
        throw std::invalid_argument("A tutorial's completion needs its tutorialId");
    return tutorialId;
}

} // namespace

TutorialCompletedEvent::TutorialCompletedEvent(const std::string& tutorialId)
    : AnalyticsEventBase("TutorialCompleted", {{"tutorial_id", Required(tutorialId)}}), TutorialId(tutorialId) {}

} // namespace TansyBrook
