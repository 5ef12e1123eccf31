/*
 * Builds the analytics events for the fail screen, balance changes and the rocket hint. The
 * constructors turn their arguments into named parameters for AnalyticsEventBase, converting
 * enums, flags and attempt counts on the way. GetAbuseSystemReason is static and needs no event:
 * it makes a text that a caller can pass to DynamicBalanceChangeEvent as the reason for a refusal.
 */
#include "analytics/events/painting_events.h"

#include "runtime/text/text.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

namespace {

// Appends the cost for the gold skip alone, so 50 gold gives "fail_screen_skip_hm_m50". For the
// other statuses the cost is ignored.
std::string StatusText(FailScreenStatus status, int goldCost) {
    return EnumName(status) + (status == FailScreenStatus::fail_screen_skip_hm_m ? std::to_string(goldCost) : "");
}

} // namespace

DESCRIBE_ENUM(FailScreenStatus, fail_screen_view, fail_screen_close, fail_screen_skip_hm_free, fail_screen_skip_hm_ad,
              fail_screen_skip_hm_m);

// The attempt is sent counted from 1: an attemptsCount of 0 goes out as 1, while failsCount is
// passed as it is.
FailScreenActionEvent::FailScreenActionEvent(FailScreenStatus status, int failsCount, int attemptsCount, int goldCost)
    : AnalyticsEventBase("FailScreenAction",
                         {Optional("status", StatusText(status, goldCost)), Optional("failscreen_counter", failsCount),
                          Optional("attempt", attemptsCount + 1)},
                         BaseParameters::First) {}

std::string DynamicBalanceChangeEvent::GetAbuseSystemReason(ReasonFlags flags) {
    std::vector<std::string> reasons;
    // The order of this list fixes the order in the text: ConfigRecalculated with BrushUsed gives
    // "recalculated_brush-used". std::pair deduces const char* for each literal, so texts of
    // different lengths still share one element type.
    for (const auto& [isSet, reason] :
         {std::pair(flags.ConfigOverriden, "overriden-config"), std::pair(flags.ConfigRecalculated, "recalculated"),
          std::pair(flags.IsNonActiveUser, "non-active-user"), std::pair(flags.BrushUsed, "brush-used")}) {
        if (isSet)
            reasons.emplace_back(reason);
    }
    return Join(reasons, "_");
}

// Several neighbouring parameters have the same type, so the compiler won't notice two swapped
// arguments. Only attemptCount is raised by one; changeCounterAttempt is sent unchanged.
DynamicBalanceChangeEvent::DynamicBalanceChangeEvent(
    int changeCounter, const std::string& previousBalanceName, const std::string& currentBalanceName,
    const std::string& configChangeCondition, int abuseTriggeredCounter, float timeTillChange, int changeCounterAttempt,
    const std::string& changeCounterAttemptStatus, const std::string& abuseSystemActivationReason, int attemptCount)
    : AnalyticsEventBase("DynamicBalanceChange", {Optional("change_counter", changeCounter),
                                                  Optional("previous_balance_name", previousBalanceName),
                                                  Optional("current_balance_name", currentBalanceName),
                                                  Optional("config_change_condition", configChangeCondition),
                                                  Optional("abuse_system_triggered", abuseTriggeredCounter),
                                                  Optional("time_till_change", timeTillChange),
                                                  Optional("change_counter_attempt", changeCounterAttempt),
                                                  Optional("change_counter_attempt_status", changeCounterAttemptStatus),
                                                  Optional("refuse_config_change_reason", abuseSystemActivationReason),
                                                  Optional("attempt", attemptCount + 1)}) {}

UIRocketTutorEvent::UIRocketTutorEvent(bool isAvailable)
    : AnalyticsEventBase("UIRocketTutor", {Optional("status", isAvailable ? "active" : "inactive")}) {}

} // namespace TansyBrook
