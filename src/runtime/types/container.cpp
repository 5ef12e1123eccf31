/*
 * Resolves services by type, from the asking container up through its parents, and makes a shared
 * instance when it is first needed. InstanceOf records the shared objects it makes, and Tick and
 * TearDown work from those records. Disposal is deferred: a flag set on a child takes effect when
 * its parent runs RunRequestedDisposals.
 */
#include "runtime/types/container.h"

#include <algorithm>

#include "runtime/objects/console.h"
#include "runtime/objects/runtime.h"
#include "runtime/tasks/scheduler.h"

namespace Engine {

Container::Container(Container* parent) : _parent(parent), _scope(parent ? Runtime::Current().NewScope() : 0) {}

// The stored pointer stays valid because a deque does not move its elements when it grows at the
// end.
void Container::AddKey(TypeId type, Binding& binding, Cast cast) {
    _keys[type].push_back({&binding, cast});
}

Container::Resolution Container::Find(TypeId type, bool required) {
    if (type == TypeId::Of<Container>())
        return {this, this};
    for (Container* container = this; container; container = container->_parent.Get()) {
        // The container that holds the binding makes the instance, so a parent's service draws its
        // dependencies from the parent, not from the child that asked.
        if (const auto keys = container->_keys.find(type); keys != container->_keys.end())
            return container->Provide(keys->second.back(), type);
    }
    if (required)
        throw ResolveError("Nothing is bound for " + type.Name());
    return {};
}

std::vector<Container::Resolution> Container::FindAll(TypeId type) {
    std::vector<Resolution> all = _parent ? _parent->FindAll(type) : std::vector<Resolution>();
    if (const auto keys = _keys.find(type); keys != _keys.end()) {
        // Copied because making an instance may bind more of this type and reallocate the list.
        for (const Key key : std::vector(keys->second))
            all.push_back(Provide(key, type));
    }
    return all;
}

Container::Resolution Container::Provide(Key key, TypeId type) {
    const Ref<Object> instance = InstanceOf(*key.Target, type);
    return {key.ToKeyType(instance.Identity()), instance, key.Target->IsShared};
}

Ref<Object> Container::InstanceOf(Binding& binding, TypeId type) {
    if (binding.Instance.Identity() || !binding.Make)
        return binding.Instance;
    // Catches a request for the same binding while Make still runs. A shared instance in its
    // Setup() has already been returned above.
    if (std::exchange(binding.IsBeingMade, true))
        throw ResolveError(type.Name() + " is needed by its own constructor or factory; use services from Setup() on");

    Ref<Object> instance;
    try {
        instance = binding.Make(*this);
        if (!instance)
            throw ResolveError("The factory of " + type.Name() + " made nothing");
        // Registered before its Setup(), so that two services may need each other.
        if (binding.IsShared)
            binding.Instance = instance;
        if (binding.NeedsSetup)
            Detail::Lifetime::FinishSetup(*instance);
    } catch (...) {
        // Forgets a partly set up instance, so that the next resolution tries again.
        binding.Instance = nullptr;
        binding.IsBeingMade = false;
        throw;
    }
    binding.IsBeingMade = false;

    // Recorded after Setup(), so services made along the way come earlier and are disposed later.
    // The search stops an object returned by two bindings from being ticked or disposed twice.
    if (binding.IsShared && std::ranges::find(_made, instance) == _made.end()) {
        _made.push_back(instance);
        if (const auto tickable = instance.As<ITickable>())
            _tickables.push_back(tickable);
    }
    return instance;
}

void Container::CreateEagerInstances() {
    // By index: a service may add bindings while it is set up.
    for (size_t index = 0; index < _bindings.size(); ++index) {
        if (_bindings[index].IsEager)
            InstanceOf(_bindings[index], TypeId::Of<Object>());
    }
}

Ref<Container> Container::CreateChild() {
    return _children.emplace_back(New<Container>(this));
}

void Container::Tick() {
    // By index, because a tick may make another tickable and grow the list; the new one ticks in
    // this same pass.
    for (size_t index = 0; index < _tickables.size(); ++index) {
        if (const Ref<ITickable> tickable = _tickables[index])
            Console::Guard([&] { tickable->Tick(); });
    }
    for (const Ref<Container>& child : std::vector(_children))
        child->Tick();
}

void Container::RunRequestedDisposals() {
    for (const Ref<Container>& child : std::vector(_children)) {
        if (child->_disposeRequested)
            child->TearDown();
        else
            child->RunRequestedDisposals();
    }
    // Containers torn down above now read as null and are dropped here.
    std::erase(_children, nullptr);
}

void Container::TearDown() {
    for (const Ref<Container>& child : std::exchange(_children, {}))
        child->TearDown();

    Scheduler& scheduler = Runtime::Current().Tasks();
    scheduler.EndTasksOfScope(_scope);
    // Keeps the disposed objects in memory until the end of the teardown.
    std::vector<Ref<Object>> disposed;
    // Popped before its Dispose(), so that a service made during that call joins the list and is
    // disposed by this loop too.
    while (!_made.empty()) {
        const Ref<Object> instance = disposed.emplace_back(_made.back());
        _made.pop_back();
        if (instance)
            Console::Guard([&] { instance->Dispose(); });
    }
    // Ends tasks that were started during the Dispose() calls.
    scheduler.EndTasksOfScope(_scope);

    _tickables.clear();
    _keys.clear();
    _bindings.clear();
    MarkDestroyed();
}

Container& RootContainer() {
    return Runtime::Current().Root();
}

} // namespace Engine
