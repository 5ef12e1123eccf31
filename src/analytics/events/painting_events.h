#pragma once

#include "analytics/analytics_event.h"

namespace TansyBrook {

/// The members are sent by name. The last three are ways to go on: free, for an ad and for gold.
enum class FailScreenStatus {
    fail_screen_view,
    fail_screen_close,
    fail_screen_skip_hm_free,
    fail_screen_skip_hm_ad,
    fail_screen_skip_hm_m
};

/// The retry window opened, or the player made their choice in it.
struct FailScreenActionEvent : AnalyticsEventBase {
    FailScreenActionEvent(FailScreenStatus status, int failsCount, int attemptsCount, int goldCost = 0);
};

/// The heat meter weighed a change of difficulty, and made it or refused it.
struct DynamicBalanceChangeEvent : AnalyticsEventBase {
    struct ReasonFlags {
        bool ConfigOverriden = false;
        bool ConfigRecalculated = false;
        bool IsNonActiveUser = false;
        bool BrushUsed = false;
    };

    static constexpr char AbuseSystemActivated[] = "abuse_system_activated";
    static constexpr char AbuseSystemDeactivated[] = "abuse_system_deactivated";
    static constexpr char MaxDifficultyReached[] = "max-difficulty-reached";
    static constexpr char MinDifficultyReached[] = "min-difficulty-reached";
    static constexpr char NotEnoughLevelsInARow[] = "not-enough-levels-in-a-row";
    static constexpr char ZeroDifficultyIncrement[] = "zero-difficulty-increment";

    /// The reasons for a refusal that are set, joined by "_".
    static std::string GetAbuseSystemReason(ReasonFlags flags);

    DynamicBalanceChangeEvent(int changeCounter, const std::string& previousBalanceName,
                              const std::string& currentBalanceName, const std::string& configChangeCondition,
                              int abuseTriggeredCounter, float timeTillChange, int changeCounterAttempt,
                              const std::string& changeCounterAttemptStatus,
                              const std::string& abuseSystemActivationReason, int attemptCount);
};

/// Whether the hint about rockets is available in the picture that just opened.
struct UIRocketTutorEvent : AnalyticsEventBase {
    explicit UIRocketTutorEvent(bool isAvailable);
};

} // namespace TansyBrook
