/*
 * Passes a click on a room object to an interaction on behalf of one hero. The click goes through
 * a chain of checks, from the hero's presence to the interaction's availability, and the first
 * that fails drops it; nothing is queued for later.
 */
#include "heroes/ai/taps/tap_interaction_scheduler.h"

#include "core/logging/log.h"
#include "heroes/ai/interactions/hero_interaction.h"
#include "heroes/ai/taps/pointer_over_ui.h"
#include "heroes/controller/heroes_controller.h"
#include "heroes/view/hero_agent.h"
#include "heroes/view/hero_view.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(TapInteractionScheduler, Component) {
    FIELD_AS("HeroType", Hero);
    FIELD(Interaction);
}

void TapInteractionScheduler::OnPointerClick(const Ref<Engine::PointerEventData>&) {
    const Ref<HeroView> hero = _heroesController ? _heroesController->FindHero(Hero) : nullptr;
    if (!hero)
        return;
    // A hero without an agent does not count as busy, so its tap still goes on to the availability
    // check.
    if (const Ref<IHeroAgent> agent = hero->Agent(); agent && agent->CheckIsBusy()) {
        Log::Trace("Hero agent is busy, ignored.");
        return;
    }
    if (TapUtils::IsPointerOverUI())
        return;
    const Ref<HeroInteractionBase> interaction = Interaction;
    if (interaction && interaction->CheckAvailability(Hero))
        interaction->Schedule(Hero);
    else
        Log::Trace("Interaction is not available, ignored.");
}

} // namespace TansyBrook
