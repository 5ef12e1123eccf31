/*
 * Lets a window wait for moments in its clips. Each wait for a drop queues a cancellable delay and
 * Drop cancels the oldest, so waits and events pair up in order, while hiding uses one shared
 * source.
 */
#include "features/loot_boxes/animation_handlers.h"

#include "engine/animation/particles/particle_system.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(LootBoxAnimationsEventsHandler, Component) {
    FIELD(MaxDropTimeOut);
    FIELD(MaxHideTimeOut);
    FIELD(ShowingEffect);
    FIELD(InteractionEffect);
    COMMAND(Drop);
    COMMAND(Hide);
    COMMAND(PlayShowingEffect);
    COMMAND(PlayInteractionEffect);
}

DESCRIBE(SmallLootBoxWindowAnimationsEventHandler, Component) {
    COMMAND(Drop);
}

void LootBoxAnimationsEventsHandler::Drop() {
    // With two waits and one Skip, the first wait ends at once and `_skipDrops` is 1; the next
    // Drop only brings it back to 0, and the one after ends the second wait.
    if (_skipDrops > 0)
        --_skipDrops;
    else if (!_dropWaits.empty())
        ReleaseOldestDrop();
}

void LootBoxAnimationsEventsHandler::Skip() {
    if (_dropWaits.empty())
        return;
    ++_skipDrops;
    ReleaseOldestDrop();
}

void LootBoxAnimationsEventsHandler::ReleaseOldestDrop() {
    CancellationSource wait = _dropWaits.front();
    _dropWaits.pop_front();
    wait.Cancel();
}

void LootBoxAnimationsEventsHandler::Hide() {
    _hideWait.Restart();
}

void LootBoxAnimationsEventsHandler::PlayShowingEffect() {
    if (ShowingEffect)
        ShowingEffect->Play();
}

void LootBoxAnimationsEventsHandler::PlayInteractionEffect() {
    if (InteractionEffect)
        InteractionEffect->Play();
}

Task<> LootBoxAnimationsEventsHandler::WaitNextDropEventAsync() {
    // The entry stays queued after a time-out, so a late Drop is spent on it and not on the next
    // wait.
    return WasCancelled(Delay(MaxDropTimeOut, _dropWaits.emplace_back().Token()));
}

Task<> LootBoxAnimationsEventsHandler::WaitHideEventAsync() {
    return WasCancelled(Delay(MaxHideTimeOut, _hideWait.Token()));
}

void LootBoxAnimationsEventsHandler::OnDisable() {
    while (!_dropWaits.empty())
        ReleaseOldestDrop();
    Hide();
}

} // namespace TansyBrook
