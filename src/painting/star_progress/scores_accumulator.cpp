/*
 * Values each correct cell, multiplies it by the current multiplier and adds it to a pending sum.
 * Update moves that sum into the total once dragging has stopped and the timer has run out.
 * Mistakes do not remove pending points; they stop a continuing drag from renewing the timer.
 */
#include "painting/star_progress/scores_accumulator.h"

#include <fmt/format.h>

namespace TansyBrook {
namespace {

using Source = PaintContext::SourceType;

/// The multiplier that the brush can expect, on average, over that many cells.
float BrushMultiplier(const StarProgressConfig& config, int cellCount) {
    int largest = 0;
    for (const ScoresMultiplier& tier : config.ScoresMultipliers)
        largest = std::max(largest, tier.Multiplier);
    if (config.IsBrushToolMaximizeMultiplier)
        return static_cast<float>(largest);

    // Tiers of 10 cells at 1 and 20 cells at 2, over 50 cells, give 10 + 40 and then 20 more cells
    // at 2: 90 / 50 = 1.8.
    int sum = 0;
    int remaining = cellCount;
    for (const ScoresMultiplier& tier : config.ScoresMultipliers) {
        const int taken = std::min(remaining, tier.PaintPixelsPerLevelUp);
        sum += taken * tier.Multiplier;
        remaining -= taken;
    }
    return static_cast<float>(sum + remaining * largest) / static_cast<float>(cellCount);
}

} // namespace

ScoresAccumulator::ScoresAccumulator(Ref<StarProgressConfig> config, float totalScores, int maxScores, int cellCount)
    : _config(std::move(config)), _totalScores(totalScores) {
    // With 900 points, 50 cells and a multiplier of 1.8, a brush cell is worth 10 before
    // multiplying. No cells or no multiplier leaves it at 0.
    if (const float multiplier = cellCount > 0 ? BrushMultiplier(*_config, cellCount) : 0; multiplier > 0)
        _scoresPerBrushPerPixel = static_cast<float>(maxScores) / static_cast<float>(cellCount) / multiplier;
}

std::string ScoresAccumulator::TapInfo(bool isDragging) const {
    return isDragging ? "drag" : _tapEndedTimer > 0 ? fmt::format("{:.2f}", _tapEndedTimer) : "";
}

void ScoresAccumulator::OnSuccessPaint(Source source, int multiplier) {
    // Cells from other sources earn points but do not prolong the wait.
    if (source == Source::PixelPointTool || source == Source::PixelBrushTool) {
        _wasLastUserPaintSuccess = true;
        RestartTapTimer();
    }
    _lastSource = source;
    // Brush cells have a flat value and do not advance the progression, whose first cell is member
    // 1.
    const float points = source == Source::PixelBrushTool
                             ? _scoresPerBrushPerPixel
                             : _config->ArithmeticProgression.Member(++_paintedPixelsCount);
    _intermediateScores += points * static_cast<float>(multiplier);
}

void ScoresAccumulator::Update(float seconds, bool isDragging) {
    if (isDragging && _wasLastUserPaintSuccess)
        RestartTapTimer();
    else
        _tapEndedTimer -= seconds;
    // A drag holds the points back even after the timer has expired.
    if (isDragging || _tapEndedTimer > 0 || _intermediateScores <= 0)
        return;
    _totalScores += std::exchange(_intermediateScores, 0);
    // The next stroke starts the progression from its first member again.
    _paintedPixelsCount = 0;
    _wasLastUserPaintSuccess = false;
    _lastSource = Source::None;
    _tapEndedTimer = 0;
}

void ScoresAccumulator::RestartTapTimer() {
    _tapEndedTimer = _lastSource == Source::PixelBrushTool ? _config->BrushToolTapEndedTime
                                                           : _config->ArithmeticProgression.TapEndedTime;
}

} // namespace TansyBrook
