#pragma once

#include "runtime/objects/object.h"

namespace Engine {

enum class InjectMode {
    /// Resolved on first use, at the latest right after Setup(); it must be bound.
    Required,
    /// Resolved on first use only.
    Lazy,
    /// Reads as none when nothing is bound.
    Optional,
};

namespace Detail {

class Injection {
public:
    Injection(const Injection&) = delete;
    Injection& operator=(const Injection&) = delete;

    void Resolve() const;
    void Unlink();

protected:
    Injection(TypeId type, InjectMode mode);
    ~Injection() { Unlink(); }

    /// Null when nothing is bound or the service is gone.
    void* Pointer() const;
    Object* Instance() const { return Pointer() ? _instance.Identity() : nullptr; }

private:
    TypeId _type;
    InjectMode _mode;
    Weak<Container> _container;
    Object* _holder = nullptr;
    Injection* _next = nullptr;
    mutable bool _resolved = false;
    mutable void* _pointer = nullptr;
    mutable Weak<Object> _instance;
    mutable Ref<Object> _owned;
};

} // namespace Detail

/// A member that finds a service in the container that made its object (for New, the root). It observes single
/// instances and owns the others. T may be forward-declared.
template <class T, InjectMode Mode = InjectMode::Required>
class Inject : private Detail::Injection {
public:
    Inject() : Injection(TypeId::Of<T>(), Mode) {}

    explicit operator bool() const { return Pointer() != nullptr; }
    Ref<T> Get() const { return Ref<T>(static_cast<T*>(Pointer()), Instance()); }
    T* operator->() const { return Detail::NonNull(static_cast<T*>(Pointer())); }
    T& operator*() const { return *operator->(); }

    template <class U, class = Detail::IfPointerConverts<T, U>>
    operator Ref<U>() const {
        return Get();
    }
};

template <class T>
using LazyInject = Inject<T, InjectMode::Lazy>;
template <class T>
using OptionalInject = Inject<T, InjectMode::Optional>;

} // namespace Engine
