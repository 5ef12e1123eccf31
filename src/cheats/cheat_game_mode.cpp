#include "cheats/cheat_game_mode.h"

#include "catalogue/pictures/level_data.h"
#include "defs/catalogue/level_def.h"
#include "runtime/types/container.h"
#include "services/localization/localization_service.h"

namespace TansyBrook {

std::string CheatStoryGameMode::GetName() const {
    // The same title as the story's own mode gives.
    const std::string key = "ui.picture." + _level->Def->Id;
    return _localization->GetLocalization(key) ? _localization->Localize(key) : _level->Def->Name;
}

StartGameResult CheatStoryGameMode::StartGame() {
    _level->Reset(false, true);
    _level->NewStatusEndTime = 0;
    return {_level, _level->ProgressState};
}

Ref<EndGameResult> CheatStoryGameMode::EndGame(bool isCompleted, bool isFailed) {
    const auto result = New<EndGameResult>();
    result->IsCompleted = isCompleted;
    result->IsFailed = isFailed;
    return result;
}

Ref<IGameMode> CheatGameModeFactory::Create(const Ref<LevelData>& level) const {
    return _container->Create<CheatStoryGameMode>(level);
}

} // namespace TansyBrook
