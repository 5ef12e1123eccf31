#pragma once

#include <set>

#include "core/queues/async_initialization_task.h"
#include "runtime/types/inject.h"
#include "services/notifications/notification_scheduler.h"
#include "ui/recycled/roulette_state.h"

namespace TansyBrook {

class GameDef;
class GameplayEnergyData;
class GameplayEnergyGeneratorController;
class ILocalizationService;
class ILevelsCollectionController;
class ISubscriptionController;
class ITimeProvider;
class LevelData;
class LevelsCollectionData;
class LevelsData;
class ResourcesData;

/// Chooses the picture that the roulette offers, and the strip that it scrolls through (docs/gameplay_energy.md).
class GameplayEnergyController final : public IRouletteState {
public:
    static constexpr int StripLength = 29;

    /// Makes the strip, then reads the progress of its pictures, one a frame.
    Task<> Init();
    /// The strip with the offer in its middle, which is chosen now if there is none. The rest is drawn once a run.
    /// Empty when there is nothing to offer.
    const std::vector<Ref<LevelData>>& GetLevelsToShow();
    void ResetCurrentLevel();
    /// Offers this picture, whatever the odds. Throws for an unknown id.
    void ForceNextLevel(const std::string& levelId);

    bool IsRouletteShown() const override;
    void SetRouletteShown(bool isShown) override;
    /// By the amount alone, even while energy is infinite.
    bool HasEnoughEnergyToRoll() const;

private:
    std::vector<Ref<LevelData>> Candidates() const;
    /// None without candidates.
    Ref<LevelData> Choose();
    int WeightOf(const std::string& rarity) const;
    bool IsPremiumBarred() const;
    Ref<LevelData> Mutated(const Ref<LevelData>& level);

    Inject<GameDef> _gameDef;
    Inject<GameplayEnergyData> _data;
    Inject<ILevelsCollectionController> _collections;
    Inject<LevelsCollectionData> _collectionsData;
    Inject<LevelsData> _levels;
    Inject<ResourcesData> _resources;
    Inject<ITimeProvider> _time;
    Inject<ISubscriptionController> _subscription;
    std::vector<Ref<LevelData>> _strip;
    std::set<std::string> _mutatedIds;
};

/// The loading step that sets the controller off. It does not wait for the strip.
class InitLevelsTextures final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<GameplayEnergyController> _controller;
};

/// Tells when gameplay energy will be full again; nothing while it is full or infinite.
class GameplayEnergyNotificationTask final : public NotificationProviderTask {
public:
    std::string NotificationIdPrefsKey() const override { return "Notification/GameplayEnergy"; }
    void CollectNotificationData(std::vector<NotificationData>& list) override;

private:
    Inject<ResourcesData> _resources;
    Inject<GameplayEnergyGeneratorController> _generator;
    Inject<ILocalizationService> _localization;
};

void InstallGameplayEnergy(Container& container);

} // namespace TansyBrook
