#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "analytics/funnels/funnel_event_key.h"
#include "runtime/objects/object.h"
#include "runtime/values/ordered_map.h"

namespace TansyBrook {

enum class FunnelMode {
    /// Reporting a step first sends the required steps before it that were never sent.
    Default,
    /// Only a step beyond the furthest one is sent, and those between are passed over.
    SendSubsequentOnly,
    /// Steps are sent as they are reported, in any order.
    SendAnyOnce,
};

struct FunnelEventData {
    std::string StepId;
    int Index = 0;
    /// Sent only when it is reported itself.
    bool IsOptional = false;
};

/// A list of steps, in ascending order, that a player passes through once.
struct Funnel {
    std::string Id;
    FunnelMode Mode = FunnelMode::Default;
    std::vector<FunnelEventData> Events;
};

class FunnelNotFoundException : public std::runtime_error {
public:
    explicit FunnelNotFoundException(std::string_view funnelId);
};

class FunnelEventNotFoundException : public std::runtime_error {
public:
    explicit FunnelEventNotFoundException(FunnelEventKey key);
};

/// The definitions of all funnels.
class FunnelCollection : public virtual Object {
public:
    /// Reads Analytics/Funnels.json of the content.
    static Ref<FunnelCollection> Load();
    explicit FunnelCollection(const std::vector<Funnel>& funnels);

    FunnelMode GetFunnelMode(std::string_view funnelId) const { return GetFunnel(funnelId).Mode; }
    const FunnelEventData& GetFunnelEventData(FunnelEventKey key) const;
    /// The steps that are due when `reported` is reached after the step `lastSentIndex`.
    std::vector<FunnelEventData> GetUnsentFunnels(FunnelEventKey reported, int lastSentIndex,
                                                  bool ignoreUnsentOptional = true) const;

private:
    const Funnel& GetFunnel(std::string_view funnelId) const;

    OrderedMap<std::string, Funnel> _funnels;
};

} // namespace TansyBrook
