#pragma once

#include <functional>

#include "core/operation_info.h"
#include "model/loot_boxes/loot_boxes_data.h"

namespace TansyBrook {

class IAnalyticsService;
class IGameStateController;
class LevelData;
class LevelsCollectionData;
class RewardsController;

/// Gives what is in a box. Prices, timers and ad limits are the business of the commands (docs/loot_boxes.md).
class LootBoxesController final : public virtual Object {
public:
    /// Gives the drop, counts and reports it and saves; does nothing when no drop applies. `onGranted` runs before the
    /// save, so that what the opening used up is stored with what it gave. Returns the pictures that were added.
    std::vector<Ref<LevelData>> Open(const Ref<LootBoxData>& box, const AdditionalOperationInfo& info,
                                     const std::function<void()>& onGranted = {});
    /// Whether an opening for this reason has a drop, all of which can be given now.
    bool IsRewardAvailable(const Ref<LootBoxData>& box, std::string_view reason) const;
    /// None for an unknown id.
    Ref<LootBoxData> Find(std::string_view lootBoxId) const { return _data->Find(lootBoxId); }
    void Reset();

private:
    Inject<LootBoxesData> _data;
    Inject<RewardsController> _rewards;
    Inject<LevelsCollectionData> _collections;
    Inject<IAnalyticsService> _analytics;
    Inject<IGameStateController> _gameState;
    Inject<Container> _container;
};

void InstallLootBoxes(Container& container);

} // namespace TansyBrook
