#pragma once

#include "engine/animation/tweener.h"
#include "engine/ui/events/handlers.h"
#include "runtime/types/inject.h"
#include "ui/recycled/drum.h"
#include "ui/recycled/recycable_grid.h"

namespace Engine {
class ScrollRect;
}

namespace TansyBrook {

class IInputService;
class IRouletteState;

/// A carousel, on the content of a horizontal scroll view, that rolls to the middle entry of its collection. It always
/// rests at `FirstItem`: after a roll, the five tiles in view change places with the five around that index.
class RecycableRoulette final : public RecycableGrid,
                                public IBeginDragHandler,
                                public IDragHandler,
                                public IEndDragHandler {
public:
    /// The ids that a tile's IndexAnimationItem is asked to play.
    enum TileAnimation { Land, Pulse, Clear };

    RecycableRoulette() { Axis = Horizontal; }

    /// Also ends a roll. The carousel then appears afresh, and rolls unless the player has seen this offer.
    void Recalculate(int itemsCount) override;
    void Redraw() override;
    /// Together these two replace an entry; neither changes the count.
    void Remove(int index) { Hide(index); }
    void Insert() { MarkDirty(); }
    /// Rolls now, or when the running roll is over.
    void Autoscroll();
    /// The tiles pop in as a wave from the middle of the view.
    void AppearSequence();
    void DisappearSequence();

    void OnBeginDrag(const Ref<PointerEventData>&) override { _dragDistance = 0; }
    void OnDrag(const Ref<PointerEventData>& event) override;
    void OnEndDrag(const Ref<PointerEventData>&) override { DragEnding.Raise(); }

    Event<bool> RouletteMoving;
    Event<> StartRolling;
    Event<> DragEnding;

    Weak<ScrollRect> Scroll;
    /// At least 2, and at least 5 before the middle entry.
    int FirstItem = 2;
    DrumCurves Drum;

    float AppearDelaySec = 0.3f;
    /// Between two neighbours of the wave; it counts as over when it has reached `PingElementsAmount` tiles.
    float PingDelay = 0.05f;
    int PingElementsAmount = 3;

    /// Before the first roll.
    float RouletteStartDelay = 0.5f;
    float ScrollTime = 1.5f;
    AnimationCurve ScrollEase = Ease::OutQuad;
    /// From the end of a roll to Land, and from there to Pulse.
    float PingCenteredDelay = 0.1f;
    float PulseDelay = 0.4f;

    /// The share of a finger's movement that the carousel follows, by the distance dragged so far.
    AnimationCurve SensitivityCurve = AnimationCurve::Constant(1);
    /// Springs back to `FirstItem` when let go.
    bool UseCenteredGum = true;
    float GumBackTime = 0.3f;
    AnimationCurve ScrollGumEase = Ease::OutQuad;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    std::pair<int, int> RangeToShow() const override;

    int Middle() const { return Count() / 2; }
    /// In tiles: at k, tile k is in the middle of the view.
    float Position() const { return Node()->AnchoredPosition().x / -CellSize.x; }
    void SetPosition(float position);
    void StartUp();
    void ShapeTile(int index, SceneObject& tile) const;
    void Roll(float delay);
    void Spin();
    void Settle();
    void StopRolling();
    void SwapMiddleItemsToStart();
    void Animate(int index, TileAnimation animation) const;
    void SetInputLocked(bool isLocked);
    void ReportMotion();

    Inject<IRouletteState> _state;
    Inject<IInputService> _input;
    /// The current step of a roll, from its delay to its pulse.
    Tweener _roll;
    Tweener _gum;
    Tweener _appearDelay;
    DrumWave _wave;
    float _dragDistance = 0;
    bool _isStarted = false;
    bool _isAppearing = false;
    /// The middle entry has yet to come to the resting place.
    bool _isSwapDue = false;
    bool _isRollQueued = false;
    bool _holdsInputLock = false;
};

} // namespace TansyBrook
