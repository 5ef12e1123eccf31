// Behaviour trees written in content (docs/behaviour_trees.md): nodes that report a status at every tick, tasks that
// act and check on the tree's agent, a blackboard of variables, signals, and trees nested in trees.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/component.h"
#include "runtime/data/json.h"
#include "runtime/objects/event.h"
#include "runtime/values/math.h"
#include "runtime/values/ordered_map.h"

namespace Engine {

class BehaviourTree;
class BehaviourTreeInstance;
class Container;

enum class BtStatus {
    Failure,
    Success,
    Running,
    /// Has not run since it was last reset.
    Resting,
    /// Its parent goes on as if it were not there.
    Optional,
};

std::string_view ToString(BtStatus status);

namespace Detail {

template <class T>
struct BtHandle {
    static constexpr bool IsObject = false;
    static constexpr bool IsSceneThing = false;
};
template <class U>
struct BtHandle<Weak<U>> {
    static constexpr bool IsObject = true;
    static constexpr bool IsSceneThing = true;
    using Type = U;
};
template <class U>
struct BtHandle<Ref<U>> {
    static constexpr bool IsObject = true;
    static constexpr bool IsSceneThing = false;
    using Type = U;
};

} // namespace Detail

/// A variable's value: none, a flag, a whole number, a number, a text, two or three numbers, an object, or texts.
using BtValue = std::variant<std::monostate, bool, int, float, std::string, Vector2, Vector3, Weak<Object>,
                             std::vector<std::string>>;

struct BtVariable {
    BtValue Value;
    /// Readable from outside the tree by its name.
    bool Exposed = false;
};

/// A tree's variables, in the order they were made. Reading a variable that is missing, or of another kind, gives
/// none.
class BtBlackboard : public virtual Object {
public:
    bool Has(std::string_view name) const { return _variables.Contains(std::string(name)); }
    const BtVariable* Find(std::string_view name) const { return _variables.Find(std::string(name)); }
    /// Adds the variable when it is missing; a value of another kind replaces the old one, kind and all.
    void Set(std::string_view name, BtValue value);
    void Add(std::string_view name, BtVariable variable) { _variables.Set(std::string(name), std::move(variable)); }
    const OrderedMap<std::string, BtVariable>& Variables() const { return _variables; }

    template <class T>
    std::optional<T> Get(std::string_view name) const {
        const BtVariable* variable = Find(name);
        if (!variable)
            return std::nullopt;
        if constexpr (Detail::BtHandle<T>::IsObject) {
            const Weak<Object>* object = std::get_if<Weak<Object>>(&variable->Value);
            if (!object || !*object)
                return std::nullopt;
            return T(object->template As<typename Detail::BtHandle<T>::Type>());
        } else {
            const T* value = std::get_if<T>(&variable->Value);
            return value ? std::optional<T>(*value) : std::nullopt;
        }
    }

    /// From {"Name": value or {"Value": value, "Exposed": true}}: a flag, a number ({"Int": 3} for a whole one), a
    /// text, [x, y], [x, y, z], a list of texts, or null for an object.
    static Ref<BtBlackboard> FromJson(const Json& json);

private:
    OrderedMap<std::string, BtVariable> _variables;
};

/// A setting of a task or node: written in place, bound to a variable of the tree ({"Variable": "Name"}), or left
/// unset. Scene objects can only be bound.
template <class T>
struct BtParameter {
    std::optional<T> Value;
    std::string Variable;

    bool IsSet() const { return Value.has_value() || !Variable.empty(); }
    /// The value, the bound variable's, or T's default.
    T Get(const BtBlackboard& blackboard) const {
        if (!Variable.empty())
            return blackboard.Get<T>(Variable).value_or(T{});
        return Value.value_or(T{});
    }
    /// Into the bound variable, or in place.
    void Set(BtBlackboard& blackboard, T value) {
        if (Variable.empty()) {
            Value = std::move(value);
        } else if constexpr (Detail::BtHandle<T>::IsObject) {
            blackboard.Set(Variable, Weak<Object>(value));
        } else {
            blackboard.Set(Variable, std::move(value));
        }
    }
};

/// What a task works on and with: the tree that runs it, its agent's object and its variables.
class BtTask : public virtual Object {
public:
    /// When the tree is first built, in the order of the tree; where a task takes its services.
    virtual void Construct() {}

    BehaviourTreeInstance& Tree() const;
    /// The object of the tree's agent.
    Ref<SceneObject> Owner() const;
    BtBlackboard& Blackboard() const;

protected:
    /// Once for the agent, before the task first runs or is checked; a text fails every run with that error.
    virtual std::optional<std::string> OnInit() { return std::nullopt; }
    /// Initialises the task when it has not been yet; false, with the error logged, when that failed.
    bool Initialise();

private:
    friend class BehaviourTreeInstance;
    Weak<BehaviourTreeInstance> _tree;
    std::optional<std::optional<std::string>> _init;
};

/// Acts over one or more ticks and then reports success or failure, once.
class BtActionTask : public BtTask {
public:
    bool IsRunning() const { return _running; }

    /// Ends the run; a report when not running is ignored.
    void EndAction(bool success);

protected:
    virtual void OnExecute() {}
    /// Every tick while it runs, after the tick it started in.
    virtual void OnUpdate() {}
    /// After it ended, or when interrupted while running.
    virtual void OnStop(bool /*interrupted*/) {}

private:
    friend class BtActionNode;
    BtStatus Run();
    void Interrupt();

    std::optional<bool> _result;
    bool _running = false;
    bool _started = false;
};

/// True or false at every check. Enabled at its first check, it stays so until the tree stops or whoever checks it
/// disables it, so that it hears signals between checks.
class BtConditionTask : public BtTask {
public:
    bool Check();
    void Enable();
    void Disable();
    bool IsEnabled() const { return _enabled; }

protected:
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual bool OnCheck() = 0;

private:
    bool _enabled = false;
};

/// A node of a tree. A tick runs it and gives its status; a reset takes it and its children back to resting.
class BtNode : public virtual Object {
public:
    std::vector<Ref<BtNode>> Children;

    BtStatus Status() const { return _status; }
    BtStatus Execute(BehaviourTreeInstance& tree);
    /// The node and its branch, stopping what runs there as interrupted.
    void Reset(BehaviourTreeInstance& tree);
    /// When the tree is first built, after its tasks.
    virtual void Construct() {}
    /// The tasks of the node itself, not of its children.
    virtual std::vector<Ref<BtTask>> Tasks() const { return {}; }

protected:
    virtual BtStatus OnExecute(BehaviourTreeInstance& tree) = 0;
    virtual void OnReset(BehaviourTreeInstance&) {}
    /// The tree stops: undo what must not outlast it.
    virtual void OnTreeStop(BehaviourTreeInstance&) {}

private:
    friend class BehaviourTreeInstance;
    BtStatus _status = BtStatus::Resting;
};

/// Runs an action task; optional without one.
class BtActionNode final : public BtNode {
public:
    Ref<BtActionTask> Action;

    std::vector<Ref<BtTask>> Tasks() const override;

private:
    BtStatus OnExecute(BehaviourTreeInstance& tree) override;
    void OnReset(BehaviourTreeInstance& tree) override;
    void OnTreeStop(BehaviourTreeInstance& tree) override;
};

/// Success when its condition holds, failure when not; optional without one.
class BtConditionNode final : public BtNode {
public:
    Ref<BtConditionTask> Condition;

    std::vector<Ref<BtTask>> Tasks() const override;

private:
    BtStatus OnExecute(BehaviourTreeInstance& tree) override;
    void OnTreeStop(BehaviourTreeInstance& tree) override;
};

/// A tree asset: its variables and its root. Every run builds its own nodes from it.
class BehaviourTree final : public Object {
public:
    Json Variables = Json::Object();
    Json Root;

    /// A tree of content/BehaviourTrees/<key>.json, read once; throws when it is missing or malformed.
    static Ref<BehaviourTree> Load(const std::string& key);
    /// Written in place, or the key of a file.
    static Ref<BehaviourTree> FromJson(const Json& json);
};

/// A signal of content, known by its name. Raising it tells every listener the sender, the receiver (none, or
/// global, for everyone) and the arguments.
struct BtSignalArgs {
    Weak<SceneObject> Sender;
    Weak<SceneObject> Receiver;
    bool Global = false;
    std::vector<BtValue> Arguments;
};

class BtSignal final : public Object {
public:
    explicit BtSignal(std::string name) : _name(std::move(name)) {}
    /// The running game's signal of that name.
    static Ref<BtSignal> Named(const std::string& name);

    const std::string& Name() const { return _name; }
    void Invoke(const BtSignalArgs& args) const { Raised.Raise(args); }

    Event<const BtSignalArgs&> Raised;

private:
    std::string _name;
};

/// One run of a tree for an agent: its nodes, built from the asset, and its variables.
class BehaviourTreeInstance final : public Object {
public:
    /// Builds the nodes in the container's scope, so that their Inject members find its services, and gives every
    /// task and then every node its Construct(). Throws when the asset is malformed.
    BehaviourTreeInstance(Ref<BehaviourTree> asset, Weak<SceneObject> agent, Ref<BtBlackboard> blackboard,
                          Container* container = nullptr);

    const Ref<BehaviourTree>& Asset() const { return _asset; }
    const Ref<BtNode>& Root() const { return _root; }
    Ref<SceneObject> Agent() const { return _agent; }
    BtBlackboard& Blackboard() const { return *_blackboard; }
    const Ref<BtBlackboard>& SharedBlackboard() const { return _blackboard; }
    /// The container it was built in, where its nested trees are built too; none for the root.
    Container* BuiltIn() const;
    /// The seconds of the tick being run.
    float DeltaTime() const { return _deltaTime; }

    /// Runs the root once; a root that has ended starts over at the next tick.
    BtStatus Tick(float deltaTime);
    /// What the root gave at the last tick; resting before the first.
    BtStatus LastStatus() const { return _lastStatus; }
    /// Resets the root, stopping what runs, and disables every condition.
    void Stop();
    bool IsRunning() const { return _root->Status() == BtStatus::Running; }
    /// Every task, then every node, in the order of the tree.
    std::vector<Ref<BtTask>> AllTasks() const;
    std::vector<Ref<BtNode>> AllNodes() const;

private:
    Ref<BehaviourTree> _asset;
    Weak<SceneObject> _agent;
    Ref<BtBlackboard> _blackboard;
    Weak<Container> _container;
    Ref<BtNode> _root;
    float _deltaTime = 0;
    BtStatus _lastStatus = BtStatus::Resting;
};

/// The variables of an object, for the tree on it and for whoever reads them.
class Blackboard final : public Component {
public:
    /// Their starting values, as BtBlackboard::FromJson reads them.
    Json Variables = Json::Object();
    /// Object variables that point into the scene, each a path in a template; a name may not be in Variables too.
    std::map<std::string, Weak<SceneObject>> Objects;

    BtBlackboard& Values();
    const Ref<BtBlackboard>& Shared();

private:
    Ref<BtBlackboard> _values;
};

/// Runs a tree on its object, once a frame, from when it is enabled until it is disabled. Its variables are those of
/// the object's Blackboard, made when there is none. A character's own component may build on it.
class BehaviourTreeOwner : public Component {
public:
    Ref<BehaviourTree> Tree;
    /// Starts over when the tree ends; otherwise it stops there.
    bool Repeat = true;

    void StartBehaviour();
    void StopBehaviour();
    void RestartBehaviour();
    bool IsRunning() const { return _instance && _running; }
    /// None while stopped.
    const Ref<BehaviourTreeInstance>& Instance() const { return _instance; }
    /// The exposed variable of that name; none when there is none.
    const BtVariable* ExposedVariable(std::string_view name);
    BtBlackboard& Variables();
    /// The container the tree is built in from its next start on; none for the root.
    void SetContainer(Weak<Container> container);

protected:
    void OnEnable() override { StartBehaviour(); }
    void OnDisable() override { StopBehaviour(); }

private:
    void Update() override;

    Ref<BehaviourTreeInstance> _instance;
    Weak<Container> _container;
    bool _running = false;
};

} // namespace Engine

#include "runtime/types/serializer.h"

namespace Engine {

/// Reads a parameter: a value in place, {"Variable": "Name"}, or null for unset. A Weak one, which points into the
/// scene, is only ever bound; a Ref one (an asset) may be written in place.
template <class T>
BtParameter<T> ReadBtParameter(const Json& json) {
    BtParameter<T> parameter;
    if (json.IsObject() && json.Find("Variable")) {
        parameter.Variable = json.Find("Variable")->AsText();
    } else if (!json.IsNull()) {
        if constexpr (Detail::BtHandle<T>::IsObject && Detail::BtHandle<T>::IsSceneThing)
            throw JsonError("an object setting must name a variable: {\"Variable\": \"Name\"}");
        else
            parameter.Value = FromJson<T>(json);
    }
    return parameter;
}

} // namespace Engine

/// Describes a parameter type for templates; `Alias` names a BtParameter<T>.
#define DESCRIBE_BT_PARAMETER(Alias)                                                                                   \
    DESCRIBE(Alias) {                                                                                                  \
        type.Info.ConvertsObjects = true;                                                                              \
        FIELD(Variable);                                                                                               \
        CONVERTER(ReadBtParameter<std::remove_cvref_t<decltype(*Alias::Value)>>);                                      \
    }
