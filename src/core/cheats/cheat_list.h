#pragma once

#include <exception>
#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "runtime/types/container.h"

namespace TansyBrook {

/// The fixed places of the testers' menu, from the top. Each feature adds its commands under its own slots; the menu
/// lists the slots in this order, and within a slot keeps the order of adding. A slot belongs to one feature, so that
/// the order never hangs on which registration runs first; a new slot goes where its commands are to show.
enum class CheatSlot {
    SkipTutorial,
    FinishImage,
    AddResources,
    ClearSaves,
    AddEnergy,
    ForceRouletteResult,
    SpendEnergy,
    DailyBonus,
    Story,
    RateUs,
    SetDestroyed,
    FinishAllQuests,
    MapPins,
    ZoomOut,
    SetItems,
    ForcedCoreMechanics,
    CoreMechanicConfig,
    SmallLootbox,
    PaintingCircle,
    ClearNoAdsEvent,
    AddGoldToPiggyBank,
    SetGoldInPiggyBank,
    PiggyBankAndHappyHours,
    ClearHappyHours,
    HappyHoursRemainingTime,
    Cashback,
    CashbackRemainingTime,
    CashbackCoupons,
    ResetCollections,
    FinishAllImages,
    CompleteLevelsAmount,
    CompleteLevels,
    AddLevelsCollection,
    StartLevel,
    HideUI,
    ShowChangelog,
    ShowWardrobe,
    ShowDailyBonuses,
    ShowRateUs,
    ShowOffers,
    ShowAdWatched,
    ShowStarsInfo,
    GiftReward,
    InputName,
    MessageWindow,
    BannerPosition,
    PlayAds,
    AdAvailability,
    AdventureFog,
    DeveloperSwitches,
    SwitchLanguage,
    EnableForMarketing,
    CacheInfo,
    ClearCache,
    ResetResources,
    ResetEvents,
    WheelOfFortuneTutorial,
    UnloadAndIdfa,
    LoadScene,
    TouchesData,
    BundlesData,
    CountryCode,
    SwitchCountryTier,
    ResetCountryTier,
    ForceHang,
    ForceCrash,
    PushIdentity,
    ShiftTime,
    ResetTimeShift,
    TimeSpeed,
    LeaguesData,
    LeaguesConfig,
    LeaguesDefaultConfig,
    FinishLeague,
    LeaguesServer,
    LeaguesTutorial,
    FakeLeaguePlayers,
    SubscriptionTutorial,
    SubscriptionCollection,
    SubscriptionWindow,
    HighlightingKeyword,
    VSync,
    LongTapDuration,
    AsyncImageLoading,
    AbGroups,
    ShaderKeywords,
    AskNotifications,
    ScheduleNotification,
    Schedule,
    LoadAdventure,
    AdventureResets,
    FinishAdventure,
    GameState,
    LoadState,
    AddHeroItem,
    RemoveHeroItems,
    Haptics,
    HapticsMachineGun,
    HapticsFrequency,
    HeatProgressData,
    HeatProgressDifficulty,
    AdsContinue,
    AddNotification,
    AddGameplayEnergy,
    SpendGameplayEnergy,
    InfiniteGameplayEnergy,
    CurrentLevel,
};

/// What a feature's registration adds the menu's commands to. Each is made at once, through the container, with the
/// entry's arguments handed to its constructor, so one class serves several entries; a command that cannot be made is
/// logged as a warning and left out, so that building the menu never fails.
class CheatList {
public:
    explicit CheatList(Ref<Container> container) : _container(std::move(container)) {}

    const Ref<Container>& Maker() const { return _container; }

    template <class T, class... Args>
    void Add(CheatSlot slot, Args... args) {
        try {
            Append(slot, _container->Create<T>(std::move(args)...));
        } catch (const std::exception& error) {
            Refuse(error);
        }
    }

    /// The commands in menu order: by slot, then in the order they were added.
    std::vector<Ref<ICheat>> InMenuOrder() const;

private:
    struct Entry {
        CheatSlot Slot;
        Ref<ICheat> Cheat;
    };

    void Append(CheatSlot slot, Ref<ICheat> cheat) { _entries.push_back({slot, std::move(cheat)}); }
    static void Refuse(const std::exception& error);

    Ref<Container> _container;
    std::vector<Entry> _entries;
};

/// A feature's part of the menu: it adds the feature's commands under their slots.
using CheatRegistration = void (*)(CheatList& list);

} // namespace TansyBrook
