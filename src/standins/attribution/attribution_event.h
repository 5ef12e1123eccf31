#pragma once

#include <string>
#include <utility>
#include <vector>

namespace TansyBrook {

/// What the attribution SDK tracks. The token is the account's name for the kind of event.
struct AttributionEvent {
    std::string Token;
    std::vector<std::pair<std::string, std::string>> CallbackParameters;
};

} // namespace TansyBrook
