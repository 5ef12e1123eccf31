/*
 * Steers which branches of a hero's tree run and when they end. The interruptor carries the main
 * branch's result across ticks in its own flow status, apart from the node status, because the
 * finalization may still be running after that result is settled. Its condition is enabled as a
 * run starts and disabled on reset or tree stop.
 */
#include "heroes/ai/nodes/flow_nodes.h"

#include <utility>

#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "runtime/types/registry.h"

namespace TansyBrook::HeroAI {

using Engine::BtStatus;

DESCRIBE(HeroAI::SubTreeInjectable, BtSubTree) {}

DESCRIBE(HeroAI::FinalizableInterruptor, BtNode) {
    FIELD(Condition);
}

DESCRIBE(HeroAI::TimeElapsed, BtConditionTask) {
    FIELD(Duration);
}

DESCRIBE(HeroAI::ParallelRepeater, BtNode) {}

Engine::Container* SubTreeInjectable::InstanceContainer(Engine::BehaviourTreeInstance& tree) const {
    const Ref<Engine::Container> container = _container.Get();
    // Without an injected container the nested tree falls back on the one the running tree
    // supplies.
    return container ? container.Get() : tree.BuiltIn();
}

std::vector<Ref<Engine::BtTask>> FinalizableInterruptor::Tasks() const {
    return Condition ? std::vector<Ref<Engine::BtTask>>{Condition} : std::vector<Ref<Engine::BtTask>>{};
}

BtStatus FinalizableInterruptor::OnExecute(Engine::BehaviourTreeInstance& tree) {
    if (Children.empty())
        return BtStatus::Optional;
    if (Status() == BtStatus::Resting && Condition)
        Condition->Enable();
    BtNode& main = *Children[0];
    // Once the result is settled this block is skipped, so the condition can no longer affect a
    // finalization that takes several ticks.
    if (_flowStatus == BtStatus::Running || _flowStatus == BtStatus::Resting) {
        if (Condition && Condition->Check()) {
            if (_flowStatus == BtStatus::Running) {
                _isInterrupted = true;
                _flowStatus = BtStatus::Failure;
            }
        } else {
            _flowStatus = main.Execute(tree);
            if (_flowStatus == BtStatus::Running)
                return BtStatus::Running;
        }
    }
    // A branch cut short still counts as running and must be reset before the finalization starts.
    if (main.Status() == BtStatus::Running)
        main.Reset(tree);
    if (_flowStatus != BtStatus::Resting && Children.size() > 1) {
        const BtStatus finalization = Children[1]->Execute(tree);
        if (finalization == BtStatus::Running)
            return BtStatus::Running;
        if (finalization == BtStatus::Failure)
            _flowStatus = BtStatus::Failure;
    }
    // The interruption wins over the Failure stored above, and over a failed finalization as well.
    return _isInterrupted ? BtStatus::Success : _flowStatus;
}

void FinalizableInterruptor::OnReset(Engine::BehaviourTreeInstance&) {
    if (Condition)
        Condition->Disable();
    _flowStatus = BtStatus::Resting;
    _isInterrupted = false;
}

void FinalizableInterruptor::OnTreeStop(Engine::BehaviourTreeInstance& tree) {
    OnReset(tree);
}

void TimeElapsed::OnEnable() {
    _elapsed = 0;
    _counting = false;
}

bool TimeElapsed::OnCheck() {
    // The first check falls in the tick that enabled it, which adds no time yet.
    if (std::exchange(_counting, true))
        _elapsed += Tree().DeltaTime();
    // With a Duration of 1 and ticks of 0.4 the checks see 0, 0.4, 0.8 and 1.2, so the fourth
    // turns true.
    return _elapsed >= Duration.Get(Blackboard());
}

BtStatus ParallelRepeater::OnExecute(Engine::BehaviourTreeInstance& tree) {
    for (const Ref<Engine::BtNode>& child : Children) {
        // An ended child is reset only on the next tick, so its result stays readable until then;
        // that result does not affect this node.
        if (child->Status() != BtStatus::Running && child->Status() != BtStatus::Resting)
            child->Reset(tree);
        child->Execute(tree);
    }
    return BtStatus::Running;
}

} // namespace TansyBrook::HeroAI
