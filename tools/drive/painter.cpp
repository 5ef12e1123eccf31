/*
 * Paints a picture as a player would, through pointer presses, drags and wheel turns. Paint works
 * in rounds: wait until the picture can take input, choose cells for a colour, tap those within
 * reach, and pan or zoom when a round gained nothing. Input and waiting let the game run on, so
 * the screen may close, lock or finish in between; that is why the state is tested again after
 * such steps. The running count in _cells is shared by the rounds, the tapping and the mispaint
 * event.
 */
#include "drive/painter.h"

#include <cmath>

#include <fmt/format.h>

#include "drive/pointer.h"
#include "drive/screen_view.h"
#include "engine/game.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/events/event_system.h"
#include "painting/screen/color_palette.h"
#include "painting/screen/pixel_screen.h"
#include "painting/surface/pixel_image_view.h"
#include "painting/view/image_placement.h"
#include "painting/view/pixel_image_controller.h"
#include "runtime/types/container.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {
namespace {

// A cap on waiting for the camera; a third of it, 60 frames, is given to the palette after a pan.
constexpr int LongestGlideFrames = 180;
constexpr int MostFruitlessRounds = 12;
/// Long enough for a drag to end without a fling.
constexpr int RestFrames = 8;
/// The zoom to start from, as a share of its range: far out, to spare panning, yet near enough to paint.
constexpr float NearestZoom = 0.6f;
constexpr float FarthestZoom = 0.9f;

Vector2 Middle() {
    return Vector2(Screen::Size()) / 2.0f;
}

bool Hits(Vector2 point, const Ref<SceneObject>& node) {
    // Points off the screen or in its outermost pixel are refused: at a width of 100, x must lie
    // from 1 to 99.
    if (point != glm::clamp(point, Vector2(1), Vector2(Screen::Size() - 1)))
        return false;
    const Ref<SceneObject> hit = EventSystem::Current().Raycast(point).Node;
    // Whatever covers the node takes the hit instead, so a covered node counts as missed, while a
    // hit on its child counts as its own.
    return hit && hit->IsWithin(node);
}

/// It starts with a jump past the drag threshold, since a finger that lingers would paint.
void Pan(Vector2 from, Vector2 by) {
    const Vector2 start = from + Vector2(0.1f * Screen::Size().x, 0);
    Pointer::Press(from);
    Pointer::MoveTo(start);
    Pointer::MoveTo(start + by, 4);
    // Held still before lifting, so that the pan does not carry on as a fling.
    Pointer::Rest(RestFrames);
    Pointer::Release();
}

Ref<PixelScreen> OpenScreen() {
    return RootContainer().Resolve<WindowManager>()->GetWindow<PixelScreen>();
}

} // namespace

bool Painter::CanStart() {
    const Ref<PixelScreen> screen = OpenScreen();
    return screen && screen->State() == VisibilityState::Visible && !ScreenView::IsLocked({});
}

bool Painter::IsPictureLocked() {
    const Ref<PixelScreen> screen = CanStart() ? OpenScreen() : nullptr;
    // A window lying over the middle of the picture makes this false, so the lock is reported just
    // when the picture itself would get the tap.
    return screen && !screen->IsDestroyed() && screen->Controller()->IsLocked() &&
           Hits(Middle(), screen->Placement()->Transform());
}

Painter::Result Painter::Paint(int cells) {
    _screen = OpenScreen();
    // Wrong cells are counted by this event, right ones in TapAll. The screen must be open by now,
    // as CanStart checks.
    if (_aim == Aim::WrongCells)
        _screen->Image()->OnFragmentMispaint.Subscribe(this, [this] { ++_cells; });

    for (int fruitless = 0; _cells < cells && WaitForTurn();) {
        const int before = _cells;
        // True in the first round alone, so that a closer zoom chosen later is not undone.
        if (before == 0 && fruitless == 0)
            ZoomToPaint();
        const std::vector<Ref<Pixel>> targets = ChooseTargets();
        TapAll(targets, cells);
        fruitless = _cells > before ? 0 : fruitless + 1;
        // A blocked picture goes back to WaitForTurn, so a lock or a covering window is not
        // mistaken for having no cells left.
        if (fruitless == 0 || IsBlocked())
            continue;
        // The 13th round in a row without a new cell gives up.
        if (fruitless > MostFruitlessRounds)
            throw DriveError(fmt::format("after {} cells there is none left that can be {}", _cells,
                                         _aim == Aim::RightCells ? "painted" : "painted wrongly"));
        // Far out the camera can hardly move, so a cell that panning did not uncover needs a closer view.
        if (fruitless > 2 || !_screen->Placement()->CanDraw())
            Zoom(2);
        if (!targets.empty() && !IsBlocked())
            Approach(*targets.front());
    }
    // Finished is tested first, so a picture completed by the last cell asked for is Finished and
    // not Done.
    return {_cells, IsFinished() ? Stop::Finished : _cells < cells ? Stop::Interrupted : Stop::Done};
}

bool Painter::IsFinished() const {
    return _screen && _screen->Image() && _screen->Image()->IsFinished();
}

bool Painter::IsBlocked() const {
    // Destruction is tested before the members are used, and a finished picture counts as blocked
    // too.
    return !_screen || _screen->IsDestroyed() || IsFinished() || _screen->Controller()->IsLocked() ||
           ScreenView::IsLocked({}) || !Hits(Middle(), _screen->Placement()->Transform());
}

bool Painter::WaitForTurn() {
    // Finishing is permanent, so it ends the wait early, and the result is then false. With no
    // patience the present state is returned without playing a frame.
    for (int frame = 0; frame < _patienceFrames && IsBlocked() && !IsFinished(); ++frame)
        Pointer::Rest(1);
    return !IsBlocked();
}

std::vector<Ref<Pixel>> Painter::TargetsFor(const ColorItem& color) const {
    std::vector<Ref<Pixel>> targets;
    for (const Ref<Pixel>& pixel : _screen->Image()->Pixels()) {
        // Comparing the two truths serves both aims: right cells must have the colour, wrong ones
        // must not.
        if (pixel && !pixel->IsPainted && !pixel->IsLocked() &&
            pixel->HaveColor(color.Id()) == (_aim == Aim::RightCells))
            targets.push_back(pixel);
    }
    return targets;
}

/// Stays with the selected colour for as long as it has any.
std::vector<Ref<Pixel>> Painter::ChooseTargets() {
    if (IsBlocked())
        return {};
    const Ref<ColorPalette> palette = _screen->Palette();
    if (std::vector<Ref<Pixel>> targets = TargetsFor(*palette->SelectedItem()); !targets.empty())
        return targets;
    const Ref<ColorItem> other = palette->Items->Find([this](const auto& item) { return !TargetsFor(*item).empty(); });
    if (other)
        PickColor(other);
    // Picking a colour may fail or the screen may close meanwhile, so the selection is read
    // afresh; after a failed pick this is again the old colour's empty list.
    return IsBlocked() ? std::vector<Ref<Pixel>>() : TargetsFor(*palette->SelectedItem());
}

void Painter::PickColor(const Ref<ColorItem>& color) {
    // Held weakly, since the button may be destroyed while the palette is panned.
    const Weak<SceneObject> button = color->SceneObject();
    if (const Vector2 place = Pointer::Spot(button); !Hits(place, button)) {
        // Slides the palette to bring the button towards the middle: at x 900 on a screen 1000
        // wide the move is 500 - 900 = -400.
        Pan({Middle().x, place.y}, {Middle().x - place.x, 0});
        Pointer::Rest(LongestGlideFrames / 3);
    }
    if (button && Hits(Pointer::Spot(button), button))
        Pointer::Tap(button);
}

/// Taps those that are within reach, until the colour changes or something comes between.
void Painter::TapAll(const std::vector<Ref<Pixel>>& targets, int limit) {
    if (targets.empty())
        return;
    // The targets were chosen for this colour; under another one a right cell could be wrong, so a
    // change ends the round.
    const Ref<ColorItem> color = _screen->Palette()->SelectedItem();
    for (const Ref<Pixel>& pixel : targets) {
        if (_cells >= limit || !_screen || _screen->IsDestroyed() || _screen->Palette()->SelectedItem() != color ||
            _screen->Controller()->IsLocked() || !_screen->Placement()->CanDraw())
            return;
        // The list predates the first tap, so a cell may have been painted since.
        if (pixel->IsPainted || !CanReach(*pixel))
            continue;
        if (TakesTaps()) {
            Pointer::Tap(OnScreen(*pixel));
        } else {
            // Where only drags paint, as in a lesson's step, a finger held on the cell and nudged paints it.
            Pointer::Press(OnScreen(*pixel));
            // Rounded up with two frames to spare, so that the hold outlasts the long tap: 25.2
            // steps give 26 + 2 = 28 frames.
            Pointer::Rest(static_cast<int>(std::ceil(PixelImageController::LongTapDuration() / Game::StepSeconds)) + 2);
            Pointer::MoveTo(OnScreen(*pixel) + Vector2(3, 0), 2);
            Pointer::Rest(RestFrames);
            Pointer::Release();
        }
        // Counts what was painted, not what was tapped, so a tap that did nothing leaves the round
        // fruitless.
        if (_aim == Aim::RightCells && pixel->IsPainted)
            ++_cells;
        if (_paceFrames > 0)
            Pointer::Rest(_paceFrames);
    }
}

bool Painter::TakesTaps() const {
    return (static_cast<int>(_screen->Controller()->AvailablePaintModes()) & static_cast<int>(PaintMode::Click)) != 0;
}

Vector2 Painter::OnScreen(const Pixel& pixel) const {
    const Ref<IImagePlacement> placement = _screen->Placement();
    return placement->Camera()->WorldToScreenPoint({placement->ConvertPixelPositionToWorld(pixel.Position), 0});
}

bool Painter::CanReach(const Pixel& pixel) const {
    return Hits(OnScreen(pixel), _screen->Image()->Node());
}

void Painter::ZoomToPaint() {
    WaitForCamera();
    if (IsBlocked())
        return;
    const Ref<IImagePlacement> placement = _screen->Placement();
    // Within 0.6 to 0.9 the zoom is left alone; otherwise it heads for 0.75. If that means
    // distance 6 and the camera is at 10, the turn is 10 * (1 - 0.6) = 4 notches nearer; from 5 it
    // is -2, further out.
    const float zoom = placement->NormalizedCameraDistance();
    // A notch changes the distance by a tenth.
    if (zoom < NearestZoom || zoom > FarthestZoom)
        Zoom(10 * (1 - placement->ConvertZoomToCameraDistance((NearestZoom + FarthestZoom) / 2) /
                           placement->CameraDistance()));
}

void Painter::Zoom(float notches) {
    Pointer::Wheel(Middle(), notches);
    WaitForCamera();
}

void Painter::Approach(const Pixel& pixel) {
    // Drags the picture by the cell's offset from the middle: a cell at 700,500 with the middle at
    // 500,400 gives -200,-100.
    Pan(Middle(), Middle() - OnScreen(pixel));
    WaitForCamera();
}

/// A tap aimed while the camera moves would land on another cell.
void Painter::WaitForCamera() const {
    Vector3 last(0);
    for (int frame = 0; frame < LongestGlideFrames && _screen && _screen->Placement(); ++frame) {
        const Ref<IImagePlacement> placement = _screen->Placement();
        // Position and distance go into one vector, so that both panning and zooming count as
        // movement.
        const Vector3 view(Vector2(placement->Camera()->Node()->Position()), placement->CameraDistance());
        // Each look is compared with the one before and then replaces it; the camera counts as
        // still when two in a row differ by less than 0.001.
        if (glm::distance(std::exchange(last, view), view) < 0.001f)
            return;
        Pointer::Rest(1);
    }
}

} // namespace TansyBrook
