#pragma once

#include <optional>
#include <string>

#include "core/logging/log.h"
#include "runtime/types/serializer.h"

namespace TansyBrook {

template <class T = void>
struct SendResult;

/// How a request ended: the body of the answer, or what went wrong.
template <>
struct SendResult<void> {
    static SendResult Succeeded(std::string body) { return {.RawResponse = std::move(body), .IsSucceeded = true}; }
    static SendResult Failed(std::string error) { return {.Error = std::move(error)}; }

    std::string ToString() const { return IsSucceeded ? RawResponse : Error; }

    std::string RawResponse;
    std::string Error;
    bool IsSucceeded = false;
};

/// The same with the body read as T: a described record, or a Ref to a described object.
template <class T>
struct SendResult : SendResult<> {
    static SendResult Succeeded(T response, std::string body) {
        return {SendResult<>::Succeeded(std::move(body)), std::move(response)};
    }
    static SendResult Failed(std::string error) { return {SendResult<>::Failed(std::move(error))}; }

    static SendResult FromJson(const SendResult<>& result) {
        return result.IsSucceeded ? FromJson(result.RawResponse) : Failed(result.Error);
    }
    static SendResult FromJson(const std::string& text) {
        try {
            const Json json = Json::Parse(text);
            if (json.IsNull())
                throw JsonError("The answer holds no record");
            return Succeeded(Engine::FromJson<T>(json), text);
        } catch (const std::exception& error) {
            Log::Warning(std::string("[RequestManager] Response deserialization error: ") + error.what());
            return Failed(error.what());
        }
    }

    /// Left at its default when the request failed.
    T Response{};
};

} // namespace TansyBrook
