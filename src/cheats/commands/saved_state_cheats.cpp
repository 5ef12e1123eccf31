#include "cheats/commands/saved_state_cheats.h"

#include <fmt/format.h>

#include "cheats/cheat_window.h"
#include "core/logging/log.h"
#include "engine/assets/assets.h"
#include "engine/assets/text_asset.h"
#include "engine/game.h"
#include "engine/host/stored_settings.h"
#include "persistence/game_state_controller.h"

namespace TansyBrook {

namespace {

bool IsProgressFile(const std::string& name) {
    return name.starts_with("image_") && name.ends_with(".txt");
}

/// Quits without another save, so that what the command left on disk is what the next start reads.
void QuitUnsaved(IGameStateController& gameState) {
    gameState.SetEnabled(false);
    Game::Current().RequestQuit();
}

} // namespace

void AddSavedStateCheats(CheatList& list) {
    list.Add<ClearSavesCheat>(CheatSlot::ClearSaves, false);
    list.Add<ClearSavesCheat>(CheatSlot::ClearSaves, true);
    for (const int day : {2, 3, 4, 5, 6, 7}) {
        list.Add<LoadStateCheat>(CheatSlot::LoadState, fmt::format("Day {}", day), fmt::format("States/Day{:02}", day));
    }
}

std::string ClearSavesCheat::Name() const {
    return _ignoreCloudSaveOnce ? "Clear Saves (Ignore cloud save once)" : "Clear Saves";
}

void ClearSavesCheat::Execute() {
    StoredSettings::Current().DeleteAll();
    // Written after the wipe, so that it is the one flag left for the next start's look at the save server.
    CheatWindow::SetIgnoreCloudStateOnce(_ignoreCloudSaveOnce);
    try {
        DeleteProgressFiles(Game::Current().DataFolder());
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    QuitUnsaved(*_gameState);
}

int ClearSavesCheat::DeleteProgressFiles(const std::filesystem::path& folder) {
    int deleted = 0;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || !IsProgressFile(name))
            continue;
        std::filesystem::remove(entry.path());
        Log::Trace(fmt::format("Level save '{}' deleted.", name));
        ++deleted;
    }
    return deleted;
}

void LoadStateCheat::Execute() {
    // A day the story does not have yet has no state: there is nothing to store, and the game still ends as after any
    // other day, so that the next start restores the local state that was there.
    if (const Ref<TextAsset> state = Assets::Current().TryLoad<TextAsset>(_statePath))
        _gameState->OverrideLocalState(state->Text());
    else
        Log::Warning(
            fmt::format("[Cheats] There is no prepared state '{}': the local state stays as it is", _statePath));
    QuitUnsaved(*_gameState);
}

} // namespace TansyBrook
