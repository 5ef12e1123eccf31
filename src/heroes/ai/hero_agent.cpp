/*
 * Runs a hero's behaviour tree and keeps track of what the hero holds while it runs: claimed
 * interactions, invites and lent items. Switching the AI on brings in the tree's variables, clears
 * leftovers of the previous run and starts the tree from its root. Tasks report holdings through
 * the Note methods, and LeaveInteractions gives them all back on a restart or when the agent is
 * disabled.
 */
#include "heroes/ai/hero_agent.h"

#include "core/logging/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene_object.h"
#include "heroes/ai/dependency_injection_utils.h"
#include "heroes/ai/interactions/hero_interaction.h"
#include "heroes/ai/tasks/hold_tasks.h"
#include "heroes/sockets/hero_sockets.h"
#include "heroes/view/hero_view.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "runtime/types/registry.h"

namespace TansyBrook {

DESCRIBE(HeroAgent, BehaviourTreeOwner) {}

void HeroAgent::Setup() {
    _container = _injectedContainer.Get();
    _navAgent = Node()->GetComponent<Engine::NavMeshAgent>();
    // Its tree is built inside the container that made the hero, so that the tasks find the game's services.
    SetContainer(_container);
}

bool HeroAgent::CheckIsBusy() const {
    const Ref<Engine::Blackboard> blackboard = Node()->GetComponent<Engine::Blackboard>();
    if (!blackboard)
        return false;
    const Engine::BtVariable* variable = blackboard->Values().Find(IsInInteractionVariable);
    // A hero counts as busy only when the variable exists, is exposed and holds a bool that is
    // true; in other cases it is free.
    if (!variable || !variable->Exposed)
        return false;
    const bool* value = std::get_if<bool>(&variable->Value);
    return value && *value;
}

IHeroAgent& HeroAgent::TryPlaceOnNavMesh() {
    const Ref<SceneObject> node = Node();
    // When no edge is found, the hero stays where it stands.
    if (const auto edge = Engine::Navigation::FindClosestEdge(node->Position(), Engine::NavAreas::AllAreas))
        node->SetPosition(edge->Position);
    return *this;
}

IHeroAgent& HeroAgent::SetAIActivity(bool isAIActive) {
    // The variables must be on the blackboard before the agent is enabled and its tasks look for
    // them.
    if (isAIActive)
        TakeTreeVariables();
    SetEnabled(isAIActive);
    _aiActivityChanged.Raise(isAIActive);
    if (const Ref<Engine::NavMeshAgent> navAgent = _navAgent)
        navAgent->SetEnabled(isAIActive);
    // Enabled is asked again instead of using the argument, since listeners have run in between
    // and may have switched the agent off.
    if (Enabled()) {
        // From its root, with the tasks made afresh among the container's services.
        StopBehaviour();
        LeaveInteractions();
        // InjectGraph restarts only a tree that was running, and this one has just been stopped,
        // so StartBehaviour has to follow.
        DependencyInjectionUtils::InjectGraph(*this, _container);
        StartBehaviour();
    }
    return *this;
}

// Copies the tree's variables to the hero's blackboard once per tree, so restarting the same tree
// keeps current values. A value that the hero had on its own wins over the tree's default, while
// one brought by the previous tree is replaced. If the hero set Speed and the old tree brought
// Target, a new tree with both replaces Target and leaves Speed.
void HeroAgent::TakeTreeVariables() {
    if (Tree == _builtTree)
        return;
    Engine::BtBlackboard& values = Variables();
    std::vector<std::string> brought;
    Log::Guard([&] {
        if (!Tree)
            return;
        for (const auto& [name, variable] : Engine::BtBlackboard::FromJson(Tree->Variables)->Variables())
            if (!values.Has(name) || std::ranges::find(_treeVariables, name) != _treeVariables.end()) {
                values.Add(name, variable);
                brought.push_back(name);
            }
    });
    _builtTree = Tree;
    _treeVariables = std::move(brought);
}

void HeroAgent::NoteClaim(const Ref<IHeroInteraction>& interaction, bool isClaimed) {
    // Erasing first keeps one entry per interaction. A claim also ends the invite, so that
    // LeaveInteractions does not both release and withdraw the same interaction.
    std::erase(_claimed, interaction);
    if (isClaimed) {
        _claimed.push_back(interaction);
        std::erase(_invites, interaction);
    }
}

void HeroAgent::NoteInvite(const Ref<IHeroInteraction>& interaction, bool isInvited) {
    std::erase(_invites, interaction);
    if (isInvited)
        _invites.push_back(interaction);
}

bool HeroAgent::IsMover(const Object& move) const {
    const Ref<Object> mover = _mover;
    // While no mover is set, any move passes as the mover.
    return !mover || mover.Get() == &move;
}

void HeroAgent::NoteLent(const std::string& itemId, bool isLent) {
    std::erase(_lent, itemId);
    if (isLent)
        _lent.push_back(itemId);
}

void HeroAgent::OnDisable() {
    BehaviourTreeOwner::OnDisable();
    LeaveInteractions();
}

void HeroAgent::LeaveInteractions() {
    // Without a view the hero's type is unknown, so nothing is released or withdrawn, yet the
    // lists are still emptied.
    const Ref<HeroView> view = _view;
    // An interaction destroyed first (its room taken down with the heroes) needs nothing.
    for (const Ref<IHeroInteraction>& interaction : std::exchange(_claimed, {}))
        if (view && interaction)
            interaction->Release(view->Type);
    for (const Ref<IHeroInteraction>& interaction : std::exchange(_invites, {}))
        if (view && interaction)
            interaction->Withdraw(view->Type);
    const Ref<HeroSockets> sockets = Node()->GetComponent<HeroSockets>();
    for (const std::string& itemId : std::exchange(_lent, {}))
        if (sockets)
            HeroAI::PutAwayLentItem(*sockets, itemId);
    // Without this reset CheckIsBusy would go on reporting a hero whose interaction is over. The
    // variable is not created where it is absent.
    if (const Ref<Engine::Blackboard> blackboard = Node()->GetComponent<Engine::Blackboard>())
        if (blackboard->Values().Has(IsInInteractionVariable))
            blackboard->Values().Set(IsInInteractionVariable, false);
}

// The nav agent stays switched until the returned scope is disposed, which restores its earlier
// state.
Ref<Object> HeroAgent::NavAgentActivityScope(bool isActive) {
    return New<ComponentActivityScope>(_navAgent.As<Component>(), isActive);
}

void HeroAgent::InvokeSignal(const Ref<Engine::BtSignal>& signal, const Ref<SceneObject>& sender,
                             std::vector<Engine::BtValue> args) {
    signal->Invoke({.Sender = sender, .Receiver = Node(), .Global = false, .Arguments = std::move(args)});
}

HeroAgent::ComponentActivityScope::ComponentActivityScope(Weak<Component> target, bool isActive)
    : _target(std::move(target)) {
    if (const Ref<Component> component = _target) {
        // The old state is read before it is overwritten: an enabled component in a scope of false
        // is disabled now and enabled again by Dispose.
        _initialActivity = component->Enabled();
        component->SetEnabled(isActive);
    }
}

void HeroAgent::ComponentActivityScope::Dispose() {
    // Only the first call restores, so a repeated Dispose cannot undo a later change to the
    // component. A component that is gone by then is skipped.
    if (std::exchange(_isDisposed, true))
        return;
    if (const Ref<Component> component = _target)
        component->SetEnabled(_initialActivity);
}

} // namespace TansyBrook
