#pragma once

#include "analytics/analytics_event.h"

namespace TansyBrook {

enum class BankOpenResult { None, PaymentFailed, PaymentSuccessful };

/// One opening of the bank, sent when it closes: how its last purchase went, where it was opened and what was tried.
struct BankOpenEvent : AnalyticsEventBase {
    BankOpenEvent(BankOpenResult result, const std::string& location, const std::string& productId);
};

} // namespace TansyBrook
