/*
 * Reads configuration values from JSON in two steps: FetchAsync parses them into a waiting map,
 * and ActivateAsync moves that map into use. A fetch alone therefore never changes what Values
 * returns.
 */
#include "standins/backend/remote_config_sdk.h"

#include <fmt/format.h>

#include "engine/game.h"
#include "runtime/data/files.h"
#include "runtime/tasks/time.h"
#include "runtime/text/text.h"
#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {
namespace {

constexpr char ContentKey[] = "RemoteConfig/Values.json";

RemoteConfigSdk::ValueMap ParseValues(std::string_view text) {
    const Json json = Json::Parse(text);
    RemoteConfigSdk::ValueMap values;
    for (const auto& [key, value] : json.AsObject()) {
        // Nulls are left out. A text is kept without its quotes and anything else as its JSON, so
        // {"a.b": 5} gives the key "a_b" with the text "5".
        if (!value.IsNull())
            values.Set(Replace(key, ".", "_"), RemoteValue(value.IsText() ? value.AsText() : value.Dump()));
    }
    return values;
}

} // namespace

DESCRIBE_ENUM(FetchStatus, Success, Failure, Pending);

bool RemoteValue::AsBool() const {
    return TryParse<bool>(_text).value_or(AsDouble() != 0);
}

int64_t RemoteValue::AsInt64() const {
    // Whole numbers are parsed directly because a double is exact only up to 2^53. A text such as
    // "2.7" goes through AsDouble and gives 2.
    return TryParse<int64_t>(_text).value_or(SaturatingCast<int64_t>(AsDouble()));
}

double RemoteValue::AsDouble() const {
    return TryParse<double>(_text).value_or(0);
}

Task<> RemoteConfigSdk::FetchAsync(TimeSpan cacheExpiry) {
    const DateTime now = DateTime::FromUnixSeconds(SaturatingCast<int64_t>(Time::DeviceClock().UnixSeconds()));
    if (_status == FetchStatus::Success && now - _fetchTime < cacheExpiry)
        co_return;

    const std::string file = Game::Current().Config("RemoteConfigFile", "").AsText();
    try {
        // When reading or parsing throws, none of these assignments happens: a map still waiting
        // for activation survives, and _fetchTime keeps the last success.
        _fetched = ParseValues(file.empty() ? ContentStore::Current().Read(ContentKey) : ReadFile(file));
        _fetchTime = now;
        _status = FetchStatus::Success;
    } catch (const std::runtime_error& error) {
        Console::Error(fmt::format("[RemoteConfigSdk] {}: {}", file.empty() ? ContentKey : file, error.what()));
        _status = FetchStatus::Failure;
    }
}

Task<bool> RemoteConfigSdk::ActivateAsync() {
    if (!_fetched)
        co_return false;
    _active = *std::exchange(_fetched, std::nullopt);
    co_return true;
}

} // namespace TansyBrook
