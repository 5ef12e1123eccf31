/*
 * Runs the control flow and the small leaf tasks of behaviour trees, and describes their settings
 * to the type system. A parent executes its children and acts on the status they return: Running
 * keeps its place for the next tick, while Optional counts as neither success nor failure. Places
 * and run counts live in the nodes between ticks, so a node that has ended must be reset before it
 * can start afresh. Leaf tasks read their settings through the blackboard and end by calling
 * EndAction, or answer a check.
 */
#include "engine/graphs/bt_stock_nodes.h"

#include "engine/scene/scene_object.h"
#include "runtime/objects/console.h"
#include "runtime/types/describe.h"

namespace Engine {

DESCRIBE_BT_PARAMETER(BtBool)
DESCRIBE_BT_PARAMETER(BtInt)
DESCRIBE_BT_PARAMETER(BtFloat)
DESCRIBE_BT_PARAMETER(BtString)
DESCRIBE_BT_PARAMETER(BtVector3)
DESCRIBE_BT_PARAMETER(BtTreeParameter)
using BtSceneObjectParameter = BtParameter<Weak<SceneObject>>;
DESCRIBE_BT_PARAMETER(BtSceneObjectParameter)

DESCRIBE_ENUM(BtRepeater::RepeatMode, Times, UntilSuccess, UntilFailure, Forever);

DESCRIBE(BtSequence, BtNode) {}
DESCRIBE(BtSelector, BtNode) {
    FIELD(Dynamic);
}
DESCRIBE(BtRepeater, BtNode) {
    FIELD(Mode);
    FIELD(RepeatTimes);
}
DESCRIBE(BtInverter, BtNode) {}
DESCRIBE(BtSubTree, BtNode) {
    FIELD(SubTree);
    FIELD(VariablesMap);
    FIELD(ShareVariables);
}
DESCRIBE(BtWait, BtActionTask) {
    FIELD(WaitTime);
}
DESCRIBE(BtSetVariable, BtActionTask) {
    FIELD(Variable);
    FIELD(Value);
}
DESCRIBE(BtSendSignal, BtActionTask) {
    FIELD(Signal);
    FIELD(Receiver);
    FIELD(Global);
}
DESCRIBE(BtCheckSignal, BtConditionTask) {
    FIELD(Signal);
}
DESCRIBE(BtCheckBool, BtConditionTask) {
    FIELD(Value);
}

namespace {

bool Counts(BtStatus status) {
    return status != BtStatus::Optional;
}

/// Runs the children from the current one on, until one runs on or gives `decisive`; `otherwise` when none does.
BtStatus RunInTurn(const std::vector<Ref<BtNode>>& children, size_t& current, BehaviourTreeInstance& tree,
                   BtStatus decisive, BtStatus otherwise) {
    // `current` is the calling node's own member, so a child that runs on is resumed at the next
    // tick without running the earlier ones again. An Optional child is passed over: a sequence
    // with nothing but Optional children succeeds, such a selector fails.
    for (; current < children.size(); ++current) {
        const BtStatus status = children[current]->Execute(tree);
        if (status == BtStatus::Running || status == decisive)
            return status;
    }
    return otherwise;
}

} // namespace

BtStatus BtSequence::OnExecute(BehaviourTreeInstance& tree) {
    return RunInTurn(Children, _current, tree, BtStatus::Failure, BtStatus::Success);
}

BtStatus BtSelector::OnExecute(BehaviourTreeInstance& tree) {
    // With `_current` 2, child 0 failing and child 1 running, child 2 is reset, `_current` becomes
    // 1 and Running is returned. When no earlier child takes over, RunInTurn goes on with the
    // current one. After all have failed `_current` equals the number of children, and the last
    // condition keeps it from being used as an index.
    for (size_t earlier = 0; Dynamic && earlier < _current && _current < Children.size(); ++earlier) {
        BtNode& child = *Children[earlier];
        if (child.Status() != BtStatus::Resting)
            child.Reset(tree);
        const BtStatus status = child.Execute(tree);
        if (status != BtStatus::Running && status != BtStatus::Success)
            continue;
        Children[_current]->Reset(tree);
        _current = earlier;
        return status;
    }
    return RunInTurn(Children, _current, tree, BtStatus::Success, BtStatus::Failure);
}

BtStatus BtRepeater::OnExecute(BehaviourTreeInstance& tree) {
    if (Children.empty())
        return BtStatus::Optional;
    BtNode& child = *Children.front();
    // A child that ended at an earlier tick is reset to start afresh; a running one must keep its
    // progress.
    if (child.Status() != BtStatus::Resting && child.Status() != BtStatus::Running)
        child.Reset(tree);
    const BtStatus status = child.Execute(tree);
    // An Optional run is not counted and ends the repeater as Optional, so even Forever does not
    // retry a child that has nothing to do.
    if (status == BtStatus::Running || !Counts(status))
        return status == BtStatus::Running ? status : BtStatus::Optional;
    ++_runs;
    switch (Mode) {
    case RepeatMode::Times:
        // With RepeatTimes 3, runs 1 and 2 give Running and run 3 gives the child's status. The
        // test follows the run, so a count of 0 or less still means one run.
        if (_runs >= RepeatTimes.Get(tree.Blackboard()))
            return status;
        break;
    case RepeatMode::UntilSuccess:
        if (status == BtStatus::Success)
            return BtStatus::Success;
        break;
    case RepeatMode::UntilFailure:
        if (status == BtStatus::Failure)
            return BtStatus::Success;
        break;
    case RepeatMode::Forever: break;
    }
    return BtStatus::Running;
}

BtStatus BtInverter::OnExecute(BehaviourTreeInstance& tree) {
    if (Children.empty())
        return BtStatus::Optional;
    const BtStatus status = Children.front()->Execute(tree);
    if (status == BtStatus::Success)
        return BtStatus::Failure;
    if (status == BtStatus::Failure)
        return BtStatus::Success;
    return status;
}

BtStatus BtSubTree::OnExecute(BehaviourTreeInstance& tree) {
    const Ref<BehaviourTree> inner = SubTree.Get(tree.Blackboard());
    if (!inner)
        return BtStatus::Optional;
    // The parameter is read at every execution, so a variable that comes to hold another tree gets
    // a new instance even in the middle of a run.
    if (Status() == BtStatus::Resting || !_instance || _instance->Asset() != inner) {
        if (!_instance || _instance->Asset() != inner)
            _instance = New<BehaviourTreeInstance>(inner, tree.Agent(),
                                                   ShareVariables ? tree.SharedBlackboard() : New<BtBlackboard>(),
                                                   InstanceContainer(tree));
        // An outer variable that does not exist is skipped, which leaves the inner tree's own
        // value in place.
        for (const auto& [innerName, outerName] : VariablesMap)
            if (const BtVariable* outer = tree.Blackboard().Find(outerName))
                _instance->Blackboard().Set(innerName, outer->Value);
        _mapped = true;
        OnInstanceStarted(*_instance);
    }
    const BtStatus status = _instance->Tick(tree.DeltaTime());
    if (status != BtStatus::Running)
        CopyOut(tree);
    return status;
}

void BtSubTree::CopyOut(BehaviourTreeInstance& tree) {
    if (!_mapped || !_instance)
        return;
    // Each start allows one copy out. A reset that follows a finished run therefore cannot
    // overwrite outer variables that have changed since.
    _mapped = false;
    for (const auto& [innerName, outerName] : VariablesMap)
        if (const BtVariable* inner = _instance->Blackboard().Find(innerName))
            tree.Blackboard().Set(outerName, inner->Value);
}

void BtSubTree::OnReset(BehaviourTreeInstance& tree) {
    if (!_instance)
        return;
    CopyOut(tree);
    _instance->Stop();
}

void BtSubTree::OnTreeStop(BehaviourTreeInstance& tree) {
    OnReset(tree);
}

void BtWait::OnExecute() {
    _left = WaitTime.Get(Blackboard());
    if (_left <= 0)
        EndAction(true);
}

// With 1 second to wait and ticks of 0.4, `_left` goes 0.6, 0.2, -0.2 and the third update ends
// the action; the overshoot is dropped.
void BtWait::OnUpdate() {
    _left -= Tree().DeltaTime();
    if (_left <= 0)
        EndAction(true);
}

void BtSetVariable::OnExecute() {
    // The value goes through the blackboard's own reader as a one-entry object, so its type is
    // chosen there and not a second time here.
    const Ref<BtBlackboard> read = BtBlackboard::FromJson(Json::Object({{Variable, Value}}));
    Blackboard().Set(Variable, read->Find(Variable)->Value);
    EndAction(true);
}

void BtSendSignal::OnExecute() {
    // Without a receiver set, the signal goes to everyone even when Global is false.
    BtSignal::Named(Signal)->Invoke(
        {.Sender = Owner(), .Receiver = Receiver.Get(Blackboard()), .Global = Global || !Receiver.IsSet()});
    EndAction(true);
}

void BtCheckSignal::OnEnable() {
    _heard = 0;
    // The signal object is kept so that OnDisable unsubscribes from the very one subscribed to
    // here, whatever Signal says by then.
    _listened = BtSignal::Named(Signal);
    _listened->Raised.Subscribe(this, &BtCheckSignal::Hear);
}

void BtCheckSignal::OnDisable() {
    if (_listened)
        _listened->Raised.Unsubscribe(this, &BtCheckSignal::Hear);
    _listened = nullptr;
}

void BtCheckSignal::Hear(const BtSignalArgs& args) {
    if (args.Global || args.Receiver == Owner())
        ++_heard;
}

bool BtCheckSignal::OnCheck() {
    if (_heard == 0)
        return false;
    // One check uses up one signal: after two were heard, the next two checks are true and the
    // third is false.
    --_heard;
    return true;
}

} // namespace Engine
