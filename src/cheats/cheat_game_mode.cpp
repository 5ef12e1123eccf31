#include "cheats/cheat_game_mode.h"

#include "catalogue/pictures/level_data.h"
#include "defs/catalogue/level_def.h"
#include "runtime/types/container.h"
#include "services/localization/localization_service.h"

namespace TansyBrook {

namespace {

// The context of what the menu gives, as its other rewards have it.
constexpr char MenuContext[] = "Cheats";

} // namespace

std::string CheatStoryGameMode::GetName() const {
    // The same title as the story's own mode gives.
    const std::string key = "ui.picture." + _level->Def->Id;
    return _localization->GetLocalization(key) ? _localization->Localize(key) : _level->Def->Name;
}

StartGameResult CheatStoryGameMode::StartGame() {
    _level->Reset(false, true);
    _level->NewStatusEndTime = 0;
    // A picture that the player was never given, as one of an album not bought, came from nowhere: the menu is where
    // it comes from, so that its start and end are reported with a source.
    if (_level->RewardContext.empty())
        _level->RewardContext = MenuContext;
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
