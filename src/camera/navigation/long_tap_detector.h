#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/events/handlers.h"
#include "runtime/objects/event.h"

namespace TansyBrook {
// The painting's detector of the same name reports only the end of a press; this one reports its progress as well.
namespace Navigation {

/// Reports a one-finger press on a room's slot as it starts, each frame while it is held, and when it has lasted long
/// enough or was broken off. A second finger breaks it off.
class LongTapDetector final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    /// Seconds of game time from the start to the finish.
    static constexpr double HoldDuration = 0.5;
    /// A press shorter than this starts nothing.
    static constexpr double StartDelay = 0.08;

    void OnPointerDown(const Ref<PointerEventData>& event) override;
    void OnPointerUp(const Ref<PointerEventData>&) override { Interrupt(); }
    /// Ends the press under way; a started one reports the interruption, also after it finished.
    void Interrupt();

    bool IsStarted() const { return _isStarted; }

    Event<const Ref<LongTapDetector>&, const Ref<PointerEventData>&> OnStarted;
    /// From 0 up to, never reaching, 1.
    Event<const Ref<LongTapDetector>&, float> OnHolding;
    Event<const Ref<LongTapDetector>&> OnInterrupted;
    Event<const Ref<LongTapDetector>&> OnFinished;

private:
    enum class Phase { Idle, Waiting, Holding };

    void Update() override;
    void OnDisable() override { Interrupt(); }

    Phase _phase = Phase::Idle;
    Ref<PointerEventData> _press;
    double _since = 0;
    bool _isStarted = false;
};

} // namespace Navigation
} // namespace TansyBrook
