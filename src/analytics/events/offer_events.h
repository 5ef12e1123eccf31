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

/// A step of a story book's funnel. `slot` is the 1-based place of the picture `levelName` among the book's pictures (0
/// when it is not one of them), and -1 for a step that names no picture. A step outside the funnel, `Unknown`
/// included, fails as the parameters are built.
class StoryPicturesEvent : public AnalyticsEventBase {
public:
    enum class Step {
        Unknown,
        Activation_by_calendar,
        Activation_by_player,
        Click_buy_pack,
        Pack_purchased,
        Gift_pack_activated,
        Stories_tab_activated,
        Stories_button_click,
        Album_view,
        Slot_N_start,
        Slot_N_end,
    };
    /// How the player came by the chapters, sent by name.
    enum class Pack { unknown, trial, paid, free_bonus };

    StoryPicturesEvent(std::string storyId, Step step, Pack pack, int slot = -1, std::string levelName = {});

    /// The text sent for the step, such as "04_Pack_purchased" or "Slot_3_start".
    static std::string ConvertStep(Step step, int slot);

    EventParameters OwnParameters() const override;

private:
    std::string _storyId;
    Step _step;
    Pack _pack;
    int _slot;
    std::string _levelName;
};

} // namespace TansyBrook
