// The ids of the tutorials that other code asks about by name.
#pragma once

#include <string_view>

namespace TansyBrook::TutorialNames {

// These must equal the ids in the tutorial definitions letter for letter, so change both together.
// The constant's name is often shorter than its text, so search for the text when tracing an id.
inline constexpr std::string_view SB_Coloring = "ShortBeginning_ColoringTutorial";
inline constexpr std::string_view SB_Brush = "ShortBeginning_BoosterBrushTutorial";
inline constexpr std::string_view SB_Search = "ShortBeginning_BoosterSearchTutorial";
// In this group the name and the text are the same.
inline constexpr std::string_view Energy_1_Enter_Coloring = "Energy_1_Enter_Coloring";
inline constexpr std::string_view Energy_2_Bed_Decoring = "Energy_2_Bed_Decoring";
inline constexpr std::string_view Energy_3_Stove_Brush = "Energy_3_Stove_Brush";
inline constexpr std::string_view Energy_4_Floor_Search = "Energy_4_Floor_Search";
inline constexpr std::string_view Energy_5_Gift_Energy = "Energy_5_Gift_Energy";
// The prefix is shortened here, and sometimes a word is dropped too: Timer_4_Brush stands for an
// id that also has "Floor" in it. A std::string_view does not turn into a std::string by itself,
// so a function that takes a std::string needs an explicit conversion.
inline constexpr std::string_view Timer_1_Coloring = "TimerOnboarding_1_Coloring";
inline constexpr std::string_view Timer_2_Rocket = "TimerOnboarding_2_Rocket";
inline constexpr std::string_view Timer_3_Fireplace = "TimerOnboarding_3_Fireplace";
inline constexpr std::string_view Timer_4_Brush = "TimerOnboarding_4_Floor_Brush";
inline constexpr std::string_view Timer_5_Search = "TimerOnboarding_5_Walls_Search";
inline constexpr std::string_view Timer_6_HeatMeter = "TimerOnboarding_6_HeatMeter";
inline constexpr std::string_view Timer_7_Mistake = "TimerOnboarding_7_PaintMistake";
inline constexpr std::string_view Timer_8_Retry = "TimerOnboarding_8_GameRetry";

} // namespace TansyBrook::TutorialNames
