// The nodes and tasks that every behaviour tree may use.
#pragma once

#include "engine/graphs/behaviour_tree.h"

namespace Engine {

using BtBool = BtParameter<bool>;
using BtInt = BtParameter<int>;
using BtFloat = BtParameter<float>;
using BtString = BtParameter<std::string>;
using BtVector3 = BtParameter<Vector3>;
using BtTreeParameter = BtParameter<Ref<BehaviourTree>>;

/// Runs its children in order while they succeed: fails with the first that fails, succeeds when all have.
class BtSequence final : public BtNode {
    BtStatus OnExecute(BehaviourTreeInstance& tree) override;
    void OnReset(BehaviourTreeInstance&) override { _current = 0; }
    size_t _current = 0;
};

/// Runs its children in order while they fail: succeeds with the first that succeeds, fails when all have.
class BtSelector final : public BtNode {
public:
    /// At every tick the children before the current one are run again, from their start; the first of them that
    /// does not fail takes over, and the branch that ran is reset, its running tasks interrupted. The earlier
    /// children should open with a condition, so that trying them costs nothing.
    bool Dynamic = false;

private:
    BtStatus OnExecute(BehaviourTreeInstance& tree) override;
    void OnReset(BehaviourTreeInstance&) override { _current = 0; }
    size_t _current = 0;
};

/// Runs its one child again and again, from the tick after each end.
class BtRepeater final : public BtNode {
public:
    enum class RepeatMode { Times, UntilSuccess, UntilFailure, Forever };

    RepeatMode Mode = RepeatMode::Times;
    /// For Times: ends with the child's last status after this many runs.
    BtInt RepeatTimes{.Value = 1};

private:
    BtStatus OnExecute(BehaviourTreeInstance& tree) override;
    void OnReset(BehaviourTreeInstance&) override { _runs = 0; }
    int _runs = 0;
};

/// Succeeds when its one child fails and the other way round.
class BtInverter final : public BtNode {
    BtStatus OnExecute(BehaviourTreeInstance& tree) override;
};

/// Runs another tree inside this one, on the same agent, with its own variables: those of `VariablesMap` (the inner
/// tree's name → the outer's) are copied in as it starts and back out as it ends. Optional without a tree. The run of
/// the inner tree is kept and started again from its root while the tree stays the same.
class BtSubTree : public BtNode {
public:
    BtTreeParameter SubTree;
    OrderedMap<std::string, std::string> VariablesMap;
    /// The inner tree works on the outer tree's variables (its own added where they are missing) instead of its own.
    bool ShareVariables = false;

    /// The run of the inner tree; none before its first tick.
    const Ref<BehaviourTreeInstance>& Instance() const { return _instance; }

protected:
    BtStatus OnExecute(BehaviourTreeInstance& tree) override;
    void OnReset(BehaviourTreeInstance& tree) override;
    void OnTreeStop(BehaviourTreeInstance& tree) override;
    /// The inner tree has just been built, or started again.
    virtual void OnInstanceStarted(BehaviourTreeInstance&) {}
    /// The container the inner tree is built in: the outer tree's.
    virtual Container* InstanceContainer(BehaviourTreeInstance& tree) const { return tree.BuiltIn(); }

private:
    void CopyOut(BehaviourTreeInstance& tree);

    Ref<BehaviourTreeInstance> _instance;
    bool _mapped = false;
};

/// Succeeds after a time, counted in the tree's ticks.
class BtWait final : public BtActionTask {
public:
    BtFloat WaitTime{.Value = 1};

private:
    void OnExecute() override;
    void OnUpdate() override;
    float _left = 0;
};

/// Gives a variable a value, and succeeds.
class BtSetVariable final : public BtActionTask {
public:
    std::string Variable;
    /// Read as the variable's starting values are.
    Json Value;

private:
    void OnExecute() override;
};

/// Raises a signal from the agent to a receiver (a variable naming an object), or to everyone; succeeds.
class BtSendSignal final : public BtActionTask {
public:
    std::string Signal;
    BtParameter<Weak<SceneObject>> Receiver;
    bool Global = false;

private:
    void OnExecute() override;
};

/// True once for each time its signal reached the agent (or everyone) since the last check.
class BtCheckSignal final : public BtConditionTask {
public:
    std::string Signal;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool OnCheck() override;
    void Hear(const BtSignalArgs& args);

    Ref<BtSignal> _listened;
    int _heard = 0;
};

/// True when a flag variable is.
class BtCheckBool final : public BtConditionTask {
public:
    BtBool Value;

private:
    bool OnCheck() override { return Value.Get(Blackboard()); }
};

} // namespace Engine
