#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include "runtime/types/type_id.h"

namespace Engine {

class Container;
class Object;
template <class T>
class Weak;

/// Thrown when a Ref or Weak that is empty, or whose object is gone, is used.
class NullReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace Detail {

class Injection;
struct Lifetime;

/// What weak references point at; it outlives its object for as long as any of them does.
struct Anchor {
    Object* Target;
    uint32_t Users;
};

[[noreturn]] void ThrowNullReference(TypeId type);

/// What `->` of a reference to a T gives: the pointer, or a NullReferenceError when it is null.
template <class T>
T* NonNull(T* pointer) {
    if (!pointer)
        ThrowNullReference(TypeId::Of<T>());
    return pointer;
}

/// Conversions are tested by expression: a type trait would remember a wrong answer for an incomplete type.
template <class To>
void AcceptPointer(To*);
template <class From, class To>
using IfPointerConverts = decltype(AcceptPointer<To>(static_cast<From*>(nullptr)));

} // namespace Detail

/// The base of everything with identity. Inherit it `public virtual`, and make instances only with New or a
/// container's Create. An object whose last Ref is gone reads as none at once and is deleted between frames.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Clean-up, called by whoever ends the object's work: a container for its services, otherwise the owner.
    virtual void Dispose() {}
    virtual std::string ToString() const { return ClassName(); }
    /// The class whose description stands for this object. Class templates answer with a described base.
    virtual const std::type_info& DescribedAs() const { return typeid(*this); }

    std::string ClassName() const { return ShortTypeName(typeid(*this)); }
    bool IsAlive() const { return _owners > 0 && !_destroyed; }

protected:
    Object();

    /// The second phase of construction: the place for services, virtual calls, tasks and handing out `this`.
    virtual void Setup() {}
    /// Makes every Ref and Weak to this object read as none from now on.
    void MarkDestroyed() { _destroyed = true; }

private:
    friend struct Detail::Lifetime;
    friend class Detail::Injection;
    friend class ObjectHeap;

    uint32_t _owners = 1;
    uint32_t _scope = 0;
    bool _destroyed = false;
    bool _awaitsDeletion = false;
    Detail::Anchor* _anchor = nullptr;
    Detail::Injection* _injections = nullptr;
    Object* _previous = nullptr;
    Object* _next = nullptr;
};

namespace Detail {

struct Lifetime {
    static void Retain(Object* object) {
        if (object)
            ++object->_owners;
    }
    static void Release(Object* object) {
        if (object && --object->_owners == 0)
            Abandon(object);
    }
    static void Abandon(Object* object);
    static Anchor* Watch(Object* object);
    static void Unwatch(Anchor* anchor);
    /// Runs Setup(), then resolves the Inject members that it did not use.
    static void FinishSetup(Object& object);
    /// The number of the container that made the object.
    static uint32_t ScopeOf(const Object& object) { return object._scope; }
};

/// Open while a constructor runs, so that the object and its Inject members know their container.
class Construction {
public:
    /// No container means the root.
    explicit Construction(Container* container);
    Construction(const Construction&) = delete;
    ~Construction();
    /// The container of the innermost open construction; none for the root or when none is open.
    static Container* Current();

private:
    friend class Engine::Object;
    friend class Injection;

    Container* _container;
    Object* _object = nullptr;
    Construction* _outer;
};

} // namespace Detail

/// An owning reference. It works with a forward-declared T, and throws when used empty.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U, class = Detail::IfPointerConverts<U, T>>
    Ref(U* object) : Ref(object, object) {}
    Ref(const Ref& other) : Ref(other._pointer, other._object) {}
    Ref(Ref&& other) noexcept
        : _pointer(std::exchange(other._pointer, nullptr)), _object(std::exchange(other._object, nullptr)) {}
    template <class U, class = Detail::IfPointerConverts<U, T>>
    Ref(const Ref<U>& other) : Ref(other._pointer, other._object) {}
    template <class U, class = Detail::IfPointerConverts<U, T>>
    Ref(const Weak<U>& other) : Ref(other.Get(), other ? other.Identity() : nullptr) {}
    /// From two views of the same object, for code that cannot see T's bases.
    Ref(T* pointer, Object* object) : _pointer(pointer), _object(object) { Detail::Lifetime::Retain(object); }
    ~Ref() { Detail::Lifetime::Release(_object); }

    Ref& operator=(Ref other) noexcept {
        std::swap(_pointer, other._pointer);
        std::swap(_object, other._object);
        return *this;
    }

    explicit operator bool() const { return _object && _object->IsAlive(); }
    T* Get() const { return *this ? _pointer : nullptr; }
    T* operator->() const { return Detail::NonNull(Get()); }
    T& operator*() const { return *operator->(); }

    /// The same object as a U; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        U* cast = *this ? dynamic_cast<U*>(_object) : nullptr;
        return Ref<U>(cast, cast ? _object : nullptr);
    }
    template <class U>
    bool Is() const {
        return *this && dynamic_cast<U*>(_object);
    }

    /// Tells objects apart, destroyed ones too.
    Object* Identity() const { return _object; }
    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator==(const Object* other) const { return _object == other; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _object == other.Identity();
    }

private:
    template <class U>
    friend class Ref;
    template <class U>
    friend class Weak;

    T* _pointer = nullptr;
    Object* _object = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Ref(Weak<T>) -> Ref<T>;

/// A reference that observes: it reads as none once its object has no owner or is destroyed. Since nothing is freed
/// in the middle of a frame, it is used directly, with no locking.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    template <class U, class = Detail::IfPointerConverts<U, T>>
    Weak(U* object) : Weak(object, object) {}
    template <class U, class = Detail::IfPointerConverts<U, T>>
    Weak(const Ref<U>& other) : Weak(other._pointer, other._object) {}
    Weak(const Weak& other) : Weak(other._pointer, other.Identity()) {}
    Weak(Weak&& other) noexcept
        : _pointer(std::exchange(other._pointer, nullptr)), _anchor(std::exchange(other._anchor, nullptr)) {}
    template <class U, class = Detail::IfPointerConverts<U, T>>
    Weak(const Weak<U>& other) : Weak(other.Get(), other ? other.Identity() : nullptr) {}
    ~Weak() { Detail::Lifetime::Unwatch(_anchor); }

    Weak& operator=(Weak other) noexcept {
        std::swap(_pointer, other._pointer);
        std::swap(_anchor, other._anchor);
        return *this;
    }

    explicit operator bool() const { return _anchor && _anchor->Target && _anchor->Target->IsAlive(); }
    T* Get() const { return *this ? _pointer : nullptr; }
    T* operator->() const { return Detail::NonNull(Get()); }
    T& operator*() const { return *operator->(); }

    template <class U>
    Ref<U> As() const {
        return Ref<T>(*this).template As<U>();
    }
    template <class U>
    bool Is() const {
        return Ref<T>(*this).template Is<U>();
    }

    /// Tells objects apart until they are deleted.
    Object* Identity() const { return _anchor ? _anchor->Target : nullptr; }
    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator==(const Object* other) const { return Identity() == other; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Identity() == other.Identity();
    }
    template <class U>
    bool operator==(const Weak<U>& other) const {
        return Identity() == other.Identity();
    }

private:
    Weak(T* pointer, Object* object) : _pointer(pointer), _anchor(Detail::Lifetime::Watch(object)) {}

    T* _pointer = nullptr;
    Detail::Anchor* _anchor = nullptr;
};

template <class T>
Weak(T*) -> Weak<T>;
template <class T>
Weak(Ref<T>) -> Weak<T>;

namespace Detail {

/// The first phase alone; Lifetime::FinishSetup is the second.
template <class T, class... Args>
Ref<T> Construct(Container* container, Args&&... args) {
    const Construction construction(container);
    Ref<T> object(new T(std::forward<Args>(args)...));
    Lifetime::Release(object.Identity()); // The count starts at one, so that the object is alive in its constructor.
    return object;
}

} // namespace Detail

/// Makes an object whose Inject members resolve in the root container.
template <class T, class... Args>
Ref<T> New(Args&&... args) {
    Ref<T> object = Detail::Construct<T>(nullptr, std::forward<Args>(args)...);
    Detail::Lifetime::FinishSetup(*object.Identity());
    return object;
}

} // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    size_t operator()(const Engine::Ref<T>& ref) const { return std::hash<Engine::Object*>()(ref.Identity()); }
};
