#pragma once

#include <algorithm>

#include "engine/animation/tweener.h"
#include "engine/ui/events/handlers.h"
#include "ui/recycled/drum.h"
#include "ui/recycled/recycled_view.h"

namespace Engine {
class ScrollRect;
}

namespace TansyBrook {

/// A row of cards on a drum, which the player turns freely. It is the content of a horizontal scroll view, anchored to
/// its left edge, and makes room for the first and the last card to come to the middle.
class DrumStrip : public RecycledView {
public:
    /// Returns every card; the next late update makes them anew.
    virtual void Recalculate(int itemsCount);
    virtual void AppearSequence() = 0;
    void DisappearSequence();
    void Validate() const override;

    Weak<ScrollRect> Scroll;
    /// From the middle of one card to the middle of the next.
    float Pitch = 432;
    /// The curves of the drum span at most this much of the view, so that a wide window shapes the cards next to the
    /// middle as a narrow one does, rather than flattening the drum until they run into one another.
    float DrumWidth = 1080;
    DrumCurves Drum;

protected:
    /// `leadingSlots` come before the first entry.
    explicit DrumStrip(int leadingSlots) : _leadingSlots(leadingSlots) {}

    /// Shows the cards that are needed, and shapes them from left to right.
    virtual void Redraw() = 0;
    void LateUpdate() override;
    void Place(SceneObject& item, int index) override { PlaceInSlot(item, index + _leadingSlots); }

    int Count() const { return _count; }
    /// In slots: at k, slot k is in the middle of the view.
    float Position() const { return Node()->AnchoredPosition().x / -Pitch; }
    void SetPosition(float position);
    float SlotsInView() const { return _viewWidth / Pitch; }
    float SlotsOnDrum() const { return std::min(_viewWidth, DrumWidth) / Pitch; }
    /// Pops the cards in, each `delayPerSlot` later than its neighbour on the side of `origin`.
    void StartWave(int origin, float delayPerSlot);
    void Shape(SceneObject& card, int slot) const;

private:
    void PlaceInSlot(SceneObject& card, int slot) const;

    int _leadingSlots;
    int _count = 0;
    float _viewWidth = 0;
    float _drawnPosition = 0;
    bool _isDirty = true;
    DrumWave _wave;
};

/// A strip that comes to rest on a whole card, and tells which. Only the cards in and next to the view exist.
class InProgressPageRoulette final : public DrumStrip, public IScrollHandler {
public:
    /// The ids that a card's IndexAnimationItem is asked to play.
    enum TileAnimation { Pulse = 3, Rest = 4 };

    InProgressPageRoulette() : DrumStrip(0) {}

    void Recalculate(int itemsCount) override;
    void AppearSequence() override;
    /// A notch of the wheel is one card.
    void OnScroll(const Ref<PointerEventData>& event) override;

    /// Raised in every frame in which the strip moves.
    Event<int> CurrentItemIndexChanged;

    int FirstItem = 0;
    float PingDelay = 0.05f;
    bool UseCenteredGum = true;
    float GumBackTime = 0.25f;
    AnimationCurve ScrollGumEase = Ease::OutQuad;

private:
    void Redraw() override;
    void LateUpdate() override;

    int Clamped(int index) const { return std::clamp(index, 0, std::max(Count() - 1, 0)); }
    int CurrentItem() const;
    void GlideTo(int index);
    void PulseCurrent() const;

    Tweener _gumTween;
    Tweener _appearTimer;
    int _glideTarget = 0;
    bool _inited = false;
    bool _appeared = false;
};

/// A short strip behind a banner. All its cards exist, and it stops wherever it is left.
class RecycableGridAlbums final : public DrumStrip {
public:
    RecycableGridAlbums() : DrumStrip(1) {}

    void AppearSequence() override { StartWave(0, 0); }
    void Validate() const override;

    /// Made once, and kept when the entries change. Like a card it needs a CanvasGroup.
    Ref<Template> FeedMallBannerTemplate;

private:
    void Redraw() override;

    Weak<SceneObject> _banner;
};

} // namespace TansyBrook
