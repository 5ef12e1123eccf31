// The nodes that shape the flow of a hero's tree: a nested tree supplied at run time, a branch that a condition cuts
// short with a clean-up after it, and branches that run side by side.
#pragma once

#include "engine/graphs/bt_stock_nodes.h"

namespace TansyBrook::HeroAI {

/// Runs a tree named at run time (SubTree, typically a variable that GetInteractionBehaviour filled) as a nested
/// tree on the hero, built in the container the outer tree was made in so that its tasks find the game's services.
/// It works on the hero's variables, so that it reads what PullInteractionBlackboard copied in; VariablesMap still
/// copies as for any nested tree. Optional without a tree; on reset its run stops.
class SubTreeInjectable final : public Engine::BtSubTree {
public:
    SubTreeInjectable() { ShareVariables = true; }

private:
    Engine::Container* InstanceContainer(Engine::BehaviourTreeInstance& tree) const override;

    Inject<Engine::Container, InjectMode::Optional> _container;
};

/// Runs its first child, the main branch, while its Condition stays false; once the branch is over, or cut short by
/// the condition turning true while it runs, the second child, the finalization, runs to its end. An interrupted run
/// succeeds; any other gives the main branch's result, or failure when the finalization fails. When the condition
/// holds before the main branch has started, neither runs and the node stays resting. Optional without children.
class FinalizableInterruptor final : public Engine::BtNode {
public:
    Ref<Engine::BtConditionTask> Condition;

    Engine::BtStatus FlowStatus() const { return _flowStatus; }
    /// Set when the condition cut the main branch short; cleared when the node is reset.
    bool IsInterrupted() const { return _isInterrupted; }

    std::vector<Ref<Engine::BtTask>> Tasks() const override;

private:
    Engine::BtStatus OnExecute(Engine::BehaviourTreeInstance& tree) override;
    void OnReset(Engine::BehaviourTreeInstance& tree) override;
    void OnTreeStop(Engine::BehaviourTreeInstance& tree) override;

    Engine::BtStatus _flowStatus = Engine::BtStatus::Resting;
    bool _isInterrupted = false;
};

/// A condition that turns true once Duration seconds, counted in the tree's ticks, have passed since it was enabled
/// (as the node that checks it starts), and stays so; a FinalizableInterruptor with it cuts a wait short.
class TimeElapsed final : public Engine::BtConditionTask {
public:
    Engine::BtFloat Duration{.Value = 1};

private:
    void OnEnable() override;
    bool OnCheck() override;

    float _elapsed = 0;
    bool _counting = false;
};

/// Runs all its children at every tick, in order, each started over as soon as it ends; runs on for ever.
class ParallelRepeater final : public Engine::BtNode {
    Engine::BtStatus OnExecute(Engine::BehaviourTreeInstance& tree) override;
};

} // namespace TansyBrook::HeroAI
