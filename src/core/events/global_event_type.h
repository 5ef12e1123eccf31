#pragma once

#include <string_view>

/// The keys of the global events. One that carries a value says so.
namespace TansyBrook::GlobalEventType {

constexpr std::string_view ApplicationStarted = "app_started";
constexpr std::string_view LaunchScreenWaitForStart = "launch-screen_wait-for-start";
constexpr std::string_view LaunchScreenStartPressed = "launch-screen_start-pressed";
constexpr std::string_view MetaStarted = "meta_started";
constexpr std::string_view MetaEnded = "meta_ended";
constexpr std::string_view CoreStarted = "core_started";
constexpr std::string_view CoreEnded = "core_ended";
/// A number: the painted share of the picture.
constexpr std::string_view CoreProgressChanged = "core_progress_changed";
constexpr std::string_view DrawingFinished = "drawing_finished";
constexpr std::string_view QuestStarted = "quest_started";
constexpr std::string_view QuestEnded = "quest_ended";
constexpr std::string_view ItemBought = "item_bought";
/// A number: the hour in the story's world.
constexpr std::string_view InGameTimeChanged = "in-game-time_changed";
/// A text: the scene's id.
constexpr std::string_view SceneLoaded = "scene_loaded";
/// A text: the day's id.
constexpr std::string_view QuestDayChanged = "quest-day_changed";
/// A text: the adventure's id.
constexpr std::string_view AdventureStarted = "adventure_started";
/// A text: the adventure's id.
constexpr std::string_view AdventureEnded = "adventure_ended";

} // namespace TansyBrook::GlobalEventType
