// A class describes itself once, in its .cpp and in its own namespace, a line a member:
//
//     DESCRIBE(RetryWindow, Window) {     // the class, then its described bases
//         PROPERTY(PriceProperty);
//         COMMAND(OnRetryClick);
//     }
//     DESCRIBE_ENUM(ResourceType, Energy, Gold, Star);
//
// That one table serves binding paths, definitions, saves, templates, animation tracks and dotted overrides.
#pragma once

#include <type_traits>

#include "runtime/types/described.h"
#include "runtime/types/registry.h"

namespace Engine {
namespace Detail {

template <class Method>
struct CommandParameter {
    using Type = void;
};
template <class Result, class Class, class Parameter>
struct CommandParameter<Result (Class::*)(Parameter)> {
    using Type = std::remove_cvref_t<Parameter>;
};
template <class Result, class Class, class Parameter>
struct CommandParameter<Result (Class::*)(Parameter) const> : CommandParameter<Result (Class::*)(Parameter)> {};

/// The type in which a getter's result is kept.
template <class T>
struct Kept {
    using Type = T;
};
template <>
struct Kept<std::string_view> {
    using Type = std::string;
};
template <class T>
struct Kept<T*> {
    using Type = Ref<T>;
};

} // namespace Detail

/// Fills the description of T; the macros below are its everyday form.
template <class T>
class Describer {
public:
    using Self = T;

    template <class... Bases>
    static TypeInfo Run(std::string_view name, void (*body)(Describer&)) {
        Describer type;
        type.Info.Name = name;
        type.Info.Id = TypeId::Of<T>();
        type.Info.Native = &typeid(T);
        type.Info.IsAbstract = std::is_abstract_v<T>;
        (type.Info.Bases.push_back({TypeId::Of<Bases>(), &Upcast<Bases>}), ...);
        if constexpr (std::is_base_of_v<Object, T>) {
            type.Info.FromObject = [](Object* object) -> void* { return dynamic_cast<T*>(object); };
            if constexpr (std::is_default_constructible_v<T>)
                type.Info.Construct = [](Container* container) -> Ref<Object> {
                    return Detail::Construct<T>(container);
                };
        }
        body(type);
        return std::move(type.Info);
    }

    template <auto Pointer>
    Member& AddData(std::string_view name, MemberKind kind, bool serialized) {
        using Value = std::remove_cvref_t<decltype(std::declval<T&>().*Pointer)>;
        Member& member = Add(name, kind, ValueTypeOf<Value>());
        member.IsSerialized = serialized;
        member.Address = [](void* self) -> void* { return const_cast<Value*>(&(static_cast<T*>(self)->*Pointer)); };
        return member;
    }

    template <auto Pointer>
    void AddProperty(std::string_view name) {
        if constexpr (std::is_member_object_pointer_v<decltype(Pointer)>)
            AddData<Pointer>(name, MemberKind::Property, false);
        else if constexpr (std::is_member_function_pointer_v<decltype(Pointer)>)
            AddComputed(name, [](T& self) { return (self.*Pointer)(); });
        else
            AddComputed(name, [](T&) { return Pointer(); });
    }

    /// `Get` is a lambda without captures that takes the instance.
    template <class Get>
    Member& AddComputed(std::string_view name, Get) {
        Member& member = Add(name, MemberKind::Property, ValueTypeOf<ResultOf<Get>>());
        member.Getter = [](void* self, void* value) {
            *static_cast<ResultOf<Get>*>(value) = Get()(*static_cast<T*>(self));
        };
        return member;
    }

    /// `Set` is a lambda without captures that takes the instance and the value.
    template <class Get, class Set>
    Member& AddAccessor(std::string_view name, Get get, Set) {
        Member& member = AddComputed(name, get);
        member.IsSerialized = true;
        member.Setter = [](void* self, void* value) {
            Set()(*static_cast<T*>(self), *static_cast<ResultOf<Get>*>(value));
        };
        return member;
    }

    template <auto Method>
    void AddCommand(std::string_view name) {
        using Parameter = typename Detail::CommandParameter<decltype(Method)>::Type;
        Member& member = Add(name, MemberKind::Command, nullptr);
        if constexpr (std::is_void_v<Parameter>) {
            member.Setter = [](void* self, void*) { (void)(static_cast<T*>(self)->*Method)(); };
        } else {
            member.Type = ValueTypeOf<Parameter>();
            member.Setter = [](void* self, void* value) {
                (void)(static_cast<T*>(self)->*Method)(*static_cast<Parameter*>(value));
            };
        }
    }

    TypeInfo Info;

private:
    template <class Get>
    using ResultOf = typename Detail::Kept<std::remove_cvref_t<std::invoke_result_t<Get, T&>>>::Type;

    template <class Base>
    static void* Upcast(void* self) {
        return static_cast<Base*>(static_cast<T*>(self));
    }
    Member& Add(std::string_view name, MemberKind kind, const ValueType* type) {
        Member& member = Info.Members.emplace_back();
        member.Name = name;
        member.Kind = kind;
        member.Type = type;
        return member;
    }
};

template <class E>
bool DescribeEnum(std::string_view name, std::string_view names, std::initializer_list<E> members) {
    std::vector<int64_t> values;
    for (const E member : members)
        values.push_back(static_cast<int64_t>(member));
    return Registry::Add(EnumInfo{name, TypeId::Of<E>()}, names, values);
}

} // namespace Engine

#define ENGINE_JOIN_EXPANDED(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_EXPANDED(a, b)
#define ENGINE_MEMBER(Name) &std::remove_reference_t<decltype(type)>::Self::Name

#define DESCRIBE(Class, ...)                                                                                           \
    void DescribeType(::Engine::Describer<Class>& type);                                                               \
    [[maybe_unused]] static const bool ENGINE_JOIN(described, __COUNTER__) =                                           \
        ::Engine::Registry::Add([] { return ::Engine::Describer<Class>::Run<__VA_ARGS__>(#Class, &DescribeType); });   \
    void DescribeType([[maybe_unused]] ::Engine::Describer<Class>& type)

#define DESCRIBE_ENUM(Enum, ...)                                                                                       \
    [[maybe_unused]] static const bool ENGINE_JOIN(described, __COUNTER__) = [] {                                      \
        using Described = Enum;                                                                                        \
        using enum Described;                                                                                          \
        return ::Engine::DescribeEnum<Described>(#Enum, #__VA_ARGS__, {__VA_ARGS__});                                  \
    }()

/// A data member that is serialised and that binding paths reach as a field.
#define FIELD(Name) FIELD_AS(#Name, Name)
#define FIELD_AS(Text, Name) type.template AddData<ENGINE_MEMBER(Name)>(Text, ::Engine::MemberKind::Field, true)
/// A field that binding paths reach and that is not serialised.
#define BOUND_FIELD(Name) type.template AddData<ENGINE_MEMBER(Name)>(#Name, ::Engine::MemberKind::Field, false)
/// A data member or a getter that binding paths reach as a property; not serialised.
#define PROPERTY(Name) PROPERTY_AS(#Name, Name)
#define PROPERTY_AS(Text, Name) type.template AddProperty<ENGINE_MEMBER(Name)>(Text)
/// A property worked out from `self`.
#define COMPUTED(Text, ...) type.AddComputed(Text, []([[maybe_unused]] auto& self) { return __VA_ARGS__; })
/// The pair Name() and SetName(): a property that is also serialised, so templates and clips can set it.
#define ACCESSOR(Name)                                                                                                 \
    type.AddAccessor(                                                                                                  \
        #Name, [](auto& self) { return self.Name(); }, [](auto& self, auto& value) { self.Set##Name(value); })
/// A method with no parameter, or with one; its result is dropped.
#define COMMAND(Name) type.template AddCommand<ENGINE_MEMBER(Name)>(#Name)

/// The base of a family whose JSON must name its kind in "$Type"; implied by a pure virtual function.
#define ABSTRACT() type.Info.IsAbstract = true
#define RANK(Number) type.Info.Rank = Number
#define ALIAS(Text) type.Info.Aliases.push_back(Text)
/// Reads the short form of a value (an asset's key, a bare number) with a function from `const Json&`.
#define CONVERTER(...) type.Info.Convert = __VA_ARGS__
