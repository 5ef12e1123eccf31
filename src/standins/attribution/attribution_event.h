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

/// What one ad earned. The source is the mediation SDK that served it.
struct AttributionAdRevenue {
    std::string Source;
    double Revenue = 0;
    std::string Currency;
    std::string Network;
    std::string Unit;
    std::string Placement;
    std::vector<std::pair<std::string, std::string>> CallbackParameters;
};

} // namespace TansyBrook
