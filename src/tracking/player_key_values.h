#pragma once

/// What the level tracker keeps in PlayerAnalyticsData, and every event carries under the same name.
namespace TansyBrook::PlayerKeyValues {

inline constexpr char IsMeta[] = "is_meta";
inline constexpr char CurrentLevelName[] = "current_level_name";
inline constexpr char CurrentLevelSize[] = "current_level_size";
inline constexpr char CurrentLevelIsSaved[] = "current_level_is_saved";
inline constexpr char CurrentLevelSavedTimes[] = "current_level_saved_times";
inline constexpr char CurrentLevelRarity[] = "current_level_rarity";
inline constexpr char LastLevelName[] = "last_level_name";
inline constexpr char LevelsCompleted[] = "levels_completed";
inline constexpr char BalanceSavedPictures[] = "balance_saved_pictures";

/// The value of a key about a picture when there is none.
inline constexpr char NoPicture[] = "no_picture";

} // namespace TansyBrook::PlayerKeyValues
