/*
 * Builds the events of promotions, offers and story books. ActionEvent and OfferActiveEvent fix
 * their parameters at construction. OfferViewEvent and StoryPicturesEvent give the base class an
 * empty list, keep their data in fields and build the parameters in OwnParameters. An offer view
 * can therefore still change through its setters until its parameters are built, and a story event
 * with a bad step can be constructed but throws later.
 */
#include "analytics/events/offer_events.h"

#include <stdexcept>

#include <fmt/format.h>

#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"
#include "runtime/types/registry.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {

DESCRIBE_ENUM(OfferOpenType, Auto, Manual);
DESCRIBE_ENUM(OfferResult, None, Successful, Failed, FromAd, FromGold);
DESCRIBE_ENUM(ActionEvent::StatusType, StartAction, EndAction);
// These names become part of the text that ConvertStep returns, so renaming a member changes what
// is sent.
DESCRIBE_ENUM(StoryPicturesEvent::Step, Unknown, Activation_by_calendar, Activation_by_player, Click_buy_pack,
              Pack_purchased, Gift_pack_activated, Stories_tab_activated, Stories_button_click, Album_view,
              Slot_N_start, Slot_N_end);
DESCRIBE_ENUM(StoryPicturesEvent::Pack, unknown, trial, paid, free_bonus);

namespace {

// Returning the argument lets the check sit inside the initializer list, so an empty name throws
// before the base class is constructed. A name of spaces passes.
const std::string& Required(const std::string& actionName) {
    if (actionName.empty())
        throw std::invalid_argument("actionName");
    return actionName;
}

} // namespace

ActionEvent::ActionEvent(const std::string& actionName, StatusType status)
    : AnalyticsEventBase("Action", {{"action_name", Required(actionName)}, {"status", status}}) {}

// The status is turned into "on" or "off" here, since a plain flag would be sent as "True" or
// "False".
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

// The given product id replaces the one from the constructor, even when it is empty. The ad and
// gold setters leave the id alone. Whichever result is set last is the one sent, and None is sent
// if none was set.
void OfferViewEvent::SetSuccessful(std::string productId) {
    _result = OfferResult::Successful;
    SetProductId(std::move(productId));
}

void OfferViewEvent::SetFailed(std::string productId) {
    _result = OfferResult::Failed;
    SetProductId(std::move(productId));
}

EventParameters OfferViewEvent::OwnParameters() const {
    // The time is measured at this call, not when the result was set, so building the parameters
    // later gives a larger figure. It is rounded down: 12.9 becomes 12.
    return {{"offer_id", _offerId},
            {"popup_counter", _viewCounter},
            {"purchase_placement", _context, "unknown"},
            {"result", _result},
            Optional("product_id", _productId),
            {"open_type", _openType},
            {"time_till_action", FloorToInt(Time::Now() - _creationTime)},
            Flag("is_duration_expired", _isDurationExpired)};
}

StoryPicturesEvent::StoryPicturesEvent(std::string storyId, Step step, Pack pack, int slot, std::string levelName)
    : AnalyticsEventBase("StoryPictures", {}),
      _storyId(std::move(storyId)),
      _step(step),
      _pack(pack),
      _slot(slot),
      _levelName(std::move(levelName)) {}

std::string StoryPicturesEvent::ConvertStep(Step step, int slot) {
    const int value = static_cast<int>(step);
    // The range test relies on the order of the enumeration, with Activation_by_calendar as 1 and
    // Slot_N_end as 10. Unknown is 0 and throws. A new step has to be declared between these two
    // to be accepted.
    if (value < static_cast<int>(Step::Activation_by_calendar) || value > static_cast<int>(Step::Slot_N_end))
        throw std::logic_error(fmt::format("Unknown Step [{}]", EnumName(step)));
    // The two slot steps put the slot in place of the N and carry no number in front; other steps
    // ignore the slot.
    if (step == Step::Slot_N_start)
        return fmt::format("Slot_{}_start", slot);
    if (step == Step::Slot_N_end)
        return fmt::format("Slot_{}_end", slot);
    // The prefix is the member's position, padded to two digits: Album_view is 8 and gives
    // "08_Album_view". Inserting a step earlier in the enumeration would renumber those after it.
    return fmt::format("{:02}_{}", value, EnumName(step));
}

EventParameters StoryPicturesEvent::OwnParameters() const {
    return {{"story_id", _storyId},
            {"step_id", ConvertStep(_step, _slot)},
            {"pack_type", _pack},
            Optional("current_level_name", _levelName)};
}

} // namespace TansyBrook
