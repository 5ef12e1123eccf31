#include "leagues/leagues_steps.h"

#include <utility>

#include "catalogue/pictures/playing_level_data.h"
#include "defs/game_def.h"
#include "defs/quests/tutorial_def.h"
#include "leagues/leagues_controller.h"
#include "leagues/ui/leagues_registration_window.h"
#include "model/leagues/leagues_data.h"
#include "quests/tutorial/tutorial_controller.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

Task<> HandleLeaguesGameResultsDataTask::RunAsync(Any args, ProgressCallback) {
    const auto playing = args.AsObject().As<PlayingLevelData>();
    if (!_leagues->Data()->AreLeaguesAvailable() || !playing)
        co_return;
    _leagues->SaveGameResultsMeta(playing);
    TryStartLeaguesTutorial();
}

void HandleLeaguesGameResultsDataTask::TryStartLeaguesTutorial() {
    if (!_leagues->Data()->PlayerName.empty())
        return;
    for (const Ref<TutorialDef>& tutorial : _gameDef->Tutorials->Tutorials) {
        if (tutorial && tutorial->Id == "LeaguesTutorial") {
            if (!_tutorialController->IsPlayed(*tutorial))
                _tutorialController->StartTutorial(tutorial, TutorialPlacement::GameResults);
            return;
        }
    }
}

Task<> ReportLeaguesScoreTask::RunAsync(Any args, ProgressCallback) {
    // Back from a picture, only one that was completed brings something to report.
    if (const auto result = args.As<Ref<EndGameResult>>().value_or(nullptr); result && !result->IsCompleted)
        co_return;
    const Ref<LeaguesData> data = _leagues->Data();
    if (!data->AreLeaguesAvailable() || _tutorialController->IsPlaying())
        co_return;
    if (data->PlayerName.empty() && !data->ParticipatedInLeagues) {
        // Once a run of the game: a player who closed it is not asked again after every picture, and the windows
        // that wait for a return with nothing shown, such as the cashback's start, get their turn.
        if (std::exchange(_isRegistrationOffered, true))
            co_return;
        const Ref<LeaguesRegistrationWindow> registration = _windowsService->GetScreen<LeaguesRegistrationWindow>();
        registration->Activate();
        co_await registration->WaitForResult();
        co_return;
    }
    if (SeasonData::IsNullOrEmpty(data->CurrentSeasonData))
        co_await _leagues->RegisterWithCurrentNameAsync();
    else
        co_await _leagues->ReportGameResultsAsync();
}

Task<> UpdateLeaguesDataTask::RunAsync(Any, ProgressCallback) {
    co_await _leagues->UpdateConfigAsync();
    const Ref<LeaguesData> data = _leagues->Data();
    if (!data->AreLeaguesAvailable() || !_leagues->IsRegisteredInSeason())
        co_return;
    if (data->Meta.RawScoreDiff != 0)
        co_await _leagues->ReportGameResultsAsync();
    else
        co_await _leagues->LoadAsync();
}

} // namespace TansyBrook
