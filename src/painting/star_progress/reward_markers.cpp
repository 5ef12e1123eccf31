/*
 * Builds the score bar's markers from the config and answers two questions about a score share:
 * how far the bar is filled, and what the reached markers pay. Both answers walk the one list made
 * in the constructor, which does not change afterwards.
 */
#include "painting/star_progress/reward_markers.h"

#include "runtime/text/text.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {

RewardMarkers::RewardMarkers(const StarProgressConfig& config, std::string_view imageSizeTag, int goldRewardTotal) {
    const auto tagged = std::ranges::find_if(config.ProgressRewards, [&](const RewardModifierDataCollection& markers) {
        return EqualsIgnoreCase(markers.ImageSizeTag, imageSizeTag);
    });
    // A size tag that matches no entry falls back to the first one.
    RewardModifierDataCollection markers =
        tagged != config.ProgressRewards.end() ? *tagged : CheckedAt(config.ProgressRewards, 0);
    if (markers.Items.empty())
        throw std::out_of_range("Star progress has no markers for the size '" + markers.ImageSizeTag + "'");
    // ComputeVisualProgress stops at the first marker not yet reached, so it needs them in
    // ascending order.
    std::ranges::stable_sort(markers.Items, {}, &RewardModifierData::PositionNormalized);

    const auto count = static_cast<float>(markers.Items.size());
    // Four markers with a last offset of 0.1 stand 0.225 apart, the last at 0.9. Without an offset
    // they stand 0.2 apart, the last at 0.8.
    const float spacing =
        markers.IsLastVisualOffsetSpecified ? (1 - markers.LastVisualOffsetNormalized) / count : 1 / (count + 1);
    for (const RewardModifierData& item : markers.Items) {
        _items.push_back({.Progress = item.PositionNormalized,
                          .Position = spacing * static_cast<float>(_items.size() + 1),
                          .Stars = item.Stars,
                          .Gold = std::max(1, RoundToInt(item.GoldNormalized * static_cast<float>(goldRewardTotal)))});
    }
}

float RewardMarkers::ComputeVisualProgress(float logicalProgress) const {
    // The ends of the bar act as markers at 0 and 1. With markers needing 0.5 and 0.8 and drawn at
    // 1/3 and 2/3, a share of 0.65 shows as 0.5.
    Marker from;
    Marker to{.Progress = 1, .Position = 1};
    for (const Marker& marker : _items) {
        if (marker.Progress > logicalProgress) {
            to = marker;
            break;
        }
        from = marker;
    }
    // Reached when the last marker itself needs the full score; interpolating would then have an
    // empty span.
    if (to.Progress <= from.Progress)
        return 1;
    return Lerp(from.Position, to.Position, InverseLerp(from.Progress, to.Progress, logicalProgress));
}

RewardMarkers::Payment RewardMarkers::Pay(int Marker::* kind, float logicalProgress) const {
    int reached = 0;
    int total = 0;
    for (const Marker& marker : _items) {
        total += marker.*kind;
        if (logicalProgress >= marker.Progress)
            reached += marker.*kind;
    }
    return {reached, total != 0 ? static_cast<float>(reached) / static_cast<float>(total) : 0};
}

} // namespace TansyBrook
