/*
 * Loads remote settings through the back end's SDK and serves them under the game's own keys. The
 * loader waits for the back end, fetches, then activates; its text result tells only success or
 * failure. The provider takes such a text as its signal to open reads, and gets the values
 * themselves from the SDK. Until then its getters return the caller's defaults.
 */
#include "defs/remote/backend_remote_config.h"

#include <fmt/format.h>

#include "core/logging/log.h"
#include "runtime/tasks/time.h"
#include "runtime/text/text.h"
#include "runtime/types/registry.h"
#include "standins/backend/backend_application.h"
#include "standins/backend/remote_config_sdk.h"

namespace TansyBrook {
namespace {

constexpr double ReadyTimeoutSeconds = 10;
constexpr double CacheExpiryHours = 12;

} // namespace

Task<std::string> BackendRemoteConfigLoader::LoadAsync() {
    // Each failure is logged at low importance and ends in an empty string, which LoadData treats
    // as not loaded.
    const auto fail = [this](const std::string& reason) {
        Log::Error(fmt::format("[{}] LoadAsync was unsuccessful: {}", ClassName(), reason), LogMessageImportance::Low);
        return std::string();
    };

    const double deadline = Time::SinceStartup() + ReadyTimeoutSeconds;
    co_await WaitUntil([this, deadline] { return _application->IsReady() || Time::SinceStartup() > deadline; });
    // The wait ends on readiness or on the deadline, so readiness is asked again to tell the two
    // apart.
    if (!_application->IsReady())
        co_return fail("IBackendApplication.IsReady is False");

    co_await _sdk->FetchAsync(TimeSpan::FromHours(CacheExpiryHours));
    // Activation comes only after a successful fetch; any other status returns before it.
    if (_sdk->LastFetchStatus() != FetchStatus::Success)
        co_return fail("LastFetchStatus = " + EnumName(_sdk->LastFetchStatus()));

    co_await _sdk->ActivateAsync();
    Log::Trace(fmt::format("[{}] Remote data loaded and ready for use. Last fetch time {}.", ClassName(),
                           _sdk->LastFetchTime().ToString()));
    // Carries no settings. It only has to be non-blank for LoadData to accept it.
    co_return "ok";
}

// Blank data does not clear the flag, so a provider that has loaded once stays readable.
void BackendRemoteConfigProvider::LoadData(const std::string& data) {
    if (IsBlank(data))
        Log::Error(fmt::format("[{}] LoadData error: data is null or whitespace", ClassName()),
                   LogMessageImportance::Low);
    else
        _isLoaded = true;
}

// Every getter and HasKey come through here, so even a HasKey before loading logs an error.
const RemoteValue* BackendRemoteConfigProvider::Find(const std::string& key) const {
    if (!_isLoaded) {
        Log::Error("Config not loaded yet.", LogMessageImportance::Low);
        return nullptr;
    }
    // Converted keys are cached, so the replacement runs once for each key: "shop.price" is stored
    // with "shop_price". The cache is mutable because reads are const.
    const auto [converted, isNew] = _backendKeys.try_emplace(key);
    if (isNew)
        converted->second = Replace(key, ".", "_");
    return _sdk->Values().Find(converted->second);
}

std::string BackendRemoteConfigProvider::GetString(const std::string& key, const std::string& defaultValue) const {
    const RemoteValue* value = Find(key);
    return value ? value->AsText() : defaultValue;
}

bool BackendRemoteConfigProvider::GetBool(const std::string& key, bool defaultValue) const {
    const RemoteValue* value = Find(key);
    return value ? value->AsBool() : defaultValue;
}

int BackendRemoteConfigProvider::GetInt(const std::string& key, int defaultValue) const {
    const RemoteValue* value = Find(key);
    return value ? static_cast<int>(value->AsInt64()) : defaultValue;
}

float BackendRemoteConfigProvider::GetFloat(const std::string& key, float defaultValue) const {
    const RemoteValue* value = Find(key);
    return value ? static_cast<float>(value->AsDouble()) : defaultValue;
}

// Lists the SDK's values directly, so the keys appear with underscores and no load is required.
std::string BackendRemoteConfigProvider::DumpData() const {
    std::string lines;
    for (const auto& [key, value] : _sdk->Values())
        lines += fmt::format("{} = {}\n", key, value.AsText());
    return lines;
}

} // namespace TansyBrook
