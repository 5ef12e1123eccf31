#pragma once

#include "analytics/analytics_event.h"

namespace TansyBrook {

enum class OfferOpenType { Auto, Manual };
enum class OfferResult { None, Successful, Failed, FromAd, FromGold };

/// The start or the end of a timed promotion, named by `actionName`, which must not be empty.
struct ActionEvent : AnalyticsEventBase {
    enum class StatusType { StartAction, EndAction };

    ActionEvent(const std::string& actionName, StatusType status);
};

/// A timed event started (`status` true) or ended. The product is that of an offer, and empty for other events.
struct OfferActiveEvent : AnalyticsEventBase {
    OfferActiveEvent(const std::string& offerId, bool status, const std::string& productId = {});
};

/// One opening of an offer's window. The window makes it when it opens, notes what happens, and sends it when it goes.
class OfferViewEvent : public AnalyticsEventBase {
public:
    OfferViewEvent(std::string offerId, OfferOpenType openType, std::string context, std::string productId = {},
                   bool isDurationExpired = false, int viewCounter = 0);

    void SetSuccessful(std::string productId);
    void SetFailed(std::string productId);
    void SetSuccessfulFromAd() { _result = OfferResult::FromAd; }
    void SetSuccessfulFromGold() { _result = OfferResult::FromGold; }
    void SetViewCounter(int count) { _viewCounter = count; }
    void SetProductId(std::string productId) { _productId = std::move(productId); }

    EventParameters OwnParameters() const override;

private:
    std::string _offerId;
    OfferOpenType _openType;
    std::string _context;
    std::string _productId;
    bool _isDurationExpired;
    int _viewCounter;
    double _creationTime;
    OfferResult _result = OfferResult::None;
};

} // namespace TansyBrook
