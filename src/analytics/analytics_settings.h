#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/types/type_id.h"
#include "runtime/values/ordered_map.h"

namespace TansyBrook {

/// The attribution account's token for each event id.
struct AttributionEventTokens {
    /// An event without a token goes by its id.
    std::string Of(const std::string& eventId) const { return ByEventId.GetOr(eventId, eventId); }

    OrderedMap<std::string, std::string> ByEventId;
};

/// The object "Analytics" of the configuration file.
struct AnalyticsSettings {
    static AnalyticsSettings Read();

    /// Events are only checked and kept in memory.
    bool Mock = false;
    /// Every event is also written to the console, in full.
    bool Log = false;
    std::string AppToken;
    std::vector<int64_t> AppSecret;
    bool Sandbox = false;
    AttributionEventTokens EventTokens;
};

} // namespace TansyBrook
