// The tree's tasks that carry an interaction to a hero and through its performance: picking one, announcing it,
// hearing of it, claiming and freeing it, and fetching its own tree and variables.
#pragma once

#include "defs/heroes/hero_type.h"
#include "engine/graphs/bt_stock_nodes.h"

namespace TansyBrook {

class HeroAgent;
class HeroVolumeManager;
class IHeroInteraction;
class IHeroInteractionsProvider;

namespace HeroAI {

/// A setting that names an interaction; only ever bound to a variable.
using BtInteraction = Engine::BtParameter<Weak<IHeroInteraction>>;

/// Base of the tasks that work on the interaction of their `Interaction` for the hero's type; an error in them is
/// logged and fails the task.
class InteractionTaskBase : public Engine::BtActionTask {
public:
    BtInteraction Interaction;

protected:
    /// The interaction; throws when there is none.
    Ref<IHeroInteraction> RequireInteraction() const;
    /// The type of the hero whose HeroAgent runs the tree; throws when it has none.
    HeroType AgentHeroType() const;
};

/// InteractionVariable takes a random interaction of the hero's that is available and passes the filter; fails when
/// there is none. Runs on while the game has no interactions to offer.
class GetRandomHeroInteraction final : public Engine::BtActionTask {
public:
    Engine::BtBool OnlyAvailableFromIdle{.Value = false};
    /// Only interactions standing in the hero volume of VolumeRestrictionKey, when that key is not empty.
    Engine::BtBool VolumeRestrictionEnabled{.Value = false};
    Engine::BtString VolumeRestrictionKey{.Value = ""};
    /// Drawn only when no other passes, so that a hero does not do the same thing twice running; typically the
    /// interaction it performed last.
    BtInteraction AvoidedInteraction;
    BtInteraction InteractionVariable;

    bool Accepts(const IHeroInteraction& interaction, HeroType heroType) const;

private:
    void OnExecute() override;
    void OnUpdate() override { TryPick(); }
    void TryPick();

    Weak<HeroAgent> _agent;
    Inject<IHeroInteractionsProvider, InjectMode::Optional> _heroInteractionsProvider;
    Inject<HeroVolumeManager, InjectMode::Optional> _heroVolumeManager;
};

/// Announces the interaction to the hero (or invites those who perform it together) when it is available to the
/// hero; fails when it is not, or there is none.
class ScheduleInteraction final : public Engine::BtActionTask {
public:
    BtInteraction Interaction;

private:
    void OnExecute() override;
};

/// True once after its signal reached the hero, or everyone: Interaction takes the signal's first argument, none
/// when that is no interaction. It hears the signal from its first check until the tree stops.
class CheckSignalInteraction final : public Engine::BtConditionTask {
public:
    /// The name of the signal; without one it hears nothing.
    std::string AwaitedSignal;
    BtInteraction Interaction;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool OnCheck() override;
    void Hear(const Engine::BtSignalArgs& args);

    Ref<Engine::BtSignal> _listened;
    bool _heard = false;
};

/// Claims the interaction for the hero (IsOccupied) or frees it; fails when it already was so.
class SetInteractionOccupied final : public InteractionTaskBase {
public:
    Engine::BtBool IsOccupied{.Value = true};

private:
    void OnExecute() override;
};

/// BehaviourVariable takes the tree the hero runs to perform the interaction.
class GetInteractionBehaviour final : public InteractionTaskBase {
public:
    Engine::BtTreeParameter BehaviourVariable;

private:
    void OnExecute() override;
};

/// Copies the interaction's own variables into the tree's, in their order, adding those the tree lacks.
class PullInteractionBlackboard final : public InteractionTaskBase {
private:
    void OnExecute() override;
};

} // namespace HeroAI
} // namespace TansyBrook
