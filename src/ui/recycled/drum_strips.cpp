/*
 * Lays out rows of cards on a drum and redraws them only when something has changed. LateUpdate
 * compares the view width and the scroll position with the remembered ones; Recalculate and the
 * wave's steps set the same dirty flag. Redraw then shows the needed cards and passes them to
 * Shape. The roulette glides to the nearest card once it is let go, while the album strip puts a
 * banner in slot 0.
 */
#include "ui/recycled/drum_strips.h"

#include "engine/input/input.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/layout/layout.h"
#include "runtime/data/json.h"
#include "runtime/types/describe.h"
#include "ui/animation/item_animations.h"

namespace TansyBrook {

namespace {

/// In slots: this close to a card counts as on it.
constexpr float SnapTolerance = 0.01f;

} // namespace

DESCRIBE(DrumStrip, RecycledView) {
    FIELD(Scroll);
    FIELD(Pitch);
    FIELD(DrumWidth);
    FIELD(Drum);
}

DESCRIBE(InProgressPageRoulette, DrumStrip) {
    FIELD(FirstItem);
    FIELD(PingDelay);
    FIELD(UseCenteredGum);
    FIELD(GumBackTime);
    FIELD(ScrollGumEase);
}

DESCRIBE(RecycableGridAlbums, DrumStrip) {
    FIELD(FeedMallBannerTemplate);
}

void DrumStrip::Validate() const {
    RecycledView::Validate();
    if (!Scroll || !(Pitch > 0))
        throw std::logic_error("A strip needs a Scroll and a Pitch above 0");
}

void DrumStrip::Recalculate(int itemsCount) {
    _count = itemsCount;
    _isDirty = true;
    UnspawnAll();
}

void DrumStrip::SetPosition(float position) {
    Node()->SetAnchoredPosition({position * -Pitch, Node()->AnchoredPosition().y});
}

void DrumStrip::PlaceInSlot(SceneObject& card, int slot) const {
    card.SetAnchors({0, 0.5f}, {0, 0.5f});
    // With a view of 1080 and a pitch of 432, slot 2 lies at 540 + 864 = 1404. Position 2 moves
    // the content by -864, which brings it to the middle at 540.
    card.SetAnchoredPosition({_viewWidth / 2 + slot * Pitch, 0});
}

void DrumStrip::LateUpdate() {
    const float viewWidth = Scroll->Viewport->Size().x;
    _isDirty |= std::exchange(_viewWidth, viewWidth) != viewWidth;
    _isDirty |= std::exchange(_drawnPosition, Position()) != Position();
    // The flag is tested last, so it stays set while there are no cards or no width. It is cleared
    // before Redraw, so that a wave started there can ask for another one.
    if (_count == 0 || _viewWidth <= 0 || !std::exchange(_isDirty, false))
        return;
    // Five cards without a leading slot take 1080 + 4 * 432 = 2808, which leaves half a view
    // outside the middle of either end card.
    Layout::SetSize(*Node(), Horizontal, _viewWidth + (_leadingSlots + _count - 1) * Pitch);
    Redraw();
}

void DrumStrip::Shape(SceneObject& card, int slot) const {
    PlaceInSlot(card, slot);
    // On a drum of 1080 with a pitch of 432, the next card to the right is at 0.5 + 1 / 2.5 = 0.9.
    _wave.Shape(card, slot, Drum, 0.5f + (slot - Position()) / SlotsOnDrum());
}

void DrumStrip::StartWave(int origin, float delayPerSlot) {
    _wave.Appear(this, origin, delayPerSlot, SlotsInView(), [this] { _isDirty = true; });
}

void DrumStrip::DisappearSequence() {
    _wave.Disappear(this, [this] { _isDirty = true; });
}

void InProgressPageRoulette::Recalculate(int itemsCount) {
    DrumStrip::Recalculate(itemsCount);
    _gumTween.Kill();
    // Makes the next Redraw jump to FirstItem and play the appearance again.
    _inited = false;
}

int InProgressPageRoulette::CurrentItem() const {
    return Clamped(static_cast<int>(std::lrint(Position())));
}

void InProgressPageRoulette::AppearSequence() {
    StartWave(CurrentItem(), PingDelay);
    _appearTimer.Kill();
    // The card at the origin has no delay, so it is fully grown after PopTime. Centring waits for
    // this too.
    _appearTimer = Tweens::After(this, DrumWave::PopTime, [this] {
        PulseCurrent();
        _appeared = true;
    });
}

void InProgressPageRoulette::Redraw() {
    if (!std::exchange(_inited, true)) {
        SetPosition(Clamped(FirstItem));
        AppearSequence();
    }
    // One more on each side, since the drum draws far cards towards the middle.
    const int reach = static_cast<int>(std::ceil(SlotsInView() / 2)) + 1;
    // With 2.5 slots in view the reach is 2 + 1 = 3, which asks for seven cards around the current
    // one.
    ShowRange(CurrentItem() - reach, CurrentItem() + reach, Count());
    for (const auto& [index, card] : VisibleItems())
        Shape(*card, index);
    CurrentItemIndexChanged.Raise(CurrentItem());
}

void InProgressPageRoulette::LateUpdate() {
    DrumStrip::LateUpdate();
    if (Scroll->IsDragging())
        _gumTween.Kill();
    else if (UseCenteredGum && _appeared && Input::TouchCount() == 0 && !_gumTween.IsActive() &&
             std::abs(Position() - CurrentItem()) > SnapTolerance)
        GlideTo(CurrentItem());
}

void InProgressPageRoulette::OnScroll(const Ref<PointerEventData>&) {
    // Only the direction of the wheel counts. During a glide the step starts from its target, so
    // two quick notches from card 3 lead to 5.
    if (const float notches = Input::Wheel().y; notches != 0)
        GlideTo(Clamped((_gumTween.IsActive() ? _glideTarget : CurrentItem()) + (notches > 0 ? -1 : 1)));
}

void InProgressPageRoulette::GlideTo(int index) {
    Scroll->StopMovement();
    _glideTarget = index;
    _gumTween.Kill();
    _gumTween = Tweens::Value(this, Position(), index, GumBackTime,
                              [this](float position) {
                                  // Past an end the scroll view springs back too, and would overshoot.
                                  Scroll->StopMovement();
                                  SetPosition(position);
                              })
                    .SetEase(ScrollGumEase)
                    .OnComplete(this, [this] { PulseCurrent(); });
}

void InProgressPageRoulette::PulseCurrent() const {
    for (const auto& [index, card] : VisibleItems()) {
        if (const auto animations = card->GetComponent<IndexAnimationItem>())
            animations->PlayAnimation(index == CurrentItem() ? Pulse : Rest);
    }
}

void RecycableGridAlbums::Validate() const {
    DrumStrip::Validate();
    if (!FeedMallBannerTemplate)
        throw std::logic_error("FeedMallBannerTemplate is not set");
}

void RecycableGridAlbums::Redraw() {
    if (!_banner)
        _banner = FeedMallBannerTemplate->Instantiate(Node());
    ShowRange(0, Count() - 1, Count());
    // The banner is shaped first because it is leftmost; the cards follow from slot 1, as in
    // Place.
    Shape(*_banner, 0);
    for (const auto& [index, card] : VisibleItems())
        Shape(*card, index + 1);
}

} // namespace TansyBrook
