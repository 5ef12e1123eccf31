// The half of PixelImageView that changes cells. A listener may paint, finish or close the picture from inside an
// event, so every operation hands out lists of its own.
#include "analytics/trackers/analytics_core_collector.h"
#include "analytics/trackers/analytics_core_names.h"
#include "catalogue/pictures/level_data.h"
#include "painting/surface/pixel_image_view.h"
#include "painting/surface/pixel_tweener.h"
#include "view/tween.h"

namespace TansyBrook {
namespace {

constexpr float FillSeconds = 0.18f;

} // namespace

// Paints or marks one cell. A cell that is already painted is only announced, and only when a
// colour is given. Mistakes and repeated touches are announced whatever raiseEvent says, since
// that flag covers only successful painting.
bool PixelImageView::Paint(const Ref<Pixel>& pixel, bool mispaintEnabled, bool raiseEvent, PaintContext context,
                           std::optional<Color> color, bool immediate) {
    if (!pixel)
        throw std::invalid_argument("pixel");
    const PixelList pixels{pixel};
    if (pixel->IsPainted) {
        if (color)
            OnFragmentPaintedOnAlreadyPainted.Raise(pixels, context, *color);
        return false;
    }

    // With mispaints on, a missing colour neither paints nor marks, and a wrong one counts only if
    // TryMark puts down a new mark.
    if (mispaintEnabled && !(color && pixel->HaveColor(*color))) {
        if (!color || !TryMark(*pixel, *color))
            return false;
        OnFragmentMispaint.Raise(pixels, context);
        AnalyticsCoreCollector::IncreaseStat(AnalyticsCoreNames::PixelsMisclicked, 1);
    } else {
        pixel->IsPainted = true;
        // A cell that was unpainted keeps its old step, so painting it again does not use up a new
        // one.
        if (pixel->StepIdx == -1)
            pixel->StepIdx = _currentStep++;
        // The fill and the count come before the event, so listeners already see the new progress.
        ShowPainted(pixels, immediate);
        SetNumPaintedFragments(NumPaintedFragments() + 1);
        if (raiseEvent)
            OnFragmentPainted.Raise(pixels, context);
    }
    ++_stateHash;
    return true;
}

/// Paints, counts and announces the unpainted cells that the filter accepts, and returns them.
template <class Filter>
PixelList PixelImageView::PaintInOneStep(const PixelList& buffer, bool raiseEvent, PaintContext context,
                                         Filter accepts) {
    // The whole batch shares one step: at step 5, three new cells all get 5 and the next operation
    // starts at 6. If no cell is new to painting, the step stays where it is.
    const int step = _currentStep;
    PixelList painted;
    for (const Ref<Pixel>& pixel : buffer) {
        // A cell that is listed twice is painted by its first entry and skipped at the second, so
        // the count stays right.
        if (!pixel || pixel->IsPainted || !accepts(*pixel))
            continue;
        pixel->IsPainted = true;
        if (pixel->StepIdx == -1) {
            pixel->StepIdx = step;
            _currentStep = step + 1;
        }
        painted.push_back(pixel);
    }
    SetNumPaintedFragments(NumPaintedFragments() + static_cast<int>(painted.size()));
    if (raiseEvent && !painted.empty())
        OnFragmentPainted.Raise(painted, context);
    return painted;
}

// Paints the cells of the given colour first, then marks the others. The cells just painted have
// that colour, so the pass over painted cells leaves them alone. With ignoreColorChecks nothing
// can be a mistake, and no marks are made.
PaintingAttemptResult PixelImageView::Paint(const PixelList& buffer, bool mispaintEnabled, bool raiseEvent,
                                            PaintContext context, Color color, bool ignoreColorChecks, bool immediate) {
    PixelList painted = PaintInOneStep(buffer, raiseEvent, context,
                                       [&](const Pixel& pixel) { return ignoreColorChecks || pixel.HaveColor(color); });
    PaintingAttemptResult result{.NumPainted = static_cast<int>(painted.size())};
    ShowPainted(std::move(painted), immediate);
    if (mispaintEnabled && !ignoreColorChecks) {
        // Two passes, because unpainted and painted cells are announced by different events. Both
        // count as mispainted in the result.
        result.NumMispainted = MarkOtherColors(buffer, false, context, color);
        result.NumMispainted += MarkOtherColors(buffer, true, context, color);
    }
    // Adds at most one for a batch, however many cells changed.
    _stateHash += result.IsStateChanged();
    return result;
}

// Paints regardless of colour. The fill is shown for each painted cell of the batch, including
// those painted before, and the hash goes up even when nothing new was painted.
void PixelImageView::Paint(const PixelList& buffer, bool raiseEvent, PaintContext context, bool immediate) {
    PixelList batch = buffer;
    PaintInOneStep(batch, raiseEvent, context, [](const Pixel&) { return true; });
    ShowPainted(std::move(batch), immediate);
    ++_stateHash;
}

// Drops empty entries and cells that are not painted, since a listener may have cleared the
// picture between the painting and this call.
void PixelImageView::ShowPainted(PixelList pixels, bool immediate) {
    std::erase_if(pixels, [](const Ref<Pixel>& pixel) { return !pixel || !pixel->IsPainted; });
    if (pixels.empty())
        return;
    // Callbacks are copied for each call, which the list should not be.
    const auto fill = [this, cells = std::make_shared<PixelList>(std::move(pixels))](float value) {
        for (const Ref<Pixel>& pixel : *cells)
            WriteFill(pixel->Position, value);
    };
    // The animation runs under the token source that SetAllPainted restarts and OnDestroy cancels.
    if (immediate)
        fill(1);
    else
        Tween::ToAsync(0.0f, 1, FillSeconds, {this, fill},
                       {.Curve = FillAnimationCurve, .Token = _fillAnimations.Token()});
    // Freshly painted cells lose their frames in this mode, so the grid has to be baked again.
    if (IsGridOnPaintedPixelsHidden())
        BakeGrid();
}

void PixelImageView::WriteFill(Vector2Int position, float fill) {
    // Touches red alone, because green and blue of this texture hold the colour's number and alpha
    // holds the grid. The mask has no such extras and takes a whole texel.
    _combined->SetPixelR(position, fill);
    _data->DrawingTexture()->SetPixel(position, {fill, 0, 0, 1});
}

/// Puts off the fading of the cell's mark; false when it already shows that colour.
bool PixelImageView::TryMark(const Pixel& pixel, Color color) {
    // A reset gives the picture new textures, and the mark has to go into the current one.
    FollowWorkingTextures();
    _errorFader->Add(pixel.Position);
    if (_errorFader->Target()->HaveColor(pixel.Position, color))
        return false;
    _data->AddMispaintData(pixel.Position, color);
    return true;
}

/// Marks and announces either the painted or the unpainted cells of other colours, and returns how many got a mark.
int PixelImageView::MarkOtherColors(const PixelList& buffer, bool painted, PaintContext context, Color color) {
    PixelList marked;
    for (const Ref<Pixel>& pixel : buffer) {
        if (pixel && pixel->IsPainted == painted && !pixel->HaveColor(color) && TryMark(*pixel, color))
            marked.push_back(pixel);
    }
    // Without new marks there is neither an event nor a statistic, so dragging over marked cells
    // does not count again.
    if (marked.empty())
        return 0;
    if (painted)
        OnFragmentPaintedOnAlreadyPainted.Raise(marked, context, color);
    else
        OnFragmentMispaint.Raise(marked, context);
    const int count = static_cast<int>(marked.size());
    AnalyticsCoreCollector::IncreaseStat(AnalyticsCoreNames::PixelsMisclicked, count);
    return count;
}

// Removes the mark only if it shows the given colour; a mark of another colour stays.
bool PixelImageView::TryRemoveError(const Ref<Pixel>& pixel, Color color) {
    if (!pixel)
        throw std::invalid_argument("pixel");
    if (!_data->DrawingErrorTexture()->HaveColor(pixel->Position, color))
        return false;
    _data->RemoveMispaintData(pixel->Position);
    ++_stateHash;
    return true;
}

void PixelImageView::Unpaint() {
    SetNumPaintedFragments(0);
    SetAllPainted(false);
}

void PixelImageView::PaintAll() {
    SetAllPainted(true);
}

void PixelImageView::SetAllPainted(bool painted) {
    // Has to come first, or a running fill could write its half-way values over the textures
    // filled below.
    _fillAnimations.Restart();
    for (const Ref<Pixel>& pixel : _pixels) {
        if (pixel)
            pixel->IsPainted = painted;
    }
    _data->RemoveMispaintData();
    if (IsGridOnPaintedPixelsHidden())
        BakeGrid();
    const Color mask = painted ? Color{1, 0, 0, 1} : Color::Clear();
    // Changes red for the whole picture and keeps the numbers and the grid in the other channels.
    _combined->Map(mask, DynamicTexture::Mapping::R_To_R);
    _data->DrawingTexture()->Fill(mask);
    // Flushed at once, as LateUpdate does nothing while updates are stopped.
    FlushTextures();
    ++_stateHash;
}

} // namespace TansyBrook
