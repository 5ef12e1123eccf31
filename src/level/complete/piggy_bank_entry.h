#pragma once

#include <string>

#include "runtime/tasks/task.h"

namespace TansyBrook {

enum class PiggyBankWindowResultType { Unknown, Cancelled, Purchased, PurchaseFailed };

/// How the piggy bank's window was left: the gold is that of a buy-out, and 0 otherwise.
struct PiggyBankWindowResult {
    PiggyBankWindowResultType Result = PiggyBankWindowResultType::Unknown;
    int GainedGoldAmount = 0;
};

/// The way from the complete screen into the piggy bank's window, which comes later; the piggy bank binds it.
class IPiggyBankWindows : public virtual Object {
public:
    /// Opens the window and ends when it has closed.
    virtual Task<PiggyBankWindowResult> ShowWindow(std::string origin) = 0;
};

} // namespace TansyBrook
