#pragma once

#include <string>

#include "analytics/event_parameter.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

struct AdditionalOperationInfo;
struct AttributionEvent;
struct AttributionEventTokens;

/// Anything that the analytics service can be given. Each back end takes the events that have its interface.
class IEvent : public virtual Object {};

class IValidatableEvent : public virtual IEvent {
public:
    /// Logs the first malformed parameter, if there is one.
    virtual bool Validate() const = 0;
};

class IProductAnalyticsEvent : public virtual IEvent {
public:
    virtual const std::string& EventId() const = 0;
    virtual void FillParameters(EventParameters& parameters) const = 0;
};

class IAttributionEvent : public virtual IEvent {
public:
    virtual AttributionEvent ToAttributionEvent(const AttributionEventTokens& tokens) const = 0;
    /// Lets an event stay away from the attribution back end alone.
    virtual bool CanBeSent() const { return true; }
};

/// Describes the player, the device and the session in every event.
class IAnalyticsBaseParametersProvider : public virtual Object {
public:
    virtual void GetParameters(EventParameters& parameters) = 0;
};

/// An event for both the attribution and the product-analytics back end. A kind of event is a constructor that passes
/// its id and its own parameters; the base parameters are read whenever a back end asks.
class AnalyticsEventBase : public IAttributionEvent, public IProductAnalyticsEvent, public IValidatableEvent {
public:
    const std::string& EventId() const final { return _id; }
    void FillParameters(EventParameters& parameters) const override;
    AttributionEvent ToAttributionEvent(const AttributionEventTokens& tokens) const final;
    bool Validate() const final;
    std::string ToString() const override;

    /// Without the base parameters.
    virtual EventParameters OwnParameters() const { return _parameters; }

protected:
    enum class BaseParameters { Last, First };

    AnalyticsEventBase(std::string id, EventParameters parameters, BaseParameters place = BaseParameters::Last);

    static EventParameter Optional(std::string key, const FormatArgument& value, std::string valueIfEmpty = {}) {
        return EventParameter::Optional(std::move(key), value, std::move(valueIfEmpty));
    }
    /// "1" or "0".
    static EventParameter Flag(std::string key, bool value) { return {std::move(key), value ? 1 : 0}; }

    void Add(const EventParameters& parameters);
    /// Adds the reason, the context and the operation's own parameters.
    void AddOperationInfo(const AdditionalOperationInfo& info);

private:
    LazyInject<IAnalyticsBaseParametersProvider> _parametersProvider;
    std::string _id;
    EventParameters _parameters;
    BaseParameters _place;
};

} // namespace TansyBrook
