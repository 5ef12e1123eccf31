#pragma once

#include <optional>
#include <string>

#include "analytics/analytics_event.h"

namespace TansyBrook {

/// One step of a tutorial or of a scripted sequence. With SendOnce it reaches the attribution back end only the first
/// time for the player: the mark is a variable of the player's, saved with the game.
struct TutorialStepEvent : AnalyticsEventBase {
    TutorialStepEvent(std::string stepId, std::optional<std::string> tutorialId, bool sendOnce);

    bool CanBeSent() const override { return !SendOnce || !CheckAlreadySent(); }
    /// Marks the step as sent when SendOnce is set.
    void FillParameters(EventParameters& parameters) const override;

    bool CheckAlreadySent() const;
    void MarkAsSent() const;
    /// "tutorialstep.<step>.sent".
    std::string GetVariableName() const { return "tutorialstep." + StepId + ".sent"; }

    const std::string StepId;
    const std::optional<std::string> TutorialId;
    const bool SendOnce;
};

} // namespace TansyBrook
