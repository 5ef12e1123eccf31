#pragma once

#include <string>

#include "painting/mechanics/star_progress_def.h"
#include "painting/surface/paint_context.h"

namespace TansyBrook {

/// Holds back the points of a stroke, and banks them once the finger has lifted and rested.
class ScoresAccumulator {
public:
    /// The brush's points for a cell are such that it would earn `maxScores` with the whole picture.
    ScoresAccumulator(Ref<StarProgressConfig> config, float totalScores, int maxScores, int cellCount);

    float TotalScores() const { return _totalScores; }
    float IntermediateScores() const { return _intermediateScores; }
    /// What the stroke is waiting for, for the debug read-out.
    std::string TapInfo(bool isDragging) const;

    // For each cell.
    void OnSuccessPaint(PaintContext::SourceType source, int multiplier);
    void OnFaultPaint() { _wasLastUserPaintSuccess = false; }
    void OnPaintedOnAlreadyPainted(bool isSameColor) {
        _wasLastUserPaintSuccess = isSameColor && _intermediateScores > 0;
    }

    void Update(float seconds, bool isDragging);

private:
    void RestartTapTimer();

    Ref<StarProgressConfig> _config;
    float _scoresPerBrushPerPixel = 0;
    float _totalScores;
    float _intermediateScores = 0;
    int _paintedPixelsCount = 0;
    float _tapEndedTimer = 0;
    bool _wasLastUserPaintSuccess = false;
    PaintContext::SourceType _lastSource = PaintContext::SourceType::None;
};

} // namespace TansyBrook
