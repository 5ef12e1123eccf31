#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/events/global_event_type.h"
#include "core/logging/log.h"
#include "runtime/objects/event.h"

namespace TansyBrook {

/// What the observers of a global event receive.
class GlobalEventData : public virtual Object {
public:
    std::string ToString() const override;

    /// The key under which this was last raised.
    std::string EventKey;
};

class StringGlobalEventData final : public GlobalEventData {
public:
    explicit StringGlobalEventData(std::string value) : Value(std::move(value)) {}
    std::string ToString() const override;

    const std::string Value;
};

class FloatGlobalEventData final : public GlobalEventData {
public:
    explicit FloatGlobalEventData(float value) : Value(value) {}
    std::string ToString() const override;

    const float Value;
};

/// Announces milestones by key to whoever listens. Observers are called at once, in the order they subscribed and as
/// the list stood when the raise began; an error in one is logged and the rest are still called.
class IGlobalEventsService : public virtual Object {
public:
    void RaiseEvent(std::string_view key) { RaiseEvent(key, New<GlobalEventData>()); }
    virtual void RaiseEvent(std::string_view key, const Ref<GlobalEventData>& eventData) = 0;

    /// As with an Event, `handler` is a method of the owner or a lambda; it takes a Ref<GlobalEventData> or nothing.
    template <class Owner, class Handler>
    void Subscribe(std::string_view key, const Owner& owner, Handler handler) {
        ObserversOf(key).Subscribe(Detail::OwnerPointer(owner), handler);
    }
    template <class Owner, class Method>
    void Unsubscribe(std::string_view key, const Owner& owner, Method method) {
        ObserversOf(key).Unsubscribe(owner, method);
    }
    void UnsubscribeAll(std::string_view key, const Ref<Object>& owner) { ObserversOf(key).UnsubscribeAll(owner); }

protected:
    /// An event that guards each handler by itself.
    class Observers : public Detail::Subscribers {
    public:
        template <class Owner, class Handler>
        void Subscribe(Owner* owner, Handler handler) {
            Add(owner, KeyOf(handler), [owner, handler](const void* data) mutable {
                Log::Guard([&] {
                    (void)Detail::CallHandler(owner, handler, *static_cast<const Ref<GlobalEventData>*>(data));
                });
            });
        }
        void Raise(Ref<GlobalEventData> data) const { Dispatch(&data); }
    };

    virtual Observers& ObserversOf(std::string_view key) = 0;
};

class GlobalEventsService final : public IGlobalEventsService {
public:
    /// With `useLog` every raise is written to the console.
    explicit GlobalEventsService(bool useLog = false) : _useLog(useLog) {}

    using IGlobalEventsService::RaiseEvent;
    void RaiseEvent(std::string_view key, const Ref<GlobalEventData>& eventData) override;

private:
    Observers& ObserversOf(std::string_view key) override { return _observers[std::string(key)]; }

    bool _useLog;
    std::map<std::string, Observers, std::less<>> _observers;
};

} // namespace TansyBrook
