/*
 * Resolves a dotted path over described objects. For each name, Enter collects the members it
 * could mean, and Read picks one and yields the next node, subscribing the binding to any property
 * it reads through. The last name is entered but not read, so that the To... functions can choose
 * how to treat it. A walk that fails keeps the node and name where it stopped, from which Miss
 * builds its message.
 */
#include "binding/path_lookup.h"

#include <fmt/format.h>

#include "binding/collection.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {
namespace {

/// Nothing for a value that has no members to bind, such as a number or an undescribed record.
Instance InstanceOf(const Any& node) {
    const bool isOpaque =
        !node.HasValue() || (node.Type()->Kind == ValueKind::Record && !Registry::Get().FindType(node.Type()->Id));
    return isOpaque ? Instance() : Instance::Of(node.Contents());
}

} // namespace

PathLookup::PathLookup(Object& start, std::string_view path, IBinding* binding) : _binding(binding) {
    Any node = &start;
    for (size_t dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.')) {
        Enter(node, path.substr(0, dot));
        Record(node.AsObject().As<Context>());
        // HasValue does not count commands, so the candidates are cleared here: in `Buy.Name` a
        // command Buy must not be taken for the end of the path.
        if (!_found.HasValue()) {
            _found = {};
            return;
        }
        node = Read();
        path.remove_prefix(dot + 1);
    }
    Enter(node, path);
}

void PathLookup::Enter(Any node, std::string_view name) {
    _node = std::move(node);
    _instance = InstanceOf(_node);
    _name = name;
    _found = {};
    if (!_instance)
        return;
    const auto find = [&](std::string_view suffix, bool isCommand) {
        const Member* member = _instance.Type->FindMember(_name + std::string(suffix));
        return member && member->IsBound && (member->Kind == MemberKind::Command) == isCommand ? member : nullptr;
    };
    // The order is that of the fields of Candidates. The name `Gold` can mean the members `Gold`,
    // `GoldProperty` or `GoldVariableContext`; `Gold` itself is either plain or a command, not
    // both.
    _found = {find("", false), find("Property", false), find("VariableContext", false), find("", true),
              _node.AsObject().Is<CollectionBase>() ? TryParse<int>(name) : std::nullopt};
}

// The order of the tests settles which candidate wins: index, variable context, plain member, then
// observable. A variable member that holds no VariableContextBase falls through to the next.
Any PathLookup::Read() {
    if (_found.Index)
        return ReadThrough(_node.AsObject().As<CollectionBase>()->GetItemPlaceholder(*_found.Index));
    if (_found.Variable) {
        if (const Ref<Object> held = _found.Variable->Get(_instance.Self).AsObject(); held.Is<VariableContextBase>())
            return ReadThrough(held);
    }
    if (_found.Plain)
        return _found.Plain->Get(_instance.Self);
    const Ref<PropertyBase> property =
        _found.Observable ? _found.Observable->Get(_instance.Self).AsObject().As<PropertyBase>() : nullptr;
    if (!property)
        return {};
    if (_binding) {
        // Unsubscribing first keeps a path that is looked up repeatedly from notifying the binding
        // several times for one change.
        property->OnChange.Unsubscribe(_binding, &IBinding::OnContextChange);
        property->OnChange.Subscribe(_binding, &IBinding::OnContextChange);
    }
    return property->GetObjectValue();
}

Any PathLookup::ReadThrough(const Ref<Object>& variableContext) {
    const Ref<VariableContextBase> variable = variableContext.As<VariableContextBase>();
    Record(variable);
    return variable->ObjectValue();
}

void PathLookup::Record(const Ref<Context>& context) {
    if (context && _binding)
        context->AddBindingDependency(*_binding);
}

Ref<PropertyBase> PathLookup::ToProperty() {
    // Unlike Read, this prefers the observable member, so that the caller gets the live property;
    // other members give a constant holding the value of this moment.
    if (_found.Observable)
        return _found.Observable->Get(_instance.Self).AsObject().As<PropertyBase>();
    if (!_found.HasValue())
        return nullptr;
    const Any value = Read();
    if (Ref<PropertyBase> property = value.AsObject().As<PropertyBase>())
        return property;
    return New<ObjectProperty>(value);
}

Ref<Property<int>> PathLookup::ToEnumProperty() {
    const Ref<PropertyBase> property = ToProperty();
    // A real property passes only if it holds an int. Of the constants only enumerations are
    // converted, so a plain int member gives none.
    if (!property.Is<ObjectProperty>())
        return property.As<Property<int>>();
    const Any value = property->GetObjectValue();
    const bool isEnum = value.HasValue() && value.Type()->Kind == ValueKind::Enum;
    return isEnum ? New<Property<int>>(SaturatingCast<int>(*value.AsNumber())) : nullptr;
}

// Read subscribes the binding to the property that holds the collection, so replacing the
// collection is announced as well.
Ref<CollectionBase> PathLookup::ToCollection() {
    return Read().AsObject().As<CollectionBase>();
}

Ref<Context> PathLookup::ToContext() {
    return Read().AsObject().As<Context>();
}

BoundCommand PathLookup::MakeCommand(bool withParameter) const {
    if (!_found.Command)
        return {};
    // Type is null for a command without a parameter.
    if ((_found.Command->Type != nullptr) != withParameter)
        throw TypeError(
            fmt::format("{}.{} takes {} parameter", _instance.Type->Name, _name, withParameter ? "no" : "a"));
    return {_node, *_found.Command};
}

std::string PathLookup::Miss() const {
    // An empty node means that an earlier reference was empty, which is no missing name.
    if (!_node.HasValue() || _found.HasValue() || _found.Command)
        return "";
    const Ref<Object> object = _node.AsObject();
    return fmt::format("{} has no member '{}'", object ? object->ClassName() : _node.Type()->Id.Name(), _name);
}

} // namespace TansyBrook
