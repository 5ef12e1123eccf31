/*
 * Runs behaviour trees read from JSON. BehaviourTree keeps Root as JSON, and each
 * BehaviourTreeInstance builds nodes of its own from it, then fills gaps in the agent's blackboard
 * with the tree's variables. A BehaviourTreeOwner starts an instance and ticks it once per update;
 * the tick executes the root, whose nodes run action tasks or check condition tasks. A node keeps
 * its last status until it is reset, and that status decides whether an action runs again. Task
 * and node callbacks run under Console::Guard, so one that throws does not break the tick.
 */
#include "engine/graphs/behaviour_tree.h"

#include <fmt/format.h>

#include "engine/assets/asset_loader.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"
#include "runtime/objects/console.h"
#include "runtime/objects/game_local.h"
#include "runtime/tasks/time.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"

namespace Engine {
namespace {

/// The trees' sources, read once a game.
struct BehaviourTreeSource final : virtual Object {
    explicit BehaviourTreeSource(Json json) : Json(std::move(json)) {}
    // Needs the qualified type, because the member takes the same name.
    Engine::Json Json;
};

// The parsed JSON is what is shared; BehaviourTree::Load makes a new tree from it at each call.
ASSET_LOADER(BehaviourTreeSource,
             {.Folder = "BehaviourTrees/", .Extensions = {".json"}, .Load = [](const AssetSource& source) {
                  return New<BehaviourTreeSource>(Json::Parse(source.Bytes()));
              }});

struct Signals {
    std::map<std::string, Ref<BtSignal>, std::less<>> Named;
};

// Numbers become floats unless wrapped: 3 gives 3.0f, {"Int": 3} gives the int 3. The kind matters
// later, since Get<int> on a float variable finds nothing.
BtValue ValueOf(const std::string& name, const Json& json) {
    switch (json.GetKind()) {
    case Json::Kind::Null: return Weak<Object>();
    case Json::Kind::Bool: return json.AsBool();
    case Json::Kind::Integer:
    case Json::Kind::Real: return static_cast<float>(json.AsDouble());
    case Json::Kind::Text: return json.AsText();
    case Json::Kind::Array: {
        const auto& items = json.AsArray();
        // Tested before the sizes, so that ["a", "b"] is a list of texts and not a Vector2. An
        // empty array, or four numbers, fits no case and ends in the throw below.
        if (!items.empty() && items.front().IsText())
            return FromJson<std::vector<std::string>>(json);
        if (items.size() == 2)
            return FromJson<Vector2>(json);
        if (items.size() == 3)
            return FromJson<Vector3>(json);
        break;
    }
    case Json::Kind::Object:
        if (const Json* whole = json.Find("Int"))
            return whole->AsInt();
        break;
    }
    throw JsonError(fmt::format("the variable '{}' is {}, which is no kind of variable", name, json.KindName()));
}

/// Depth first, parents before children.
void Walk(const Ref<BtNode>& node, std::vector<Ref<BtNode>>& nodes) {
    nodes.push_back(node);
    for (const Ref<BtNode>& child : node->Children)
        if (child)
            Walk(child, nodes);
}

} // namespace

std::string_view ToString(BtStatus status) {
    switch (status) {
    case BtStatus::Failure: return "Failure";
    case BtStatus::Success: return "Success";
    case BtStatus::Running: return "Running";
    case BtStatus::Resting: return "Resting";
    case BtStatus::Optional: return "Optional";
    }
    return "?";
}

DESCRIBE(BtTask) {
    ABSTRACT();
}
DESCRIBE(BtActionTask, BtTask) {
    ABSTRACT();
}
DESCRIBE(BtConditionTask, BtTask) {
    ABSTRACT();
}
DESCRIBE(BtNode) {
    ABSTRACT();
    FIELD(Children);
}
DESCRIBE(BtActionNode, BtNode) {
    FIELD(Action);
}
DESCRIBE(BtConditionNode, BtNode) {
    FIELD(Condition);
}
DESCRIBE(BehaviourTree) {
    // The converter takes a JSON object as well as a text key.
    type.Info.ConvertsObjects = true;
    CONVERTER(BehaviourTree::FromJson);
}
DESCRIBE(Blackboard, Component) {
    FIELD(Variables);
    FIELD(Objects);
}
DESCRIBE(BehaviourTreeOwner, Component) {
    FIELD(Tree);
    FIELD(Repeat);
}

// Blackboard.

void BtBlackboard::Set(std::string_view name, BtValue value) {
    // Replaces the value alone, so an existing variable stays exposed if it was. One created here
    // is not exposed.
    if (BtVariable* variable = _variables.Find(std::string(name)))
        variable->Value = std::move(value);
    else
        _variables.Set(std::string(name), BtVariable{.Value = std::move(value)});
}

Ref<BtBlackboard> BtBlackboard::FromJson(const Json& json) {
    auto blackboard = New<BtBlackboard>();
    if (json.IsNull())
        return blackboard;
    for (const auto& [name, value] : json.AsObject()) {
        // An object counts as a description only if it has "Value"; {"Int": 3} goes to ValueOf
        // whole, while {"Value": {"Int": 3}, "Exposed": true} gives an exposed int 3.
        const bool described = value.IsObject() && value.Find("Value");
        blackboard->Add(name,
                        BtVariable{.Value = ValueOf(name, described ? value.At("Value") : value),
                                   .Exposed = described && value.Find("Exposed") && value.At("Exposed").AsBool()});
    }
    return blackboard;
}

// Tasks.

BehaviourTreeInstance& BtTask::Tree() const {
    // Usable once an instance has taken the task in, which happens before Construct(). The
    // reference does not keep the tree alive.
    return *Ref<BehaviourTreeInstance>(_tree);
}

Ref<SceneObject> BtTask::Owner() const {
    return _tree ? _tree->Agent() : nullptr;
}

BtBlackboard& BtTask::Blackboard() const {
    return Tree().Blackboard();
}

// _started stays set, so later runs return the stored result without executing again until
// Interrupt() clears it. _running is cleared before OnStop, which makes an EndAction() called from
// there a no-op.
void BtActionTask::EndAction(bool success) {
    if (!_running)
        return;
    _running = false;
    _result = success;
    Console::Guard([&] { OnStop(false); });
}

bool BtTask::Initialise() {
    // The outer optional tells whether OnInit has been tried, the inner one holds its error.
    // Filling the outer one first means that an OnInit that throws is not tried again.
    if (!_init) {
        _init.emplace();
        if (!Console::Guard([&] { *_init = OnInit(); }))
            *_init = "The task could not be initialised.";
    }
    if (*_init)
        Console::Error(**_init);
    return !*_init;
}

BtStatus BtActionTask::Run() {
    if (!Initialise())
        return BtStatus::Failure;
    if (!_started) {
        _started = true;
        _running = true;
        _result.reset();
        // An action may end inside OnExecute: EndAction(true) there gives Success in the same
        // tick. If it throws after ending, the EndAction(false) here is ignored and the first
        // result stands.
        if (!Console::Guard([&] { OnExecute(); }))
            EndAction(false);
    } else if (_running) {
        if (!Console::Guard([&] { OnUpdate(); }))
            EndAction(false);
    }
    if (_running)
        return BtStatus::Running;
    return _result.value_or(false) ? BtStatus::Success : BtStatus::Failure;
}

void BtActionTask::Interrupt() {
    // Cleared even for an action that has already ended, so that its next run starts with
    // OnExecute.
    _started = false;
    if (!_running)
        return;
    _running = false;
    Console::Guard([&] { OnStop(true); });
}

bool BtConditionTask::Check() {
    if (!Initialise())
        return false;
    // Enabled before the check, so that what OnEnable sets up is there for OnCheck. A check that
    // throws counts as false.
    Enable();
    bool result = false;
    Console::Guard([&] { result = OnCheck(); });
    return result;
}

void BtConditionTask::Enable() {
    if (_enabled)
        return;
    // Set before the call, so an OnEnable that throws is not repeated at the next check, and
    // Disable() still calls OnDisable.
    _enabled = true;
    Console::Guard([&] { OnEnable(); });
}

void BtConditionTask::Disable() {
    if (!_enabled)
        return;
    _enabled = false;
    Console::Guard([&] { OnDisable(); });
}

// Nodes.

BtStatus BtNode::Execute(BehaviourTreeInstance& tree) {
    // Until OnExecute returns, Status() still gives the previous tick's status; BtActionNode
    // relies on this.
    _status = OnExecute(tree);
    return _status;
}

void BtNode::Reset(BehaviourTreeInstance& tree) {
    // Children are reset before their parent. A resting child is passed over with its whole
    // branch.
    for (const Ref<BtNode>& child : Children)
        if (child && child->_status != BtStatus::Resting)
            child->Reset(tree);
    OnReset(tree);
    _status = BtStatus::Resting;
}

std::vector<Ref<BtTask>> BtActionNode::Tasks() const {
    return Action ? std::vector<Ref<BtTask>>{Action} : std::vector<Ref<BtTask>>{};
}

BtStatus BtActionNode::OnExecute(BehaviourTreeInstance&) {
    if (!Action)
        return BtStatus::Optional;
    // An action that has ended keeps its result until the node is reset, even if the parent
    // executes it at every tick.
    if (Status() != BtStatus::Resting && Status() != BtStatus::Running)
        return Status();
    return Action->Run();
}

void BtActionNode::OnReset(BehaviourTreeInstance&) {
    if (Action)
        Action->Interrupt();
}

void BtActionNode::OnTreeStop(BehaviourTreeInstance&) {
    // After the reset in Stop() the action is no longer running, so OnStop is not called twice.
    if (Action)
        Action->Interrupt();
}

std::vector<Ref<BtTask>> BtConditionNode::Tasks() const {
    return Condition ? std::vector<Ref<BtTask>>{Condition} : std::vector<Ref<BtTask>>{};
}

BtStatus BtConditionNode::OnExecute(BehaviourTreeInstance&) {
    if (!Condition)
        return BtStatus::Optional;
    return Condition->Check() ? BtStatus::Success : BtStatus::Failure;
}

// Conditions have no OnReset, so they stay enabled when a branch is reset and starts over.
void BtConditionNode::OnTreeStop(BehaviourTreeInstance&) {
    if (Condition)
        Condition->Disable();
}

// Assets.

Ref<BehaviourTree> BehaviourTree::Load(const std::string& key) {
    auto tree = FromJson(Assets::Current().Load<BehaviourTreeSource>(key)->Json);
    return tree;
}

Ref<BehaviourTree> BehaviourTree::FromJson(const Json& json) {
    // A file holding just a text therefore loads the tree of that key.
    if (json.IsText())
        return Load(json.AsText());
    auto tree = New<BehaviourTree>();
    // Root is only stored here; errors inside its nodes surface when an instance is built.
    for (const auto& [member, value] : json.AsObject()) {
        if (member == "Variables")
            tree->Variables = value;
        else if (member == "Root")
            tree->Root = value;
        else
            throw JsonError(fmt::format("unknown member '{}' of a behaviour tree", member));
    }
    if (tree->Root.IsNull())
        throw JsonError("a behaviour tree has no Root");
    return tree;
}

Ref<BtSignal> BtSignal::Named(const std::string& name) {
    // The lookup creates an empty entry for a new name, filled below. Equal names thus share one
    // signal, which is how senders and listeners meet.
    Ref<BtSignal>& signal = GameLocal<Signals>().Named[name];
    if (!signal)
        signal = New<BtSignal>(name);
    return signal;
}

// Instances.

BehaviourTreeInstance::BehaviourTreeInstance(Ref<BehaviourTree> asset, Weak<SceneObject> agent,
                                             Ref<BtBlackboard> blackboard, Container* container)
    : _asset(std::move(asset)), _agent(std::move(agent)), _blackboard(std::move(blackboard)), _container(container) {
    {
        // The scope covers just the building of the nodes and ends before any Construct().
        const Detail::Construction scope(container);
        PopulateFromJson(_asset->Root, _root, {.RejectUnknown = true});
    }
    if (!_root)
        throw JsonError("a behaviour tree's Root is null");
    // Variables the agent already has win: with Speed 5 on the blackboard and Speed 3 in the
    // asset, it stays 5.
    for (const auto& [name, variable] : BtBlackboard::FromJson(_asset->Variables)->Variables())
        if (!_blackboard->Has(name))
            _blackboard->Add(name, variable);
    const std::vector<Ref<BtTask>> tasks = AllTasks();
    // A separate pass, so that each task can reach its tree and blackboard before the first
    // Construct() runs.
    for (const Ref<BtTask>& task : tasks)
        task->_tree = this;
    for (const Ref<BtTask>& task : tasks)
        Console::Guard([&] { task->Construct(); });
    for (const Ref<BtNode>& node : AllNodes())
        Console::Guard([&] { node->Construct(); });
}

Container* BehaviourTreeInstance::BuiltIn() const {
    return Ref<Container>(_container).Get();
}

BtStatus BehaviourTreeInstance::Tick(float deltaTime) {
    _deltaTime = deltaTime;
    // An ended root is reset at the start of the next tick, not at the end of its own, so its
    // status can be read in between.
    if (_root->Status() != BtStatus::Resting && _root->Status() != BtStatus::Running)
        _root->Reset(*this);
    _lastStatus = _root->Execute(*this);
    return _lastStatus;
}

void BehaviourTreeInstance::Stop() {
    _root->Reset(*this);
    // Visits resting nodes too, which the reset passes over, because their conditions may still be
    // enabled.
    for (const Ref<BtNode>& node : AllNodes())
        Console::Guard([&] { node->OnTreeStop(*this); });
}

std::vector<Ref<BtNode>> BehaviourTreeInstance::AllNodes() const {
    std::vector<Ref<BtNode>> nodes;
    Walk(_root, nodes);
    return nodes;
}

std::vector<Ref<BtTask>> BehaviourTreeInstance::AllTasks() const {
    std::vector<Ref<BtTask>> tasks;
    for (const Ref<BtNode>& node : AllNodes())
        for (const Ref<BtTask>& task : node->Tasks())
            tasks.push_back(task);
    return tasks;
}

// Components.

const Ref<BtBlackboard>& Blackboard::Shared() {
    if (_values)
        return _values;
    // Built in a local and stored last, so a name clash leaves _values empty and the next call
    // tries again. Once stored, later changes to Variables or Objects have no effect.
    Ref<BtBlackboard> values = BtBlackboard::FromJson(Variables);
    for (const auto& [name, object] : Objects) {
        if (values->Find(name))
            throw JsonError(fmt::format("the variable '{}' is both a value and an object", name));
        values->Set(name, Weak<Object>(object));
    }
    _values = std::move(values);
    return _values;
}

BtBlackboard& Blackboard::Values() {
    return *Shared();
}

BtBlackboard& BehaviourTreeOwner::Variables() {
    Ref<Engine::Blackboard> blackboard = Node()->GetComponent<Engine::Blackboard>();
    if (!blackboard)
        blackboard = Node()->AddComponent<Engine::Blackboard>();
    return blackboard->Values();
}

const BtVariable* BehaviourTreeOwner::ExposedVariable(std::string_view name) {
    const BtVariable* variable = Variables().Find(name);
    return variable && variable->Exposed ? variable : nullptr;
}

void BehaviourTreeOwner::StartBehaviour() {
    if (_running || !Tree)
        return;
    if (!_instance) {
        // Called for its side effect: it adds the Blackboard component that the next line
        // dereferences.
        Variables();
        const Ref<BtBlackboard> shared = Node()->GetComponent<Engine::Blackboard>()->Shared();
        // If building throws, _running stays false and a later start tries again. A built instance
        // is kept across stops, so a restart reuses its nodes and the current variable values.
        if (!Console::Guard([&] {
                _instance = New<BehaviourTreeInstance>(Tree, Node(), shared, Ref<Container>(_container).Get());
            })) {
            return;
        }
    }
    _running = true;
}

void BehaviourTreeOwner::SetContainer(Weak<Container> container) {
    // Dropping the instance makes the next start build in the new container. Nothing is restarted
    // here, and the variables survive because the Blackboard component holds them.
    _container = std::move(container);
    StopBehaviour();
    _instance = nullptr;
}

void BehaviourTreeOwner::StopBehaviour() {
    if (!_running)
        return;
    // Cleared first, so a StopBehaviour() called from a task's OnStop returns at once.
    _running = false;
    _instance->Stop();
}

void BehaviourTreeOwner::RestartBehaviour() {
    StopBehaviour();
    StartBehaviour();
}

void BehaviourTreeOwner::Update() {
    if (!_running)
        return;
    const BtStatus status = _instance->Tick(Time::Delta());
    // Any status but Running counts as the end, Failure and Optional included. With Repeat the
    // owner keeps running, and the next tick resets the root.
    if (status != BtStatus::Running && !Repeat)
        StopBehaviour();
}

} // namespace Engine
