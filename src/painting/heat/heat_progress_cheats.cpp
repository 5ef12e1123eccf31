/*
 * Fills the debug menu with lines that show the heat meter's data, flip its two switches or set
 * the player's difficulty. Most lines read the shared cheat data, which DynamicBalance writes; the
 * difficulty lines work on the mechanic's saved data, which Setup looks up and may not find. A
 * line's text comes from Name, so an Execute that changes something refreshes the menu, while the
 * two running times start a loop that does so every second.
 */
#include "painting/heat/heat_progress_cheats.h"

#include <fmt/format.h>

#include "core/cheats/cheat_menu.h"
#include "core/logging/log.h"
#include "defs/painting/core_mechanic_def.h"
#include "model/painting/heat_progress_data.h"
#include "painting/heat/heat_progress_cheat_data.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

namespace {

constexpr double RefreshSeconds = 1;
constexpr int DifficultyConfigs = 5;

const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

/// Reads the open menu's lines anew every second, and ends at the first look that finds the menu closed.
Task<> RefreshWhileOpen(bool afterAFrame) {
    if (afterAFrame)
        co_await NextFrame();
    while (true) {
        // The wait comes before the look, which gives the menu a second to be open. A menu closed
        // and reopened between two looks keeps the loop going.
        co_await DelayRealtime(RefreshSeconds);
        if (!CheatMenu::IsOpen())
            co_return;
        CheatMenu::Refresh();
    }
}

std::string ConfigIdAt(const Ref<HeatProgressMechanicData>& heat, int index) {
    // A missing mechanic, an index outside the list and an empty entry all give an empty id.
    if (!heat || index < 0 || index >= static_cast<int>(heat->Def->Configs.size()))
        return {};
    const Ref<CoreMechanicConfigDef>& config = heat->Def->Configs[index];
    return config ? config->Id : std::string();
}

} // namespace

void AddHeatProgressCheats(CheatList& list) {
    using enum CheatSlot;
    list.Add<HeatProgressAntiAbuseSystemCheat>(HeatProgressData);
    list.Add<HeatProgressSingleConfigChangeSystemCheat>(HeatProgressData);
    list.Add<HeatProgressLockedBrushCheat>(HeatProgressData);
    list.Add<LastUserInputTimeDataCheat>(HeatProgressData);
    list.Add<LevelPaintTimeDataCheat>(HeatProgressData);
    list.Add<HeatProgressHeatMeterLevelDataCheat>(HeatProgressData);
    list.Add<HeatProgressPercentDataCheat>(HeatProgressData);
    list.Add<HeatProgressLevelTransitionDataCheat>(HeatProgressData);
    list.Add<HeatProgressCurrentConfigDataCheat>(HeatProgressData);
    list.Add<HeatProgressPreviousDifficultyDataCheat>(HeatProgressData);
    list.Add<HeatProgressNextDifficultyDataCheat>(HeatProgressData);
    list.Add<HeatProgressDifficultyIndexCheat>(HeatProgressData);
    // The number of lines is fixed: with 3 configs, those for indexes 3 and 4 are still added, but
    // find an empty id.
    for (int index = 0; index < DifficultyConfigs; ++index)
        list.Add<HeatProgressDifficultySetCheat>(HeatProgressDifficulty, index);
}

std::string HeatProgressAntiAbuseSystemCheat::Name() const {
    return fmt::format("Anti Abuse active: {}", TrueOrFalse(Data().EnableAntiAbuseSystem));
}

void HeatProgressAntiAbuseSystemCheat::Execute() {
    // Read by DynamicBalance when a picture fails, so a flip during painting counts for that
    // picture.
    Data().EnableAntiAbuseSystem = !Data().EnableAntiAbuseSystem;
    CheatMenu::Refresh();
}

std::string HeatProgressSingleConfigChangeSystemCheat::Name() const {
    return fmt::format("Single config active: {}", TrueOrFalse(Data().EnableSingleChangeConfigSystem));
}

void HeatProgressSingleConfigChangeSystemCheat::Execute() {
    // DynamicBalance copies this switch as it decides, so turning it off afterwards does not at
    // once lift a block already set.
    Data().EnableSingleChangeConfigSystem = !Data().EnableSingleChangeConfigSystem;
    CheatMenu::Refresh();
}

std::string HeatProgressLockedBrushCheat::Name() const {
    return fmt::format("Locked by Brush: {}", TrueOrFalse(Data().LockedByBrush));
}

void LastUserInputTimeDataCheat::Setup() {
    // The task is not kept; it ends by itself once the menu is closed.
    RefreshWhileOpen(true);
}

std::string LastUserInputTimeDataCheat::Name() const {
    return fmt::format("Since last input [sec]: {}", Data().LastUserInput);
}

void LevelPaintTimeDataCheat::Setup() {
    RefreshWhileOpen(false);
}

std::string LevelPaintTimeDataCheat::Name() const {
    return fmt::format("Paint Time: {}", Data().LevelPaintTime);
}

std::string HeatProgressHeatMeterLevelDataCheat::Name() const {
    // Written when a picture ends, so it needs no refresh loop. After a failure it can be the
    // projected heat, not the heat reached.
    return fmt::format("HeatMeter Level: {}", Data().HeatMeterLevel);
}

std::string HeatProgressPercentDataCheat::Name() const {
    return fmt::format("HeatMeter Level [%]: {}%", Data().HeatMeterLevelPercent);
}

std::string HeatProgressLevelTransitionDataCheat::Name() const {
    return fmt::format("Level Transition: {}", Data().LevelTransition);
}

std::string HeatProgressCurrentConfigDataCheat::Name() const {
    return "Current Config: " + Data().CurrentConfig + " " + (Data().ConfigOverriden ? "[OR]" : "");
}

std::string HeatProgressPreviousDifficultyDataCheat::Name() const {
    return "Previous Difficulty: " + Data().PreviousDifficulty;
}

std::string HeatProgressNextDifficultyDataCheat::Name() const {
    return "Next Difficulty: " + Data().NextDifficulty;
}

void HeatProgressDifficultyIndexCheat::Setup() {
    _heat = _mechanics->Find<HeatProgressMechanicData>();
}

std::string HeatProgressDifficultyIndexCheat::Name() const {
    // The player's saved difficulty, which differs from the config in play when the picture or its
    // size overrides it.
    return "Current config: " + (_heat ? ConfigIdAt(_heat, _heat->DifficultyIndex) : std::string());
}

bool HeatProgressDifficultyIndexCheat::IsLocked() const {
    return !_heat;
}

void HeatProgressDifficultySetCheat::Setup() {
    _heat = _mechanics->Find<HeatProgressMechanicData>();
    _configId = ConfigIdAt(_heat, _difficultyIndex);
}

void HeatProgressDifficultySetCheat::Execute() {
    if (IsLocked()) {
        Log::Warning(
            fmt::format("[Cheats] There is no heat meter config at index {}: the difficulty stays", _difficultyIndex));
        return;
    }
    // Index and id are written together: DynamicBalance falls back on the id when the index is out
    // of range, and starts over at index 0 when the id is empty. The new index counts from the
    // next SelectConfig.
    _heat->DifficultyIndex = _difficultyIndex;
    _heat->DifficultyId = _configId;
    _heat->ConditionId.clear();
    CheatMenu::Refresh();
}

} // namespace TansyBrook
