#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/tasks/task.h"
#include "runtime/values/date_time.h"
#include "runtime/values/ordered_map.h"

namespace TansyBrook {

enum class FetchStatus { Success, Failure, Pending };

/// A value of the remote configuration. It is a text; one that is not of the type asked for reads as zero or false.
class RemoteValue {
public:
    RemoteValue() = default;
    explicit RemoteValue(std::string text) : _text(std::move(text)) {}

    const std::string& AsText() const { return _text; }
    /// True for "true", in any letter case, and for any number but zero.
    bool AsBool() const;
    /// Drops a fraction.
    int64_t AsInt64() const;
    double AsDouble() const;

private:
    std::string _text;
};

/// Stands in for the back end's remote configuration. Its server is a JSON object of values: the file that the setting
/// "RemoteConfigFile" names, or else RemoteConfig/Values.json of the content.
class RemoteConfigSdk : public virtual Object {
public:
    using ValueMap = OrderedMap<std::string, RemoteValue>;

    /// Reads the values, unless the last reading is younger than `cacheExpiry`. A failure shows in LastFetchStatus.
    Task<> FetchAsync(TimeSpan cacheExpiry);
    /// Puts the fetched values to use; false when there are no new ones.
    Task<bool> ActivateAsync();

    FetchStatus LastFetchStatus() const { return _status; }
    DateTime LastFetchTime() const { return _fetchTime; }
    /// The active values. Keys hold no dots: one in the file stands for an underscore.
    const ValueMap& Values() const { return _active; }

private:
    FetchStatus _status = FetchStatus::Pending;
    DateTime _fetchTime;
    std::optional<ValueMap> _fetched;
    ValueMap _active;
};

} // namespace TansyBrook
