#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "runtime/types/any.h"

namespace Engine {

/// A look-up on an undescribed type, a faulty description, or a value of the wrong type.
class TypeError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

enum class MemberKind { Property, Field, Command };

/// One line of a class's description. `self` is always the address of an instance of the class it was found in.
class Member {
public:
    std::string_view Name;
    MemberKind Kind = MemberKind::Field;
    bool IsBound = true;
    bool IsSerialized = false;
    /// The value's type; for a command, its parameter's, or null when it takes none.
    const ValueType* Type = nullptr;

    // A data member has an address; any other has a getter and perhaps a setter; a command has only a setter.
    void* (*Address)(void* self) = nullptr;
    void (*Getter)(void* self, void* value) = nullptr;
    void (*Setter)(void* self, void* value) = nullptr;

    Any Get(void* self) const;
    void Set(void* self, const Any& value) const;
    /// Lets `change` work on the value in place, or on a copy that is then set.
    void Modify(void* self, const std::function<void(Place)>& change) const;
    /// Lets `look` see the value without copying a data member.
    void Inspect(void* self, const std::function<void(Place)>& look) const;
    void Invoke(void* self, const Any& argument = {}) const;

private:
    friend class Registry;

    void* Declarer(void* self) const;

    std::vector<void* (*)(void*)> _upcasts;
};

/// The description of a class or a plain record.
struct TypeInfo {
    struct Base {
        TypeId Id;
        void* (*Upcast)(void* self);
    };

    /// The member of that exact name, inherited ones included; null when there is none.
    const Member* FindMember(std::string_view name) const;
    /// True for the type itself too.
    bool DerivesFrom(TypeId base) const;
    /// Makes a default instance of an Object class; no container means the root.
    Ref<Object> Create(Container* container = nullptr) const;

    std::string_view Name;
    TypeId Id;
    const std::type_info* Native = nullptr;
    std::vector<Base> Bases;
    /// Inherited members first, each class's in the order they were described.
    std::vector<Member> Members;
    std::vector<std::string_view> Aliases;
    /// Orders the candidates of a family before their names do.
    int Rank = 0;
    bool IsAbstract = false;

    // Object classes only.
    void* (*FromObject)(Object* object) = nullptr;
    /// The first phase of Create; null without a default constructor.
    Ref<Object> (*Construct)(Container* container) = nullptr;

    /// Reads the short form of a value: any JSON but an object or null.
    std::function<Any(const Json&)> Convert;
    /// Whether Convert is given JSON objects as well.
    bool ConvertsObjects = false;
};

struct EnumInfo {
    /// The member's name, the names of the flags that make up the value joined by ", ", or else the number.
    std::string NameOf(int64_t value) const;
    /// Reads a name, a number, or several joined by commas.
    std::optional<int64_t> Parse(std::string_view text, bool ignoreCase = false) const;

    std::string_view Name;
    TypeId Id;
    std::vector<std::pair<std::string, int64_t>> Members;
};

/// An object or a record, together with its description.
struct Instance {
    /// The object behind a reference, or the record itself; nothing for any other value.
    static Instance Of(Place place);
    static Instance Of(Object& object);

    explicit operator bool() const { return Self != nullptr; }

    void* Self = nullptr;
    const TypeInfo* Type = nullptr;
};

/// Every description in the program (see describe.h). It is built on first use and never changes.
class Registry {
public:
    static const Registry& Get();

    // These throw a TypeError for an undescribed type.
    const TypeInfo& Type(TypeId id) const;
    const TypeInfo& TypeOf(const Object& object) const;
    const EnumInfo& Enum(TypeId id) const;

    const TypeInfo* FindType(TypeId id) const;
    /// By class name or alias.
    const TypeInfo* FindType(std::string_view name) const;
    const EnumInfo* FindEnum(std::string_view name) const;
    /// The classes that can stand for `base` and are not abstract, by rank and then by name.
    const std::vector<const TypeInfo*>& ConcreteKindsOf(TypeId base) const;

    // Called only by the description macros, before main().
    static bool Add(TypeInfo (*describe)());
    static bool Add(EnumInfo info, std::string_view names, const std::vector<int64_t>& values);

private:
    Registry();
    void Inherit(TypeInfo& type, std::vector<const TypeInfo*>& done);

    std::unordered_map<TypeId, TypeInfo> _types;
    std::unordered_map<std::type_index, const TypeInfo*> _byNativeType;
    std::unordered_map<std::string_view, const TypeInfo*> _byName;
    std::unordered_map<TypeId, std::vector<const TypeInfo*>> _concreteKinds;
    std::unordered_map<TypeId, const EnumInfo*> _enums;
    std::unordered_map<std::string_view, const EnumInfo*> _enumsByName;
};

template <class E>
std::string EnumName(E value) {
    return Registry::Get().Enum(TypeId::Of<E>()).NameOf(static_cast<int64_t>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view text, bool ignoreCase = false) {
    const std::optional<int64_t> number = Registry::Get().Enum(TypeId::Of<E>()).Parse(text, ignoreCase);
    return number ? std::optional(static_cast<E>(*number)) : std::nullopt;
}

/// The members in the order they were described.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : Registry::Get().Enum(TypeId::Of<E>()).Members)
        values.push_back(static_cast<E>(member.second));
    return values;
}

// Dotted paths through members, list indexes and map keys, such as "Color.a" or "Boosters.0.Price". A path that leads
// nowhere throws a TypeError that names it.
Any GetAtPath(Place root, std::string_view path);
void SetAtPath(Place root, std::string_view path, const Any& value);
void ModifyAtPath(Place root, std::string_view path, const std::function<void(Place)>& change);

} // namespace Engine
