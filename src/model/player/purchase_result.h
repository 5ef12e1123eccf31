#pragma once

namespace TansyBrook {

enum class FailReasonType { None, NoInternet, Other, Exception };

/// How a store purchase ended. The default value is no result, and counts as failed.
struct PurchaseResult {
    static PurchaseResult Succeeded() { return {true, true, FailReasonType::None}; }
    static PurchaseResult Failed(FailReasonType reason) { return {true, false, reason}; }
    bool IsFailed() const { return !IsSucceeded; }

    bool IsValid = false;
    bool IsSucceeded = false;
    FailReasonType FailReason = FailReasonType::None;
};

} // namespace TansyBrook
