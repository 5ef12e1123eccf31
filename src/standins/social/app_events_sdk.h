#pragma once

#include "runtime/objects/event.h"
#include "standins/event_journal.h"

namespace TansyBrook {

/// Stands in for the part of the social network's SDK that counts uses of the game. It writes Analytics/social.jsonl.
class AppEventsSdk : public virtual Object {
public:
    bool IsInitialized() const { return _isInitialized; }
    void Initialize(const Callback<void()>& onCompleted) {
        _isInitialized = true;
        onCompleted();
    }
    void ActivateApp() const { _journal.Write("ActivateApp"); }
    void LogAppEvent(std::string_view name) const {
        _journal.Write("LogAppEvent", [&](JsonWriter& line) { line.Member("Name", name); });
    }

private:
    EventJournal _journal{"social"};
    bool _isInitialized = false;
};

} // namespace TansyBrook
