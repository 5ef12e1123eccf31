#pragma once

#include <string>
#include <string_view>

#include "services/web/request_manager.h"

namespace TansyBrook::Fuzz {

/// Gives one answer to every request, at once, however it is sent.
class CannedServer final : public RequestManager {
public:
    explicit CannedServer(std::string_view body) : RequestManager(""), _body(body) {}

    Task<SendResult<>> SendAsync(RequestType, Ref<IRequest>, CancellationToken) override {
        co_return SendResult<>::Succeeded(_body);
    }
    Task<SendResult<>> SendRepeatedlyAsync(RequestType, Ref<IRequest>, int, int, CancellationToken) override {
        co_return SendResult<>::Succeeded(_body);
    }

private:
    std::string _body;
};

} // namespace TansyBrook::Fuzz
