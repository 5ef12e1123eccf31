/*
 * Builds the BankOpen analytics event from the result, the location paired with the text
 * "unknown", and the product paired with "none".
 */
#include "monetisation/bank/bank_events.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(BankOpenResult, None, PaymentFailed, PaymentSuccessful);

BankOpenEvent::BankOpenEvent(BankOpenResult result, const std::string& location, const std::string& productId)
    : AnalyticsEventBase(
          "BankOpen",
          {{"result", result}, {"location", location, "unknown"}, Optional("product_id", productId, "none")}) {}

} // namespace TansyBrook
