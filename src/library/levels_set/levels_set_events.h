#pragma once

#include <string>
#include <vector>

#include "analytics/analytics_event.h"

namespace TansyBrook {

/// One pick of the levels-set offer: the pictures that were offered, the one taken, and how long the player thought.
struct PicturesSelectionEventData {
    std::vector<std::string> SelectionSet;
    std::string Selected;
    /// From the moment the pictures were offered to the tap.
    int SelectionTime = 0;
};

/// Every pick made in one levels-set offer window, and whether the set was bought. The window sends it as it goes.
class PicturesSelectedEvent final : public AnalyticsEventBase {
public:
    PicturesSelectedEvent() : AnalyticsEventBase("PicturesSelected", {}) {}

    void AddSelectionData(std::vector<std::string> selectionSet, std::string selected, int timeMs);
    void MarkPurchased() { _isPurchased = true; }
    const std::vector<PicturesSelectionEventData>& Selections() const { return _selections; }

    EventParameters OwnParameters() const override;

private:
    std::vector<PicturesSelectionEventData> _selections;
    bool _isPurchased = false;
};

} // namespace TansyBrook
