/*
 * Describes the end of an ad as a status, a number of clicks and whether its revenue was paid,
 * built through one factory for each status.
 */
#pragma once

namespace TansyBrook {

enum class AdStatus { Viewed, Aborted, Failed };

/// How one ad ended.
struct AdResult {
    // The only factory that takes clicks; the other two set them to 0.
    static AdResult Viewed(int numClicks, bool isAdRevenuePaid) {
        return {AdStatus::Viewed, numClicks, isAdRevenuePaid};
    }
    static AdResult Aborted(bool isAdRevenuePaid) { return {AdStatus::Aborted, 0, isAdRevenuePaid}; }
    static AdResult Failed(bool isAdRevenuePaid) { return {AdStatus::Failed, 0, isAdRevenuePaid}; }
    bool operator==(const AdResult&) const = default;

    // A default result reads as failed, so one left unfilled is not mistaken for a view.
    AdStatus Status = AdStatus::Failed;
    int NumClicks = 0;
    bool IsAdRevenuePaid = false;
};

} // namespace TansyBrook
