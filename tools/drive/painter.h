#pragma once

#include <vector>

#include "runtime/objects/object.h"
#include "runtime/values/math.h"

namespace TansyBrook {

class ColorItem;
class Pixel;
class PixelScreen;

/// Paints the open picture as a very quick player would: it taps cell after cell, picks colours from the palette, and
/// zooms and pans to reach what is out of view or under the controls.
class Painter : public virtual Object {
public:
    enum class Aim { RightCells, WrongCells };
    enum class Stop { Done, Finished, Interrupted };
    struct Result {
        /// The taps that had the intended effect; what boosters add is not counted.
        int Cells = 0;
        Stop Reason = Stop::Done;
    };

    /// Whether a painting screen is shown and takes input.
    static bool CanStart();

    /// Whether a picture is open with no window over it, and yet takes no paint.
    static bool IsPictureLocked();

    /// It gives up when the picture stays covered or locked for `patienceFrames`.
    /// `paceFrames` are let pass after each cell, as a player takes a moment to find the next one.
    explicit Painter(Aim aim, int patienceFrames = 180, int paceFrames = 0)
        : _aim(aim), _patienceFrames(patienceFrames), _paceFrames(paceFrames) {}

    /// Throws DriveError when it gets nowhere although nothing is in the way.
    Result Paint(int cells);

private:
    bool IsFinished() const;
    bool IsBlocked() const;
    /// Sits out a passing lock. False when the picture has ended or stays blocked.
    bool WaitForTurn();

    std::vector<Ref<Pixel>> TargetsFor(const ColorItem& color) const;
    std::vector<Ref<Pixel>> ChooseTargets();
    void PickColor(const Ref<ColorItem>& color);
    void TapAll(const std::vector<Ref<Pixel>>& targets, int limit);

    /// Whether a tap paints now; else only a held drag does.
    bool TakesTaps() const;
    Vector2 OnScreen(const Pixel& pixel) const;
    bool CanReach(const Pixel& pixel) const;
    void ZoomToPaint();
    void Zoom(float notches);
    void Approach(const Pixel& pixel);
    void WaitForCamera() const;

    const Aim _aim;
    const int _patienceFrames;
    const int _paceFrames;
    Weak<PixelScreen> _screen;
    int _cells = 0;
};

} // namespace TansyBrook
