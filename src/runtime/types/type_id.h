#pragma once

#include <functional>
#include <string>
#include <typeinfo>

namespace Engine {

/// The identity of a C++ type. Unlike typeid, it can be taken of a type that is only forward-declared.
class TypeId {
public:
    constexpr TypeId() = default;

    template <class T>
    static constexpr TypeId Of() {
        return TypeId(&TagOf<T>);
    }

    /// The name without our namespaces, for messages.
    std::string Name() const;
    size_t Hash() const { return std::hash<const void*>()(_tag); }
    bool operator==(const TypeId&) const = default;

private:
    struct Tag {
        const char* Signature;
    };
    template <class T>
    static constexpr const char* SignatureOf() {
        return __PRETTY_FUNCTION__;
    }
    template <class T>
    static constexpr Tag TagOf{SignatureOf<T>()};

    constexpr explicit TypeId(const Tag* tag) : _tag(tag) {}

    const Tag* _tag = nullptr;
};

/// A type's name without our namespaces.
std::string ShortTypeName(const std::type_info& type);

} // namespace Engine

namespace TansyBrook {
using namespace Engine;
}

template <>
struct std::hash<Engine::TypeId> {
    size_t operator()(Engine::TypeId id) const { return id.Hash(); }
};
