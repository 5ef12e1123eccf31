#pragma once

#include <string_view>

#include "binding/property.h"

namespace TansyBrook {

class BoundCommand;
class CollectionBase;
class Context;

/// Something that has looked up a path and wants to know when the path comes to lead elsewhere.
class IBinding : public virtual Object {
public:
    virtual void OnContextChange() = 0;
};

/// A view-model: an object whose described members are reached by dotted paths (docs/binding.md). Inherit it
/// `public virtual`. Each look-up gives none when the path leads nowhere or to something of another kind.
class IContext : public virtual Object {
public:
    Ref<PropertyBase> FindProperty(std::string_view path, IBinding* binding = nullptr);
    template <class T>
    Ref<Property<T>> FindProperty(std::string_view path, IBinding* binding = nullptr) {
        return AsProperty<T>(FindProperty(path, binding));
    }
    /// An integer property, or the number of a plain member that is an enumeration.
    Ref<Property<int>> FindEnumProperty(std::string_view path, IBinding* binding = nullptr);
    Ref<CollectionBase> FindCollection(std::string_view path, IBinding* binding = nullptr);
    Ref<Context> FindContext(std::string_view path, IBinding* binding = nullptr);
    // These two throw when the method's parameters are not the ones asked for.
    BoundCommand FindCommand(std::string_view path, IBinding* binding = nullptr);
    BoundCommand FindParameterizedCommand(std::string_view path, IBinding* binding = nullptr);
};

/// The base of every view-model that is not a scene component.
class Context : public virtual IContext {
protected:
    friend class PathLookup;

    /// Called for each binding whose path passes through this context.
    virtual void AddBindingDependency(IBinding&) {}
};

} // namespace TansyBrook
