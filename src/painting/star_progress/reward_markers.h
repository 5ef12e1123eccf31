#pragma once

#include <vector>

#include "painting/mechanics/star_progress_def.h"

namespace TansyBrook {

/// The markers of one picture's score bar. They are drawn evenly spaced, whatever share of the best score each needs.
class RewardMarkers {
public:
    struct Marker {
        /// The share of the best score that reaches it.
        float Progress = 0;
        /// Its place on the bar.
        float Position = 0;
        int Stars = 0;
        int Gold = 0;
    };
    struct Payment {
        int Amount = 0;
        /// Of what all the markers pay.
        float Share = 0;
    };

    /// Throws when the config has no markers to give.
    RewardMarkers(const StarProgressConfig& config, std::string_view imageSizeTag, int goldRewardTotal);

    const std::vector<Marker>& Items() const { return _items; }
    float ComputeVisualProgress(float logicalProgress) const;
    Payment Pay(int Marker::* kind, float logicalProgress) const;

private:
    std::vector<Marker> _items;
};

} // namespace TansyBrook
