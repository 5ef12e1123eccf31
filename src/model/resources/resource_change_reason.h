/*
 * Gives the reasons for a resource change in two forms: an enumeration for definitions to choose
 * from, and text constants for code that names a reason directly. Neither list covers the other.
 * Where a reason stands in both, its constant is spelled like its enumerator, so both routes give
 * the same text.
 */
#pragma once

namespace TansyBrook {

/// Why a resource changed, for definitions and fields that choose a reason. An operation carries its `EnumName`.
enum class ResourceChangeReason {
    // The first enumerator has the value 0, so a value-initialised reason is Unknown. The others
    // are numbered by their place, and one put in the middle shifts the numbers of those after it.
    // Renaming an enumerator changes the text that operations carry.
    Unknown,
    Cheat,
    Initialization,
    ApplyingPatch,
    ItemInstalled,
    ItemPurchased,
    EnergyGenerator,
    InfiniteEnergy,
    OpenChest,
    Tutorial,
    BoosterPurchased,
    PackPurchased,
    UnlockLevelSetLevel,
    LevelCompleted,
    ExperienceLevelUp,
    BoosterUsed,
    SubscriptionStart,
    SubscriptionContinue,
    SubscriptionPeriodic,
    LevelSharing,
    LocationUnlocked,
    AdShown,
    Announce,
    DailyBonus,
    InApp,
    MagicBox,
    MetaGame,
    QuestFinished,
    QuestDayFinished,
    StoryGift,
    Adventure,
    RemotePush,
    LootBox,
    Free,
    ActionCanceled,
    CollectionFinished,
    Roulette,
    SkinPurchased,
    LeaguesSeasonEnd,
    UsedByPlayer,
    Dynamite,
};

/// Texts for `AdditionalOperationInfo::Reason`. Analytics reports are keyed by them, so they never change.
namespace ResourceChangeReasons {

// Each constant holds its own identifier as text. A new one that also has an enumerator must match
// its spelling, or one reason would be reported under two keys.
inline constexpr char Unknown[] = "Unknown";
inline constexpr char Adventure[] = "Adventure";
inline constexpr char Dynamite[] = "Dynamite";
inline constexpr char Cheat[] = "Cheat";
inline constexpr char Initialization[] = "Initialization";
inline constexpr char Free[] = "Free";
inline constexpr char LootBox[] = "LootBox";
// This one and MallLootBox have no enumerator, so a field of the enumeration type can only choose
// the plain LootBox.
inline constexpr char DBLootBox[] = "DBLootBox";
inline constexpr char MallLootBox[] = "MallLootBox";
inline constexpr char PackPurchased[] = "PackPurchased";
inline constexpr char PackPurchasedAdView[] = "PackPurchasedAdView";
inline constexpr char BoosterPurchased[] = "BoosterPurchased";
inline constexpr char InApp[] = "InApp";
inline constexpr char ItemInstalled[] = "ItemInstalled";
inline constexpr char ItemPurchased[] = "ItemPurchased";
inline constexpr char Tutorial[] = "Tutorial";
inline constexpr char MetaGame[] = "MetaGame";
inline constexpr char QuestFinished[] = "QuestFinished";
inline constexpr char StoryGift[] = "StoryGift";
inline constexpr char LevelCompleted[] = "LevelCompleted";
inline constexpr char AdShown[] = "AdShown";
// From here to ContinuePicture the reasons exist only as text and can't be chosen through the
// enumeration.
inline constexpr char FromGold[] = "FromGold";
inline constexpr char GameplayEnergyPurchased[] = "GameplayEnergyPurchased";
inline constexpr char FreeDailyBonus[] = "FreeDailyBonus";
inline constexpr char FreeDBLuckyPaintings[] = "FreeDBLuckyPaintings";
inline constexpr char AdsDBLuckyPaintings[] = "AdsDBLuckyPaintings";
inline constexpr char MallLuckyPaintings[] = "MallLuckyPaintings";
inline constexpr char AdsMallLuckyPaintings[] = "AdsMallLuckyPaintings";
inline constexpr char FreeMallSmallLootBox[] = "FreeMallSmallLootBox";
inline constexpr char AdsMallSmallLootBox[] = "AdsMallSmallLootBox";
inline constexpr char Cashback[] = "Cashback";
inline constexpr char ChangePicture[] = "ChangePicture";
inline constexpr char GameRetry[] = "GameRetry";
inline constexpr char LevelsRouletteStart[] = "LevelsRouletteStart";
inline constexpr char ContinuePicture[] = "ContinuePicture";
inline constexpr char SubscriptionStart[] = "SubscriptionStart";
inline constexpr char SubscriptionContinue[] = "SubscriptionContinue";
inline constexpr char SubscriptionPeriodic[] = "SubscriptionPeriodic";

} // namespace ResourceChangeReasons

} // namespace TansyBrook
