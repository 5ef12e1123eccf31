#pragma once

#include "analytics/analytics_event.h"

namespace TansyBrook {

/// The game came to the foreground. The trigger says why: "launch", "hide", "ad" and so on.
struct SessionStartEvent : AnalyticsEventBase {
    explicit SessionStartEvent(const std::string& trigger);
};

/// The game left the foreground, or quit.
struct SessionEndEvent : AnalyticsEventBase {
    explicit SessionEndEvent(const std::string& trigger);
};

/// Start-up reached its next step; they are counted from 0.
struct InitializationDetailEvent : AnalyticsEventBase {
    InitializationDetailEvent(int stepIndex, const std::string& stepName);
};

enum class RegimeType { Meta, Core, Adventure };
enum class RegimeChange { Started, Ended };

/// The player entered or left the story world, a picture or an adventure.
struct GameplayRegimeChangedEvent : AnalyticsEventBase {
    GameplayRegimeChangedEvent(RegimeType regime, RegimeChange change);
};

/// The player chose the server's copy of the saved game. Only the attribution back end hears of it.
class StateChangedEvent : public IAttributionEvent {
public:
    explicit StateChangedEvent(std::string cloudSavePrimaryId) : _cloudSavePrimaryId(std::move(cloudSavePrimaryId)) {}

    AttributionEvent ToAttributionEvent(const AttributionEventTokens& tokens) const override;
    std::string ToString() const override { return "[StateChangedEvent \ncspid: " + _cloudSavePrimaryId + ";]"; }

private:
    std::string _cloudSavePrimaryId;
};

} // namespace TansyBrook
