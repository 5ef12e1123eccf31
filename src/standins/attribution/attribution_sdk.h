#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/objects/event.h"
#include "standins/attribution/attribution_event.h"
#include "standins/event_journal.h"

namespace TansyBrook {

struct AttributionConfig {
    std::string AppToken;
    std::vector<int64_t> AppSecret;
    bool Sandbox = false;
};

/// Stands in for the SDK that tells which campaign brought a player. It writes Analytics/attribution.jsonl.
class AttributionSdk : public virtual Object {
public:
    /// The token and the secret are not written down.
    void Start(const AttributionConfig& config);
    void TrackEvent(const AttributionEvent& event) const;
    void TrackAdRevenue(const AttributionAdRevenue& revenue) const;
    /// Asks for everything known about this device to be erased.
    void ForgetDevice() const { _journal.Write("ForgetDevice"); }

    Event<> SessionSucceeded;

private:
    EventJournal _journal{"attribution"};
};

} // namespace TansyBrook
