/*
 * Plays one-shot timelines as tasks that can be awaited. TimelineEffectUtils::Play starts
 * PlayRoutine for every effect in a batch, holds the input lock while it waits for them, and runs
 * the callback after the lock is released. Each routine watches its player once per frame rather
 * than listening for an end event.
 */
#include "ui/effects/timeline_effect.h"

#include "core/logging/log.h"
#include "core/service_locator.h"
#include "engine/animation/timeline_player.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"
#include "ui/input/input_service.h"

namespace TansyBrook {
namespace {

/// A player rewinds when it stops, so both ends of a timeline are recognised from this far inside them.
constexpr double EndMargin = 0.1;

} // namespace

DESCRIBE(TimelineEffect, Component) {
    FIELD(Director);
}

Task<> TimelineEffect::PlayRoutine() {
    if (!Director)
        Director = Node()->GetComponent<TimelinePlayer>();
    Director->Stop();
    Director->Play();

    // A player on an inactive node would never get any further.
    const double end = Director->Duration() - EndMargin;
    // A timeline of 2 seconds counts as over once its time passes 1.9. If a frame skips that
    // window and the player has already rewound to 0, the time is below 0.1 and IsPlaying is
    // false, which ends the wait too. Director is tested on each pass because it can vanish
    // between frames.
    while (Director && Director->IsRunning() && Director->Time() <= end &&
           (Director->Time() >= EndMargin || Director->IsPlaying()))
        co_await NextFrame();
}

Task<> TimelineEffectUtils::Play(std::vector<Ref<TimelineEffect>> effects, Callback<void()> onComplete) {
    std::erase_if(effects, [](const Ref<TimelineEffect>& effect) { return !effect; });
    if (!effects.empty()) {
        const Weak<IInputService> input = ServiceLocatorHack::Resolve<IInputService>();
        input->SetLocked(true);
        const Finally unlock([&] { input->SetLocked(false); });

        std::vector<Task<>> routines;
        routines.reserve(effects.size());
        for (const Ref<TimelineEffect>& effect : effects)
            routines.push_back(effect->PlayRoutine());
        try {
            co_await WhenAll(std::move(routines));
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
    // Reached with the input already unlocked, also after a logged failure or when no effect was
    // left to play.
    onComplete();
}

Task<> TimelineEffectUtils::Play(Ref<TimelineEffect> effect, Callback<void()> onComplete) {
    return Play(std::vector{std::move(effect)}, std::move(onComplete));
}

} // namespace TansyBrook
