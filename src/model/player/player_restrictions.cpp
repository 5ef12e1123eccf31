/*
 * Conditions on the player's session, purchases and tutorials that definitions can ask for. Each
 * holds only its parameters and looks up the live service or data whenever it is checked, so the
 * answer follows the current state. The negative forms derive from the positive ones and share
 * their described fields.
 */
#include "core/service_locator.h"
#include "defs/restriction_def.h"
#include "model/player/in_apps_data.h"
#include "model/player/player_segmenter.h"
#include "model/player/session_stats.h"
#include "model/quests/tutorials_data.h"
#include "runtime/types/describe.h"

#include <algorithm>

namespace TansyBrook {

using ServiceLocatorHack::Resolve;

// Counts only levels completed since the game was started, as SessionStats is not saved. The
// default of 0 passes at once.
struct PaintedLevelsInSessionGreaterOrEqualsToRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return Resolve<SessionStats>()->CompletedLevelsCount >= Value; }

    int Value = 0;
};
DESCRIBE(PaintedLevelsInSessionGreaterOrEqualsToRestrictionDef, RestrictionDef) {
    FIELD(Value);
}

struct ProductPurchasedRestrictionDef : RestrictionDef {
    bool IsPasses() const override {
        // Compares the ProductId of each purchase with the one wanted; repeated purchases of one
        // product make no difference.
        return std::ranges::count(Resolve<InAppsData>()->Purchases, ProductId, &PurchaseInfo::ProductId) > 0;
    }

    std::string ProductId;
};
DESCRIBE(ProductPurchasedRestrictionDef, RestrictionDef) {
    FIELD(ProductId);
}

struct ProductNotPurchasedRestrictionDef : ProductPurchasedRestrictionDef {
    // The qualified call is needed: a plain IsPasses() would dispatch back here and never end.
    bool IsPasses() const override { return !ProductPurchasedRestrictionDef::IsPasses(); }
};
DESCRIBE(ProductNotPurchasedRestrictionDef, ProductPurchasedRestrictionDef) {}

struct HasPurchasesRestrictionDef : RestrictionDef {
    // The signed size keeps the comparison with an int right even for a negative Amount, which
    // passes like 0 does.
    bool IsPasses() const override { return std::ssize(Resolve<InAppsData>()->Purchases) >= Amount; }

    int Amount = 0;
};
DESCRIBE(HasPurchasesRestrictionDef, RestrictionDef) {
    FIELD(Amount);
}

struct IsPlayerAPayerRestrictionDef : RestrictionDef {
    // Inverted flips the answer: a payer passes when it is false, a player without purchases when
    // it is true.
    bool IsPasses() const override { return Resolve<IPlayerSegmenter>()->IsPlayerAPayer() != Inverted; }

    bool Inverted = false;
};
DESCRIBE(IsPlayerAPayerRestrictionDef, RestrictionDef) {
    FIELD(Inverted);
}

struct TutorialCompletedRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return Resolve<TutorialsData>()->IsCompleted(TutorialId); }

    std::string TutorialId;
};
DESCRIBE(TutorialCompletedRestrictionDef, RestrictionDef) {
    FIELD(TutorialId);
}

struct TutorialNotCompletedRestrictionDef : TutorialCompletedRestrictionDef {
    bool IsPasses() const override { return !TutorialCompletedRestrictionDef::IsPasses(); }
};
DESCRIBE(TutorialNotCompletedRestrictionDef, TutorialCompletedRestrictionDef) {}

} // namespace TansyBrook
