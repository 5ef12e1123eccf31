#pragma once

#include <cstdint>

#include "defs/restriction_def.h"
#include "defs/value_def.h"
#include "runtime/values/date_time.h"

namespace TansyBrook {

class ITimeProvider;

/// A way to start a timed feature, and when what it starts ends. Its kind is named by "$Type".
class EventScheduleDef : public virtual Object {
public:
    /// Prepares what the fields leave to be worked out; throws for a field that cannot be read.
    virtual void Initialize() {}
    /// Whether a period may start now.
    virtual bool IsPasses(const ITimeProvider& time) const;
    /// The end of a period that starts now, in UTC Unix seconds.
    virtual int64_t GetEndTime(const ITimeProvider& time) const = 0;

    StringDef Id;
    RestrictionList Restrictions;
};

/// A period of a fixed length from whenever it starts.
struct DurationEventScheduleDef : EventScheduleDef {
    int64_t GetEndTime(const ITimeProvider& time) const override;

    IntDef DurationHours;
};

/// A window of the calendar, in UTC. It does not start when less than `MinimalDurationHours` of it is left.
struct TimeTriggerEventScheduleDef : EventScheduleDef {
    static constexpr char DateFormat[] = "dd.MM.yyyy HH:mm:ss";

    void Initialize() override;
    bool IsPasses(const ITimeProvider& time) const override;
    int64_t GetEndTime(const ITimeProvider& time) const override;

    StringDef StartDate;
    StringDef EndDate;
    IntDef MinimalDurationHours;
    DateTime StartDateTime;
    DateTime EndDateTime;
};

} // namespace TansyBrook
