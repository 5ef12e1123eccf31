#include "analytics/events/offer_events.h"

#include <stdexcept>

#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {

DESCRIBE_ENUM(OfferOpenType, Auto, Manual);
DESCRIBE_ENUM(OfferResult, None, Successful, Failed, FromAd, FromGold);
DESCRIBE_ENUM(ActionEvent::StatusType, StartAction, EndAction);

namespace {

const std::string& Required(const std::string& actionName) {
    if (actionName.empty())
        throw std::invalid_argument("actionName");
    return actionName;
}

} // namespace

ActionEvent::ActionEvent(const std::string& actionName, StatusType status)
    : AnalyticsEventBase("Action", {{"action_name", Required(actionName)}, {"status", status}}) {}

OfferActiveEvent::OfferActiveEvent(const std::string& offerId, bool status, const std::string& productId)
    : AnalyticsEventBase(
          "OfferActive",
          {{"offer_id", offerId}, Optional("product_id", productId), {"status", status ? "on" : "off"}}) {}

OfferViewEvent::OfferViewEvent(std::string offerId, OfferOpenType openType, std::string context, std::string productId,
                               bool isDurationExpired, int viewCounter)
    : AnalyticsEventBase("OfferView", {}, BaseParameters::First),
      _offerId(std::move(offerId)),
      _openType(openType),
      _context(std::move(context)),
      _productId(std::move(productId)),
      _isDurationExpired(isDurationExpired),
      _viewCounter(viewCounter),
      _creationTime(Time::Now()) {}

void OfferViewEvent::SetSuccessful(std::string productId) {
    _result = OfferResult::Successful;
    SetProductId(std::move(productId));
}

void OfferViewEvent::SetFailed(std::string productId) {
    _result = OfferResult::Failed;
    SetProductId(std::move(productId));
}

EventParameters OfferViewEvent::OwnParameters() const {
    return {{"offer_id", _offerId},
            {"popup_counter", _viewCounter},
            {"purchase_placement", _context, "unknown"},
            {"result", _result},
            Optional("product_id", _productId),
            {"open_type", _openType},
            {"time_till_action", FloorToInt(Time::Now() - _creationTime)},
            Flag("is_duration_expired", _isDurationExpired)};
}

} // namespace TansyBrook
