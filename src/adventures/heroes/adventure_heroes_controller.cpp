/*
 * Setup gathers the heroes below the level's node into a list of weak references, and the other
 * methods walk that list, so they do nothing before Setup has run. The references own nothing: a
 * hero destroyed since is skipped, and one added later is not found.
 */
#include "adventures/heroes/adventure_heroes_controller.h"

#include "adventures/controller/adventure_level.h"
#include "engine/scene/scene_object.h"
#include "heroes/sockets/hero_sockets.h"
#include "heroes/view/hero_agent.h"
#include "heroes/view/hero_view.h"

namespace TansyBrook {

void AdventureHeroesController::Setup() {
    for (const Ref<HeroView>& hero : _level->Node()->GetComponentsInChildren<HeroView>(true))
        _heroes.emplace_back(hero);
}

void AdventureHeroesController::Initialize() {
    SetAIActivity(true);
}

void AdventureHeroesController::SetAIActivity(bool isActive) {
    for (const Weak<HeroView>& weak : _heroes) {
        // A hero without an agent is passed over, and the rest still get the setting.
        if (const Ref<HeroView> hero = weak)
            if (const Ref<IHeroAgent> agent = hero->Agent())
                agent->SetAIActivity(isActive);
    }
}

void AdventureHeroesController::ClearSockets() {
    for (const Weak<HeroView>& weak : _heroes) {
        if (const Ref<HeroView> hero = weak)
            if (const Ref<HeroSockets> sockets = hero->Node()->GetComponent<HeroSockets>())
                sockets->RemoveAllTemporary();
    }
}

void AdventureHeroesController::SetEnabled(bool isEnabled) {
    for (const Weak<HeroView>& weak : _heroes) {
        if (const Ref<HeroView> hero = weak)
            hero->Node()->SetActive(isEnabled);
    }
}

Ref<HeroView> AdventureHeroesController::GetHero(HeroType type) const {
    for (const Weak<HeroView>& weak : _heroes) {
        // Inactive heroes match too, so a hero switched off by SetEnabled can still be found.
        if (const Ref<HeroView> hero = weak; hero && hero->Type == type)
            return hero;
    }
    return nullptr;
}

} // namespace TansyBrook
