#pragma once

#include <string>
#include <vector>

#include "runtime/types/inject.h"

namespace TansyBrook {

class IGameStateController;
class IInAppService;
class InAppsController;
class LevelsCollectionData;
class RewardDef;
struct InAppProduct;
struct LevelsSetOfferDef;

/// Makes the levels-set product give the pictures that the player picked. The picks are saved before the purchase
/// starts, so that a purchase the store delivers only at a later start still gives exactly them, and they are dropped
/// once the product has been delivered.
class LevelsSetOfferPurchases final : public virtual Object {
public:
    /// The reward of the product, for these pictures in this order.
    static std::vector<Ref<RewardDef>> MakeRewards(const std::vector<std::string>& levelsIds);

    /// Saves the picks and makes them the product's reward. Throws when the library offers no set.
    void Prepare(std::vector<std::string> levelsIds);
    /// At start-up, before the store can deliver anything: the saved picks become the product's reward again.
    void RestoreReward();
    const std::vector<std::string>& PendingLevelsIds() const;

    void Dispose() override;

private:
    void Setup() override;
    void OnProductPurchased(const InAppProduct& product, bool needToTrack);
    /// None when the library offers no set.
    Ref<LevelsSetOfferDef> OfferDef() const;

    Inject<LevelsCollectionData> _collections;
    Inject<InAppsController> _inApps;
    Inject<IInAppService> _service;
    Inject<IGameStateController> _gameState;
};

} // namespace TansyBrook
