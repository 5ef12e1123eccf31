// A hero's own doings: the behaviour tree it runs while no cutscene holds it, switched on and off with its path
// follower, told of what happens around it by signals.
#pragma once

#include "heroes/view/hero_agent.h"

namespace TansyBrook {

class IHeroInteraction;

class HeroAgent final : public Engine::BehaviourTreeOwner, public IHeroAgent {
public:
    /// Puts the path follower back as it was when disposed.
    class ComponentActivityScope;

    /// The flag that a hero's tree holds while the hero performs an interaction.
    static constexpr std::string_view IsInInteractionVariable = "IsInInteraction";

    Ref<HeroView> View() const override { return _view; }
    void SetView(const Ref<HeroView>& view) override { _view = view; }
    Ref<Engine::NavMeshAgent> NavAgent() const override { return _navAgent; }
    Event<bool>& AIActivityChangedEvent() override { return _aiActivityChanged; }
    /// Reads the tree's exposed "IsInInteraction"; false when there is no such flag.
    bool CheckIsBusy() const override;
    /// Onto the closest edge of the walkable ground, when there is one.
    IHeroAgent& TryPlaceOnNavMesh() override;
    /// Switches the tree and the path follower; switched on, the tree starts over from its root.
    IHeroAgent& SetAIActivity(bool isAIActive) override;
    Ref<Object> NavAgentActivityScope(bool isActive) override;
    /// With the hero as receiver, to this hero only.
    void InvokeSignal(const Ref<Engine::BtSignal>& signal, const Ref<Engine::SceneObject>& sender,
                      std::vector<Engine::BtValue> args) override;

    /// The interactions its tree has claimed and not yet freed, which the hero leaves when its tree stops, so that
    /// no cutscene or switch of its doings keeps a seat taken.
    const std::vector<Ref<IHeroInteraction>>& Claimed() const { return _claimed; }
    void NoteClaim(const Ref<IHeroInteraction>& interaction, bool isClaimed);
    /// The interactions that told it to begin and that it has not claimed yet; each hears when its tree stops.
    const std::vector<Ref<IHeroInteraction>>& Invites() const { return _invites; }
    void NoteInvite(const Ref<IHeroInteraction>& interaction, bool isInvited);
    /// The move task that walks the hero now. A branch that takes over starts its own move before the old one is
    /// stopped, so the old one leaves the path follower and the walk alone unless it is still the one.
    void SetMover(const Weak<Object>& mover) { _mover = mover; }
    bool IsMover(const Object& move) const;
    /// What its tree has lent the hero to hold and not yet put away, which goes when the tree stops; an item the hero
    /// keeps for good is never taken.
    void NoteLent(const std::string& itemId, bool isLent);

protected:
    void OnDisable() override;

private:
    void Setup() override;
    /// Frees what it claimed, withdraws from what invited it, puts away what it was lent and clears "IsInInteraction".
    void LeaveInteractions();
    /// When Tree is another than the one built last, gives the hero the starting values of its variables in place of
    /// those the old tree brought; what the hero's own Blackboard gave stays.
    void TakeTreeVariables();

    Weak<HeroView> _view;
    Weak<Engine::NavMeshAgent> _navAgent;
    Event<bool> _aiActivityChanged;
    Inject<Container> _injectedContainer;
    Weak<Container> _container;
    std::vector<Ref<IHeroInteraction>> _claimed;
    std::vector<Ref<IHeroInteraction>> _invites;
    std::vector<std::string> _lent;
    Weak<Object> _mover;
    Ref<Engine::BehaviourTree> _builtTree;
    std::vector<std::string> _treeVariables;
};

class HeroAgent::ComponentActivityScope final : public Object {
public:
    ComponentActivityScope(Weak<Component> target, bool isActive);

    const Weak<Component>& Target() const { return _target; }
    bool InitialActivity() const { return _initialActivity; }
    void Dispose() override;

private:
    Weak<Component> _target;
    bool _initialActivity = false;
    bool _isDisposed = false;
};

} // namespace TansyBrook
