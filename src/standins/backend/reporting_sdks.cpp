/*
 * Turns analytics events and crash report tags into journal lines. Events logged while collection
 * is off are lost, not queued for later; the crash tags have no such switch.
 */
#include "standins/backend/reporting_sdks.h"

namespace TansyBrook {

void ProductAnalyticsSdk::LogEvent(const std::string& name, const Parameters& parameters) const {
    if (!_isCollecting)
        return;
    _journal.Write("LogEvent", [&](JsonWriter& line) {
        line.Member("Name", name).Key("Parameters").BeginObject();
        // The type that the variant holds decides the JSON form: a double becomes a number, a
        // string a text.
        for (const auto& [key, value] : parameters)
            std::visit([&](const auto& held) { line.Member(key, held); }, value);
        line.EndObject();
    });
}

void CrashReportsSdk::SetUserId(const std::string& userId) const {
    _journal.Write("SetUserId", [&](JsonWriter& line) { line.Member("UserId", userId); });
}

void CrashReportsSdk::SetCustomKey(const std::string& key, const std::string& value) const {
    _journal.Write("SetCustomKey", [&](JsonWriter& line) { line.Member("Key", key).Member("Value", value); });
}

} // namespace TansyBrook
