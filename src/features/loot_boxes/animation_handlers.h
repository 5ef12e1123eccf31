// The components through which the clips of the two box windows tell them of their key moments.
#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "runtime/objects/event.h"
#include "runtime/tasks/task.h"

namespace Engine {
class ParticleSystem;
}

namespace TansyBrook {

/// Pairs the large window's waits with the events of its clips. A wait also ends after its time-out, or when the
/// component is disabled, so a clip that lacks an event cannot hold the window up.
class LootBoxAnimationsEventsHandler final : public Component {
public:
    // Called by the clips.
    void Drop();
    void Hide();
    void PlayShowingEffect();
    void PlayInteractionEffect();

    /// Ends the oldest wait for a drop now, and ignores its event when that comes.
    void Skip();
    Task<> WaitNextDropEventAsync();
    Task<> WaitHideEventAsync();

    float MaxDropTimeOut = 1;
    float MaxHideTimeOut = 1;
    Weak<ParticleSystem> ShowingEffect;
    Weak<ParticleSystem> InteractionEffect;

private:
    void OnEnable() override { _skipDrops = 0; }
    void OnDisable() override;
    void ReleaseOldestDrop();

    std::deque<CancellationSource> _dropWaits;
    CancellationSource _hideWait;
    int _skipDrops = 0;
};

class SmallLootBoxWindowAnimationsEventHandler final : public Component {
public:
    void Drop() { DropEventRaised.Raise(); }

    Event<> DropEventRaised;
};

} // namespace TansyBrook
