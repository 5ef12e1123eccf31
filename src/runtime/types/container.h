#pragma once

#include <deque>
#include <functional>
#include <unordered_map>
#include <vector>

#include "runtime/objects/object.h"
#include "runtime/types/inject.h"

namespace Engine {

/// A service that nothing is bound for, or that cannot be made.
class ResolveError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A single instance that implements this is ticked once a frame from the moment it is made.
class ITickable : public virtual Object {
public:
    virtual void Tick() = 0;
};

/// Makes objects and holds the services they inject. A child container falls back to its parent. When a type is bound
/// twice the later binding is resolved, which is how a test replaces a service. `Inject<Container>` gives the
/// container that made the object.
class Container : public virtual Object {
    struct Binding;

public:
    template <class T>
    class Binder {
    public:
        /// Also resolves these interfaces or base classes to the binding.
        template <class... Interfaces>
        Binder& As() {
            static_assert((std::is_base_of_v<Interfaces, T> && ...), "The bound class does not implement this");
            (_container.AddKey(TypeId::Of<Interfaces>(), _binding, &CastTo<Interfaces>), ...);
            return *this;
        }
        /// Makes the instance in CreateEagerInstances instead of on first use.
        Binder& Eager() {
            _binding.IsEager = true;
            return *this;
        }
        /// Makes a new instance for every resolution, owned by whoever asked.
        Binder& Transient() {
            _binding.IsShared = false;
            return *this;
        }

    private:
        friend class Container;
        Binder(Container& container, Binding& binding) : _container(container), _binding(binding) { As<T>(); }

        Container& _container;
        Binding& _binding;
    };

    struct Resolution {
        void* Pointer = nullptr;
        Ref<Object> Instance;
        bool IsShared = true;
    };

    explicit Container(Container* parent = nullptr);

    /// Binds T as a single instance, made on first use from copies of `args`.
    template <class T, class... Args>
    Binder<T> Bind(Args... args) {
        const auto make = [args...](Container& container) -> Ref<Object> {
            return Detail::Construct<T>(&container, args...);
        };
        return {*this, _bindings.emplace_back(Binding{.Make = make, .NeedsSetup = true})};
    }
    /// Binds T as the single instance that `factory(container)` returns on first use.
    template <class T, class Factory>
    Binder<T> BindFactory(Factory factory) {
        const auto make = [factory](Container& container) -> Ref<Object> { return Ref<T>(factory(container)); };
        return {*this, _bindings.emplace_back(Binding{.Make = make})};
    }
    /// Binds an object made elsewhere, which the container neither ticks nor disposes.
    template <class T>
    Binder<T> BindInstance(Ref<T> instance) {
        return {*this, _bindings.emplace_back(Binding{.Instance = std::move(instance)})};
    }

    template <class T, class... Args>
    Ref<T> Create(Args&&... args) {
        Ref<T> object = Detail::Construct<T>(this, std::forward<Args>(args)...);
        Detail::Lifetime::FinishSetup(*object.Identity());
        return object;
    }

    template <class T>
    Ref<T> Resolve() {
        return Typed<T>(Find(TypeId::Of<T>(), true));
    }
    /// Empty when nothing is bound.
    template <class T>
    Ref<T> TryResolve() {
        return Typed<T>(Find(TypeId::Of<T>(), false));
    }
    /// Everything bound as T, the parent's first, in the order it was bound.
    template <class T>
    std::vector<Ref<T>> ResolveAll() {
        std::vector<Ref<T>> all;
        for (const Resolution& found : FindAll(TypeId::Of<T>()))
            all.push_back(Typed<T>(found));
        return all;
    }
    Resolution Find(TypeId type, bool required);

    void CreateEagerInstances();
    /// The child lives until it, or this container, is disposed.
    Ref<Container> CreateChild();
    /// Requests the teardown, which runs between frames: the tasks of the objects made here end, then the single
    /// instances are disposed, the last made first. Afterwards the container reads as none.
    void Dispose() override { _disposeRequested = true; }
    uint32_t Scope() const { return _scope; }

private:
    friend class Runtime;

    using Cast = void* (*)(Object*);
    struct Binding {
        std::function<Ref<Object>(Container&)> Make;
        Ref<Object> Instance;
        bool NeedsSetup = false;
        bool IsShared = true;
        bool IsEager = false;
        bool IsBeingMade = false;
    };
    struct Key {
        Binding* Target;
        Cast ToKeyType;
    };

    template <class T>
    static void* CastTo(Object* object) {
        return dynamic_cast<T*>(object);
    }
    template <class T>
    static Ref<T> Typed(const Resolution& found) {
        return Ref<T>(static_cast<T*>(found.Pointer), found.Instance.Identity());
    }

    void AddKey(TypeId type, Binding& binding, Cast cast);
    std::vector<Resolution> FindAll(TypeId type);
    Resolution Provide(Key key, TypeId type);
    Ref<Object> InstanceOf(Binding& binding, TypeId type);
    void Tick();
    void RunRequestedDisposals();
    void TearDown();

    Weak<Container> _parent;
    uint32_t _scope;
    bool _disposeRequested = false;
    std::deque<Binding> _bindings;
    std::unordered_map<TypeId, std::vector<Key>> _keys;
    std::vector<Ref<Object>> _made;
    std::vector<Ref<ITickable>> _tickables;
    std::vector<Ref<Container>> _children;
};

/// The root container of the running game.
Container& RootContainer();

} // namespace Engine
