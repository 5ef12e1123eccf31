/*
 * Poses an icon's two ends, plays the timeline that carries it between them and reports the
 * arrival. The window overload resolves its two places to positions and hands them to the Flight
 * overload, which calls TakeOff, starts the Director and then waits frame by frame. The callback
 * waits in _completeAction, where the timeline may fire it early through OnCompleteInternal;
 * otherwise it runs once the timeline has ended.
 */
#include "ui/flow/resource_moving_effect.h"

#include <fmt/format.h>

#include "core/logging/log.h"
#include "engine/animation/particles/particle_system.h"
#include "engine/animation/timeline_player.h"
#include "engine/ui/graphics/image.h"
#include "runtime/types/describe.h"
#include "ui/effects/timeline_effect.h"
#include "ui/hud/hud.h"
#include "ui/input/input_service.h"
#include "ui/windows/window.h"

namespace TansyBrook {

DESCRIBE(ResourceMovingEffect, Effect) {
    FIELD(MovedTarget);
    FIELD(From);
    FIELD(To);
    FIELD(Explosion);
    FIELD(Director);
    COMMAND(OnCompleteInternal);
}

Task<> ResourceMovingEffect::PlayAsync(Flight flight) {
    if (flight.LockInputs)
        _inputService->SetLocked(true);
    // Undoes the lock on every way out of the coroutine: arrival, removal in mid-flight or an
    // exception.
    const Finally unlock([&] {
        if (flight.LockInputs)
            _inputService->SetLocked(false);
    });

    TakeOff(flight);
    const CancellationToken removed = _lifetime.Token();
    // Copied now because the node may be gone by the time an error is logged.
    const std::string name = Node()->Name();
    try {
        const Task<> timeline = Director->PlayRoutine();
        // A pooled instance is still posed as its last flight left it.
        Director->Director->Evaluate();
        while (!timeline.IsCompleted()) {
            if (flight.Followed)
                AimAt(FlightPose::Of(*flight.Followed));
            co_await NextFrame();
            // Removed, or destroyed with its parent.
            if (removed.IsCancelled() || !Node())
                co_return;
        }
        co_await timeline;
        // Taken out before the removal, so the callback runs after the effect is gone. If the
        // timeline has already fired it, what is taken here is empty.
        const Callback<void()> onComplete = std::exchange(_completeAction, nullptr);
        RemoveImmediate();
        onComplete();
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Failed to play Resource Moving Effect '{}': {}", name, Log::Describe(error)),
                   LogMessageImportance::Low);
    }
}

Task<> ResourceMovingEffect::PlayAsync(Ref<Window> window, ResourceFlowTarget from, ResourceFlowTarget to,
                                       bool lockInputs, Callback<void()> onComplete) {
    // With a window and two places that name nodes, a missing node counts as an arrival. In the
    // other cases control goes on to GetPose, which throws for the missing place and so fails the
    // task.
    if (!from.IsValid() || !to.IsValid()) {
        RemoveImmediate();
        if (window && from.NamesNode() && to.NamesNode()) {
            onComplete();
            co_return;
        }
    }
    // Only the positions are passed on; rotation and scale keep the defaults of FlightPose, no
    // turn and a scale of 1.
    co_await PlayAsync({.Parent = window ? Ref(window->Node()) : HUD::GetTransform(),
                        .From = {from.GetPose().Position},
                        .To = {to.GetPose().Position},
                        .LockInputs = lockInputs,
                        .OnComplete = onComplete});
}

void ResourceMovingEffect::TakeOff(const Flight& flight) {
    Node()->SetParent(flight.Parent);
    if (flight.SiblingMode == SiblingMode::AsLast)
        Node()->SetAsLastSibling();
    else if (flight.SiblingMode == SiblingMode::AsFirst)
        Node()->SetAsFirstSibling();
    Node()->SetLocalPosition(Vector3(0));
    Node()->SetLocalScale(Vector3(1));

    flight.From.ApplyTo(*From);
    AimAt(flight.To);
    // The icon must stand at its start before the trails are cleared, or particles from its former
    // place could stay visible.
    MovedTarget->SetPosition(From->Position());
    for (const Ref<ParticleSystem>& trail : MovedTarget->GetComponentsInChildren<ParticleSystem>())
        trail->Clear();
    _completeAction = flight.OnComplete;
}

void ResourceMovingEffect::AimAt(const FlightPose& target) {
    target.ApplyTo(*To);
    if (Explosion)
        Explosion->SetPosition(target.Position);
}

DESCRIBE(ResourceRewardDropEffect, ResourceMovingEffect) {
    FIELD(Icon);
}

ResourceRewardDropEffect& ResourceRewardDropEffect::Init(const Ref<Sprite>& iconOverride) {
    if (iconOverride)
        Icon->SetSprite(iconOverride);
    return *this;
}

} // namespace TansyBrook
