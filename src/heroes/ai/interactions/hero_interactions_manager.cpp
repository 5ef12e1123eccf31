/*
 * Files each interaction under every hero it allows, so that a look-up reads one hero's list
 * alone. Availability is not stored: the random pick asks each interaction at the moment of the
 * call, and nothing is reserved for the hero it is returned to.
 */
#include "heroes/ai/interactions/hero_interactions_manager.h"

#include "core/random/random_utils.h"
#include "runtime/values/math.h"

namespace TansyBrook {

void HeroInteractionsManager::Register(const Ref<IHeroInteraction>& interaction) {
    for (const HeroType type : interaction->AllowedHeroes())
        _heroInteractions.Add(type, interaction);
}

void HeroInteractionsManager::Unregister(const Ref<IHeroInteraction>& interaction) {
    // The allowed heroes are read afresh, so the list must not change while registered; an entry
    // under a hero since removed would stay behind.
    for (const HeroType type : interaction->AllowedHeroes())
        _heroInteractions.RemoveFirst(type, interaction);
}

Ref<IHeroInteraction> HeroInteractionsManager::FindNearestInteraction(HeroType type, Vector3 position) const {
    const std::vector<Ref<IHeroInteraction>>* interactions = _heroInteractions.Get(type);
    if (!interactions || interactions->empty())
        return nullptr;
    // The first of equally near ones.
    return *std::ranges::min_element(*interactions, {}, [&](const Ref<IHeroInteraction>& interaction) {
        const Vector3 offset = interaction->GetPosition(type) - position;
        // The squared distance gives the same order as the distance and spares the root.
        return glm::dot(offset, offset);
    });
}

Ref<IHeroInteraction> HeroInteractionsManager::GetRandomInteraction(HeroType type, const Filter& filter) const {
    const std::vector<Ref<IHeroInteraction>>* interactions = _heroInteractions.Get(type);
    if (!interactions)
        return nullptr;
    std::vector<Ref<IHeroInteraction>> candidates;
    for (const Ref<IHeroInteraction>& interaction : *interactions)
        if (interaction->CheckAvailability(type) && (!filter || filter(*interaction)))
            candidates.push_back(interaction);
    return RandomUtils::GetRandomOrDefault(candidates);
}

} // namespace TansyBrook
