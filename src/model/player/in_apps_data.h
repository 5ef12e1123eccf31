#pragma once

#include <optional>
#include <string>
#include <vector>

#include "binding/context.h"

namespace TansyBrook {

struct ProductDef;

/// One store purchase. The identifiers are the store's, and the time is UTC Unix seconds of the game clock.
struct PurchaseInfo {
    std::string ProductId;
    int Time = 0;
    std::string TransactionId;
};

struct InAppsSave {
    std::optional<std::vector<PurchaseInfo>> Purchases;
};

/// The store purchases that the player has made, oldest first.
class InAppsData : public Context {
public:
    bool IsProductPurchased(const ProductDef& product) const;

    InAppsSave Save() const { return {Purchases}; }
    void Restore(const InAppsSave& save) { Purchases = save.Purchases.value_or(Purchases); }

    std::vector<PurchaseInfo> Purchases;
    /// When set, it is reported in place of the real recent spending; not saved.
    std::optional<int> OverriddenCheck;
};

} // namespace TansyBrook
