#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "runtime/objects/object.h"

namespace Engine {
namespace Detail {

/// Calls a method of `owner`, or a lambda, with the arguments if it takes them and without if it takes none.
template <class Owner, class Handler, class... Args>
decltype(auto) CallHandler(Owner* owner, Handler& handler, Args&&... args) {
    if constexpr (!std::is_member_function_pointer_v<Handler>) {
        if constexpr (std::is_invocable_v<Handler&, Args...>)
            return handler(std::forward<Args>(args)...);
        else
            return handler();
    } else if constexpr (std::is_invocable_v<Handler, Owner*, Args...>) {
        return (owner->*handler)(std::forward<Args>(args)...);
    } else {
        return (owner->*handler)();
    }
}

template <class T>
T* OwnerPointer(T* owner) {
    return owner;
}
template <class Handle>
auto* OwnerPointer(const Handle& owner) {
    return &*owner;
}

/// The part of an event that does not depend on its arguments.
class Subscribers {
public:
    Subscribers() = default;
    Subscribers(const Subscribers&) = delete;
    Subscribers& operator=(const Subscribers&) = delete;

    /// Removes the latest subscription of this method for this owner, if there is one.
    template <class Owner, class Method>
    void Unsubscribe(const Owner& owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>, "A lambda is removed with UnsubscribeAll(owner)");
        Remove(Ref<Object>(owner).Identity(), KeyOf(method));
    }
    /// Removes every subscription of this owner, lambdas too.
    void UnsubscribeAll(const Ref<Object>& owner);
    void Clear() { _entries.reset(); }
    bool HasSubscribers() const;

protected:
    using MethodKey = std::array<char, 2 * sizeof(void*)>;
    using Call = std::function<void(const void* arguments)>;

    template <class Handler>
    static MethodKey KeyOf([[maybe_unused]] const Handler& handler) {
        MethodKey key{};
        if constexpr (std::is_member_function_pointer_v<Handler>)
            std::memcpy(key.data(), &handler, sizeof handler);
        return key;
    }
    void Add(Object* owner, MethodKey key, Call call);
    void Dispatch(const void* arguments) const;

private:
    struct Entry;

    void Remove(const Object* owner, MethodKey key);
    std::vector<Entry>& Editable();

    std::shared_ptr<std::vector<Entry>> _entries;
};

} // namespace Detail

/// An ordered list of handlers, each bound to an owner that is held weakly: a dead subscriber is skipped. Raising walks
/// the list as it stood when it began, and an error in a handler reaches whoever raised.
template <class... Args>
class Event : public Detail::Subscribers {
public:
    /// `handler` is a method of the owner or a lambda (capture `this`, never a Ref to the owner). It takes all of the
    /// event's arguments or none; its result, a Task for instance, is dropped.
    template <class Owner, class Handler>
    void Subscribe(const Owner& owner, Handler handler) {
        auto* target = Detail::OwnerPointer(owner);
        Add(target, KeyOf(handler), [target, handler](const void* arguments) mutable {
            std::apply([&](const Args&... args) { (void)Detail::CallHandler(target, handler, args...); },
                       *static_cast<const Arguments*>(arguments));
        });
    }

    void Raise(Args... args) const {
        const Arguments arguments(args...);
        Dispatch(&arguments);
    }

private:
    using Arguments = std::tuple<const Args&...>;
};

template <class Signature>
class Callback;

/// One stored handler bound to an owner like an event's. Calling it when it is empty, or when its owner is gone, does
/// nothing and gives a default result.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class Owner, class Handler>
    Callback(const Owner& owner, Handler handler)
        : _owner(Detail::OwnerPointer(owner)),
          _call([target = Detail::OwnerPointer(owner), handler](Args... args) mutable {
              return static_cast<Result>(Detail::CallHandler(target, handler, std::forward<Args>(args)...));
          }) {}

    explicit operator bool() const { return static_cast<bool>(_owner); }
    Result operator()(Args... args) const {
        // Called through a copy, since a handler may replace the callback that holds it.
        return _owner ? std::function(_call)(std::forward<Args>(args)...) : Result();
    }

private:
    Weak<Object> _owner;
    std::function<Result(Args...)> _call;
};

} // namespace Engine
