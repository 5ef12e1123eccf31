/*
 * Builds trees of scene objects from a template's JSON or from a live tree. Both ways start from
 * an inactive root, attach unfilled components, fill their fields and then set them up. Build
 * gives up at the first fault and destroys what it has made, while Check takes the same path,
 * collects the faults and validates components instead of setting them up; Attempt holds that
 * difference. References are resolved by path when reading a template, and through a table of
 * originals and copies when copying.
 */
#include "engine/scene/scene_builder.h"

#include <unordered_map>

#include <fmt/format.h>

#include "engine/scene/node_placement.h"
#include "engine/scene/template.h"
#include "runtime/text/text.h"
#include "runtime/types/container.h"
#include "runtime/types/serializer.h"

namespace Engine {
namespace {

/// Reads a component's fields. A text that stands for a node or a component is a path, looked for below the component's
/// own node and then below each ancestor within the template; "Path:Class" picks one of several components.
class FieldReading : public JsonReading {
public:
    FieldReading(Ref<SceneObject> root, Ref<SceneObject> node)
        : JsonReading({.RejectUnknown = true}), _root(std::move(root)), _node(std::move(node)) {}

    /// The templates that were written in place.
    std::vector<Ref<Template>> Nested;

protected:
    // Text is taken as a path unless the declared type has a converter of its own, in which case
    // the base class reads it. Empty text is a null reference. Templates written in place are
    // noted in Nested, so that a check can descend into them.
    Ref<Object> ReadReference(const Json& json, TypeId declared, const Ref<Object>& existing) override {
        const TypeInfo& type = Registry::Get().Type(declared);
        if (json.IsText() && !type.Convert)
            return json.AsText().empty() ? nullptr : FindInTree(json.AsText(), type);
        Ref<Object> object = JsonReading::ReadReference(json, declared, existing);
        if (json.IsObject() && object.Is<Template>())
            Nested.push_back(object.As<Template>());
        return object;
    }

private:
    Ref<Object> FindInTree(const std::string& reference, const TypeInfo& type) const {
        // "Icon:Image" is the Image on the node Icon; plain "Icon" is the first component there
        // that fits the declared type. ":Image" has an empty path, which Find answers with the
        // starting node, so it means the component's own node.
        const size_t colon = reference.find(':');
        const Ref<SceneObject> target = FindNode(reference.substr(0, colon));
        if (type.Id == TypeId::Of<SceneObject>())
            return target;
        for (const Ref<Component>& component : target->Components()) {
            const bool isNamed = colon == std::string::npos || component->ClassName() == reference.substr(colon + 1);
            if (isNamed && type.FromObject(component.Identity()))
                return component;
        }
        throw JsonError(fmt::format("'{}' has no {}", reference, type.Name));
    }

    Ref<SceneObject> FindNode(const std::string& path) const {
        // At each level the nodes below are searched first, then the level's own name is compared.
        // The climb stops at the template's root, and what is found is tested against it as well,
        // because a path with ".." could otherwise lead into the tree that the template is built
        // under.
        for (Ref<SceneObject> from = _node; from && from->IsWithin(_root); from = from->Parent()) {
            Ref<SceneObject> found = from->Find(path);
            if (found && found->IsWithin(_root))
                return found;
            if (from->Name() == path)
                return from;
        }
        throw JsonError(fmt::format("there is no node '{}'", path));
    }

    Ref<SceneObject> _root;
    Ref<SceneObject> _node;
};

/// Copies fields by way of JSON in which every reference is an index into a table.
class FieldCopying : private JsonWriting, private JsonReading {
public:
    explicit FieldCopying(const std::vector<std::pair<Ref<Object>, Ref<Object>>>& copies)
        : _copies(copies.begin(), copies.end()) {}

    // WriteMembers finishes before Populate begins, so each index that is read already has its
    // entry. The table is kept from one component to the next, and the indexes simply go on.
    void Copy(Object& original, Object& copy) { Populate(WriteMembers(Instance::Of(original)), Instance::Of(copy)); }

private:
    Json WriteReference(const Ref<Object>& object, TypeId) override {
        // A reference to something inside the copied tree is redirected to its copy; one that
        // leads elsewhere is kept and so shared with the original.
        const auto copy = _copies.find(object);
        _references.push_back(copy == _copies.end() ? object : copy->second);
        return _references.size() - 1;
    }
    Ref<Object> ReadReference(const Json& json, TypeId, const Ref<Object>&) override {
        return _references.at(json.AsInt());
    }

    std::unordered_map<Ref<Object>, Ref<Object>> _copies;
    std::vector<Ref<Object>> _references;
};

/// "Image#2" is a second Image on the same node.
const TypeInfo& ComponentType(std::string_view key) {
    const TypeInfo* type = Registry::Get().FindType(key.substr(0, key.find('#')));
    if (!type || !type->DerivesFrom(TypeId::Of<Component>()) || type->IsAbstract)
        throw JsonError("there is no such component");
    return *type;
}

} // namespace

Ref<SceneObject> SceneBuilder::Build(const Template& source, const Ref<SceneObject>& parent,
                                     const Ref<Container>& container) {
    SceneBuilder builder(source, false);
    try {
        builder.Run(parent, container);
    } catch (...) {
        // There is no root yet if making it was what failed.
        if (builder._root)
            builder._root->DestroyNow();
        throw;
    }
    return builder._root;
}

std::vector<std::string> SceneBuilder::Check(const Template& source) {
    // The trial tree has no parent and so stands among the scene's roots until it is destroyed
    // here. Its components are never set up.
    SceneBuilder builder(source, true);
    builder.Run(nullptr, nullptr);
    builder._root->DestroyNow();
    return builder._faults;
}

void SceneBuilder::Run(const Ref<SceneObject>& parent, const Ref<Container>& container) {
    _root = CreateInactive(parent, container);
    AddNode(_source.Root(), *_root);

    for (const auto& [component, fields] : _components) {
        Attempt(*component->Node(), Registry::Get().TypeOf(*component).Name, [&] {
            FieldReading reading(_root, component->Node());
            reading.Populate(*fields, Instance::Of(*component));
            // A check also checks the templates written inside this component's fields and joins
            // their faults into one message. A build goes through an empty list here.
            for (const Ref<Template>& nested : _isCheck ? reading.Nested : std::vector<Ref<Template>>()) {
                if (const std::vector<std::string> faults = nested->Check(); !faults.empty())
                    throw JsonError(Join(faults, "; "));
            }
        });
    }
    // A second loop, because setting up a component may run code that looks at others, whose
    // fields must be filled by then.
    for (const auto& [component, fields] : _components) {
        Attempt(*component->Node(), Registry::Get().TypeOf(*component).Name,
                [&] { _isCheck ? component->Validate() : component->Node()->SetUp(component); });
    }
}

void SceneBuilder::AddNode(const Json& json, SceneObject& node) {
    Attempt(node, "", [&] { ApplyNodePlacement(json, node); });
    // An "active" key may just have switched the root on, yet no component may run before it is
    // set up.
    _root->SetActive(false);
    for (const auto& [key, fields] : json.AsObject()) {
        // The stored pointer leads into the template's JSON, which must therefore stay unchanged
        // until Run has filled the fields.
        if (IsComponentKey(key) && !fields.IsNull())
            Attempt(node, key, [&] { _components.emplace_back(AddUnfilled(node, ComponentType(key)), &fields); });
    }
    // In a check the walk goes on after a failed placement, so "children" may still be something
    // other than an array here.
    if (const Json* children = json.Find("children"); children && children->IsArray()) {
        for (const Json& child : children->AsArray())
            AddNode(child, *SceneObject::Create("Node", &node));
    }
}

void SceneBuilder::Attempt(const SceneObject& node, std::string_view component, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        // Cuts off the path above the template. For a root at "Canvas/Main/Panel", 17 characters
        // less the 5 of "Panel" leaves 12, so "Canvas/Main/Panel/Icon" is reported as
        // "Panel/Icon".
        const size_t outside = _root->Path().size() - _root->Name().size();
        _faults.push_back(fmt::format("Template {}, node {}{}{}: {}", _source.Key(), node.Path().substr(outside),
                                      component.empty() ? "" : ", ", component, error.what()));
        if (!_isCheck)
            throw TemplateError(_faults.back());
    }
}

Ref<SceneObject> SceneBuilder::Copy(SceneObject& original, const Ref<SceneObject>& parent) {
    // Below itself, the copy would join the very children that CopyShape is walking, and the walk
    // would not end.
    if (parent && parent->IsWithin(&original))
        throw std::invalid_argument("Cannot copy " + original.Path() + " into itself");
    Ref<SceneObject> root = CreateInactive(parent, original._container);
    try {
        std::vector<std::pair<Ref<Object>, Ref<Object>>> pairs;
        CopyShape(original, *root, pairs);
        FieldCopying copying(pairs);
        // Nodes need no field copying, as CopyShape has already set their values. All pairs must
        // be known before the first Copy, or a reference to a later component would still lead to
        // the original.
        for (const auto& [from, to] : pairs) {
            if (from.Is<Component>())
                copying.Copy(*from, *to);
        }
        // Inactive children are included, since their components must be set up too.
        for (const Ref<Component>& component : root->GetComponentsInChildren<Component>(true))
            component->Node()->SetUp(component);
    } catch (...) {
        root->DestroyNow();
        throw;
    }
    // The copy comes on last, when its components are all set up, and takes the original's own
    // flag rather than its effective state.
    root->SetActive(original.Active());
    return root;
}

// Makes the nodes and empty components of the copy and records each with its original. The root's
// active flag is left to Copy.
void SceneBuilder::CopyShape(SceneObject& original, SceneObject& copy,
                             std::vector<std::pair<Ref<Object>, Ref<Object>>>& pairs) {
    copy._name = original._name;
    copy._layer = original._layer;
    copy._position = original._position;
    copy.SetLocalEulerAngles(original._eulerAngles);
    copy.SetLocalScale(original._scale);
    copy.SetAnchors(original._anchorMin, original._anchorMax);
    copy.SetPivot(original._pivot);
    copy.SetSizeDelta(original._sizeDelta);
    // Nodes are paired too, so that fields which refer to a node are redirected like those which
    // refer to a component.
    pairs.emplace_back(&original, &copy);
    for (const Ref<Component>& component : original._components)
        pairs.emplace_back(component, AddUnfilled(copy, Registry::Get().TypeOf(*component)));
    for (const Ref<SceneObject>& child : original._children) {
        const Ref<SceneObject> childCopy = SceneObject::Create("", &copy);
        // The child can take its flag at once: the root above it is still off, so nothing becomes
        // active in the scene.
        childCopy->SetActive(child->Active());
        CopyShape(*child, *childCopy, pairs);
    }
}

Ref<SceneObject> SceneBuilder::CreateInactive(const Ref<SceneObject>& parent, const Ref<Container>& container) {
    Ref<SceneObject> root = SceneObject::Create("", parent, container);
    root->SetActive(false);
    return root;
}

// Attaches the component without setting it up. The caller has to fill its fields and then call
// SetUp.
Ref<Component> SceneBuilder::AddUnfilled(SceneObject& node, const TypeInfo& type) {
    if (!type.Construct)
        throw TypeError(fmt::format("{} cannot be made without arguments", type.Name));
    Ref<Component> component = type.Construct(node._container.Get()).As<Component>();
    node.Attach(component);
    return component;
}

} // namespace Engine
