#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/objects/object.h"
#include "standins/event_journal.h"

namespace TansyBrook {

/// Stands in for the back end's product analytics. It writes Analytics/events.jsonl.
class ProductAnalyticsSdk : public virtual Object {
public:
    using Parameters = std::vector<std::pair<std::string, std::variant<std::string, double>>>;

    /// Events are dropped until this is switched on.
    void SetCollectionEnabled(bool enabled) { _isCollecting = enabled; }
    void LogEvent(const std::string& name, const Parameters& parameters = {}) const;

private:
    EventJournal _journal{"events"};
    bool _isCollecting = false;
};

/// Stands in for the back end's crash reports. It writes what a report would be tagged with to Analytics/crashes.jsonl.
class CrashReportsSdk : public virtual Object {
public:
    void SetUserId(const std::string& userId) const;
    void SetCustomKey(const std::string& key, const std::string& value) const;

private:
    EventJournal _journal{"crashes"};
};

} // namespace TansyBrook
