/*
 * Fetches the configuration text with one GET request and logs how it went.
 */
#include "defs/remote/url_remote_config_loader.h"

#include "core/logging/log.h"
#include "services/web/request_manager.h"

namespace TansyBrook {
namespace {

constexpr char LogTag[] = "[LoadS3RemoteConfigTask] ";
constexpr int TimeoutSeconds = 10;

} // namespace

Task<std::string> URLRemoteConfigLoader::LoadAsync() {
    const auto request = New<BasicRequest>("", FormFields(), TimeoutSeconds);
    const SendResult<> result = co_await New<RequestManager>(_url)->SendAsync(RequestType::Get, request);
    // A failed result is logged at low importance and not thrown, so the caller carries on with
    // whatever RawResponse holds.
    if (result.IsSucceeded)
        Log::Trace(LogTag + result.RawResponse);
    else
        Log::Error(LogTag + result.Error, LogMessageImportance::Low);
    co_return result.RawResponse;
}

} // namespace TansyBrook
