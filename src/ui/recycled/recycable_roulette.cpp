/*
 * Rolls a sideways strip of tiles from FirstItem to the middle entry, then brings the result back
 * to FirstItem, where the next roll can start. The first Redraw calls StartUp, which either rolls
 * or settles at once. _roll carries the steps in turn: start delay, spin, pause and pulse delay.
 * _isSwapDue is set from Roll until the swap; meanwhile drags are ignored, and if _roll ends
 * early, LateUpdate settles the result.
 */
#include "ui/recycled/recycable_roulette.h"

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/graphics/canvas.h"
#include "level/gameplay_energy/gameplay_energy_controller.h"
#include "runtime/data/json.h"
#include "runtime/types/describe.h"
#include "ui/input/input_service.h"
#include "view/animation/item_animations.h"

namespace TansyBrook {
namespace {

/// How many tiles on each side of the chosen one are swapped with it.
constexpr int SwapReach = 2;
constexpr float RestTolerance = 0.01f;

} // namespace

DESCRIBE(RecycableRoulette, RecycableGrid) {
    FIELD(Scroll);
    FIELD(FirstItem);
    FIELD(Drum);
    FIELD(AppearDelaySec);
    FIELD(PingDelay);
    FIELD(PingElementsAmount);
    FIELD(RouletteStartDelay);
    FIELD(ScrollTime);
    FIELD(ScrollEase);
    FIELD(PingCenteredDelay);
    FIELD(PulseDelay);
    FIELD(SensitivityCurve);
    FIELD(UseCenteredGum);
    FIELD(GumBackTime);
    FIELD(ScrollGumEase);
}

void RecycableRoulette::Recalculate(int itemsCount) {
    // The two swapped groups must lie inside the strip and apart. From entry 2, 14 entries put the
    // middle at 7, so 0 to 4 trade with 5 to 9; with 13 entries both groups would contain 4.
    if (itemsCount > 0 && (FirstItem < SwapReach || itemsCount / 2 - FirstItem <= 2 * SwapReach))
        throw std::invalid_argument(
            fmt::format("{}: {} entries cannot roll from entry {}", Node()->Path(), itemsCount, FirstItem));
    // Comes before the flags are cleared, since it can set _isSwapDue.
    StopRolling();
    _isStarted = _isSwapDue = false;
    // Lets the first tile reach the middle: a view of 1080 and tiles of 200 give 440. The grid's
    // own Recalculate reads the padding, so it is set first.
    Padding.Left = Padding.Right = std::nearbyint((GetViewportSize() - CellSize.x) / 2);
    RecycableGrid::Recalculate(itemsCount);
}

void RecycableRoulette::OnEnable() {
    if (_isStarted && !_isSwapDue)
        Animate(FirstItem, Pulse);
}

void RecycableRoulette::OnDisable() {
    StopRolling();
    _appearDelay.Kill();
    // The killed timer can no longer clear this, and centring would stay blocked.
    _isAppearing = false;
    RouletteMoving.Raise(false);
}

void RecycableRoulette::LateUpdate() {
    // A roll that was cut short still owes the player its result.
    if (_isSwapDue && !_roll.IsActive())
        Settle();
    RecycableGrid::LateUpdate();

    const bool isBusy = _isAppearing || _isSwapDue || _gum.IsActive() || Input::TouchCount() > 0;
    // The swap has brought the result to FirstItem, so the strip returns there wherever the player
    // lets go.
    if (UseCenteredGum && _isStarted && !isBusy && std::abs(Position() - FirstItem) > RestTolerance) {
        Scroll->StopMovement();
        _gum = Tweens::Value(this, Position(), FirstItem, GumBackTime, &RecycableRoulette::SetPosition)
                   .SetEase(ScrollGumEase);
    }
}

/// A swapped tile shows another entry than its index names, so none of those may be recycled.
std::pair<int, int> RecycableRoulette::RangeToShow() const {
    const auto [first, last] = RecycableGrid::RangeToShow();
    return {std::min(first, FirstItem - SwapReach), std::max(last, Middle() + SwapReach)};
}

void RecycableRoulette::Redraw() {
    if (Count() > 0 && !std::exchange(_isStarted, true))
        StartUp();
    RecycableGrid::Redraw();
    for (const auto& [index, tile] : VisibleItems())
        ShapeTile(index, *tile);
}

void RecycableRoulette::StartUp() {
    SetPosition(FirstItem);
    if (_energy->IsRouletteShown())
        Settle();
    else
        Roll(RouletteStartDelay);
    AppearSequence();
}

void RecycableRoulette::ShapeTile(int index, SceneObject& tile) const {
    // With a padding of 440 and tiles of 200, position 3 puts the content at -600 and tile 3 at
    // 440 + 700 = 1140, so its place is 540 / 1080 = 0.5.
    const float place = (Node()->AnchoredPosition().x + tile.AnchoredPosition().x) / GetViewportSize();
    tile.SetName(std::to_string(index));
    _wave.Shape(tile, index, Drum, place);
}

void RecycableRoulette::SetPosition(float position) {
    // One step is CellSize.x, so positions match the grid only without horizontal spacing or
    // stretching.
    Node()->SetAnchoredPosition({-CellSize.x * position, Node()->AnchoredPosition().y});
    MarkDirty();
}

void RecycableRoulette::Autoscroll() {
    if (!_isStarted)
        return;
    if (_roll.IsActive()) {
        // A flag and not a count: several requests during a roll lead to one more.
        _isRollQueued = true;
        return ReportMotion();
    }
    for (const auto& [index, tile] : VisibleItems())
        Animate(index, Clear);
    Roll(0);
}

void RecycableRoulette::Roll(float delay) {
    _isRollQueued = false;
    _isSwapDue = true;
    _roll = Tweens::After(this, delay, &RecycableRoulette::Spin);
    ReportMotion();
}

void RecycableRoulette::Spin() {
    StartRolling.Raise();
    _gum.Kill();
    // An earlier swap may have left another entry's tile there.
    Hide(Middle());
    SetInputLocked(true);
    _roll = Tweens::Value(this, Position(), Middle(), ScrollTime, &RecycableRoulette::SetPosition)
                .SetEase(ScrollEase)
                .OnComplete(this, [this] {
                    SetInputLocked(false);
                    // The pause takes over _roll, so LateUpdate does not settle early. Input is
                    // unlocked by now, but drags still wait for the swap.
                    _roll = Tweens::After(this, PingCenteredDelay, &RecycableRoulette::Settle);
                });
}

void RecycableRoulette::Settle() {
    SwapMiddleItemsToStart();
    Animate(FirstItem, Land);
    _roll = Tweens::After(this, PulseDelay, [this] {
        Animate(FirstItem, Pulse);
        _energy->SetRouletteShown(true);
        // Cleared first, or Autoscroll might still take this timer for an active roll and queue
        // again.
        _roll = {};
        if (_isRollQueued)
            Autoscroll();
    });
    ReportMotion();
}

void RecycableRoulette::SwapMiddleItemsToStart() {
    // With FirstItem 2 and the middle at 7, the jump from 7 to 2 below then shows the same five
    // tiles around the middle.
    for (int offset = -SwapReach; offset <= SwapReach; ++offset)
        Swap(FirstItem + offset, Middle() + offset);
    _isSwapDue = false;
    SetPosition(FirstItem);
}

void RecycableRoulette::StopRolling() {
    // The queued roll will not run now, so its result is owed as a swap, which LateUpdate makes.
    if (std::exchange(_isRollQueued, false))
        _isSwapDue = true;
    _roll.Kill();
    _gum.Kill();
    // Once the spin is killed, its completion can no longer unlock the input.
    SetInputLocked(false);
}

void RecycableRoulette::AppearSequence() {
    _wave.Appear(this, static_cast<int>(Position()), PingDelay, Count(), [this] { MarkDirty(); });
    _isAppearing = true;
    _appearDelay.Kill();
    _appearDelay = Tweens::After(this, AppearDelaySec + PingDelay * std::max(PingElementsAmount - 1, 0), [this] {
        _isAppearing = false;
        ReportMotion();
    });
    ReportMotion();
}

void RecycableRoulette::DisappearSequence() {
    _wave.Disappear(this, [this] { MarkDirty(); });
}

void RecycableRoulette::OnDrag(const Ref<PointerEventData>& event) {
    if (_isSwapDue)
        return;
    const auto xOf = [this](Vector2 point) { return ScreenToLocalPoint(*ViewportRect, point).value_or(Vector2()).x; };
    const float delta = xOf(event->Position) - xOf(event->Position - event->Delta);
    _dragDistance += delta;
    _gum.Kill();
    // Dragging right lowers the position: 50 units at sensitivity 1 with tiles of 200 take off a
    // quarter of a tile.
    SetPosition(Position() - delta * SensitivityCurve.Evaluate(_dragDistance) / CellSize.x);
}

void RecycableRoulette::Animate(int index, TileAnimation animation) const {
    const auto tile = VisibleItems().find(index);
    if (tile == VisibleItems().end())
        return;
    if (const auto player = tile->second->GetComponent<IndexAnimationItem>())
        player->PlayAnimation(animation);
}

void RecycableRoulette::SetInputLocked(bool isLocked) {
    // Passes on changes only, so that repeated unlocking does not release a lock this roulette
    // does not hold.
    if (std::exchange(_holdsInputLock, isLocked) != isLocked)
        _input->SetLocked(isLocked);
}

void RecycableRoulette::ReportMotion() {
    RouletteMoving.Raise(_isAppearing || _isSwapDue || _isRollQueued);
}

} // namespace TansyBrook
