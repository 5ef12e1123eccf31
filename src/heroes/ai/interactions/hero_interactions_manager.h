// Which interactions each hero may perform, for its tree to pick from.
#pragma once

#include <functional>

#include "core/collections/multi_dictionaries.h"
#include "heroes/ai/interactions/hero_interaction.h"

namespace TansyBrook {

class IHeroInteractionsRegistrar : public virtual Object {
public:
    /// Under each of its allowed heroes.
    virtual void Register(const Ref<IHeroInteraction>& interaction) = 0;
    /// Its first occurrence under each of its allowed heroes.
    virtual void Unregister(const Ref<IHeroInteraction>& interaction) = 0;
};

class IHeroInteractionsProvider : public virtual Object {
public:
    using Filter = std::function<bool(const IHeroInteraction&)>;

    /// Nearest to the position, available or not; none when the hero has none.
    virtual Ref<IHeroInteraction> FindNearestInteraction(HeroType type, Vector3 position) const = 0;
    /// One of those available to the hero that pass the filter, all alike likely; none when there is none.
    virtual Ref<IHeroInteraction> GetRandomInteraction(HeroType type, const Filter& filter = {}) const = 0;
};

class HeroInteractionsManager final : public IHeroInteractionsRegistrar, public IHeroInteractionsProvider {
public:
    void Register(const Ref<IHeroInteraction>& interaction) override;
    void Unregister(const Ref<IHeroInteraction>& interaction) override;
    Ref<IHeroInteraction> FindNearestInteraction(HeroType type, Vector3 position) const override;
    Ref<IHeroInteraction> GetRandomInteraction(HeroType type, const Filter& filter = {}) const override;

    const MultiDictionary<HeroType, Ref<IHeroInteraction>>& HeroInteractions() const { return _heroInteractions; }

private:
    MultiDictionary<HeroType, Ref<IHeroInteraction>> _heroInteractions;
};

} // namespace TansyBrook
