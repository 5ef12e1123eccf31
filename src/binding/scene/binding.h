#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "binding/bound_command.h"
#include "binding/context.h"
#include "engine/scene/scene_object.h"

namespace TansyBrook {

class DataContext;

/// The template's settings for a binding cannot work.
class BindingConfigurationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The base of every binding component (docs/binding.md). It binds when it starts, again whenever its paths come to
/// lead elsewhere, and stays bound while its node is inactive. A list may bind it before OnCreate.
class BaseBinding : public Component, public IBinding {
public:
    /// Unbind, Bind and OnChange, in that order. Master paths are always worked out the first time.
    virtual void UpdateBinding(bool updateMasterPath = true);
    void OnContextChange() final { UpdateBinding(true); }

    /// The data context that a path is read from; none when there is none.
    Ref<DataContext> GetContext(std::string_view path);
    /// The path without its depth prefix, behind the master path of that depth.
    std::string GetFullCleanPath(std::string_view path) const;

    // These give none when there is no data context or nothing of that kind at the path.
    Ref<PropertyBase> FindProperty(std::string_view path);
    template <class T>
    Ref<Property<T>> FindProperty(std::string_view path) {
        return AsProperty<T>(FindProperty(path));
    }
    Ref<CollectionBase> FindCollection(std::string_view path);
    Ref<Context> FindContext(std::string_view path);
    BoundCommand FindCommand(std::string_view path);
    BoundCommand FindParameterizedCommand(std::string_view path);

    /// Finds a property and calls OnChange at each of its changes, until the binding next unbinds.
    Ref<PropertyBase> Watch(std::string_view path) { return Watched(FindProperty(path)); }
    template <class T>
    Ref<Property<T>> Watch(std::string_view path) {
        return Watched(FindProperty<T>(path));
    }
    /// Subscribes to an event of `source` until the binding next unbinds. The handler is a lambda or a method of the
    /// binding, by default OnChange.
    template <class Source, class... Args, class Handler = void (BaseBinding::*)()>
    void Listen(const Source& source, Event<Args...>& event, Handler handler = &BaseBinding::OnChange) {
        event.Subscribe(OwnerOf(handler), handler);
        _subscriptions.push_back({&*source, &event});
    }

    /// Also checks that the node has the components that the Sibling members ask for.
    void Validate() const override;

protected:
    /// Finds what the binding needs; nothing found is no error.
    virtual void Bind() {}
    /// Drops what Bind found. Also called on a binding that is not bound. What Watch and Listen subscribed is already
    /// unsubscribed.
    virtual void Unbind() {}
    /// Shows the current values; called after every Bind too.
    virtual void OnChange() {}

    // An override calls these as well.
    void OnStart() override;
    void OnDestroy() override { Release(); }

private:
    template <class T, bool IsRequired>
    friend class Sibling;

    struct Subscription {
        Weak<Object> Source;
        Engine::Detail::Subscribers* Event;
    };

    template <class Method, class Class>
    Class* OwnerOf(Method Class::*) {
        return static_cast<Class*>(this);
    }
    template <class Lambda>
    BaseBinding* OwnerOf(const Lambda&) {
        return this;
    }
    template <class P>
    Ref<P> Watched(Ref<P> property) {
        if (property)
            Listen(property, property->OnChange);
        return property;
    }
    void Release();
    [[noreturn]] void ThrowMissingSibling(TypeId type) const;

    std::vector<std::pair<int, Weak<DataContext>>> _contextsByDepth;
    std::vector<std::string> _masterPaths;
    std::vector<Subscription> _subscriptions;
    std::vector<void (*)(const BaseBinding&)> _siblingChecks;
    bool _updated = false;
};

/// A binding's target on its own node, found on first use: `Sibling<Image> _image{this};`. Using a missing one throws
/// an error that names the node, and the content check reports it.
template <class T, bool IsRequired = true>
class Sibling {
public:
    explicit Sibling(BaseBinding* binding) : _binding(*binding) {
        if constexpr (IsRequired)
            binding->_siblingChecks.push_back([](const BaseBinding& checked) { Require(checked); });
    }

    Ref<T> Get() const {
        if (!_component && _binding.Node())
            _component = _binding.Node()->template GetComponent<T>();
        return _component;
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return _component || Get() ? _component.Get() : Require(_binding); }
    T& operator*() const { return *operator->(); }

private:
    static T* Require(const BaseBinding& binding) {
        T* component = binding.Node()->template GetComponent<T>().Get();
        if (!component)
            binding.ThrowMissingSibling(TypeId::Of<T>());
        return component;
    }

    const BaseBinding& _binding;
    mutable Weak<T> _component;
};

/// A target that the node need not have; test it before use.
template <class T>
using OptionalSibling = Sibling<T, false>;

/// A binding with one path.
class Binding : public BaseBinding {
public:
    std::string Path;
};

/// A binding with several paths.
class MultiBinding : public BaseBinding {
public:
    std::vector<std::string> Paths;
};

/// Follows the property of type T at Path, and applies nothing while there is none. Describe a class derived from it
/// with Binding as its base.
template <class T>
class PropertyBinding : public Binding {
protected:
    virtual void Apply(const T& value) = 0;

    void Bind() override { _property = Watch<T>(Path); }
    void Unbind() override { _property = nullptr; }
    void OnChange() override {
        if (const Ref<Property<T>> property = _property)
            Apply(property->GetValue());
    }

    Ref<Property<T>> _property;
};

/// Follows a property of any type at Path, for a binding that reads it as a text or a number.
class AnyPropertyBinding : public Binding {
protected:
    virtual void Apply(const PropertyBase& property) = 0;

    void Bind() override { _property = Watch(Path); }
    void Unbind() override { _property = nullptr; }
    void OnChange() override;

    Ref<PropertyBase> _property;
};

/// Holds the command at Path, for a derived class to call when its event happens.
class CommandBinding : public Binding {
protected:
    void Bind() override { _command = FindCommand(Path); }
    void Unbind() override { _command = {}; }

    BoundCommand _command;
};

} // namespace TansyBrook
