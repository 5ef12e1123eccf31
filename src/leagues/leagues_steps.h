#pragma once

#include "core/queues/async_initialization_task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class GameDef;
class IWindowsService;
class LeaguesController;
class TutorialController;

/// After every picture, before it is saved: a completed picture joins the season's statistics, and a player without
/// a league name is offered the leagues' lesson. The args are the picture's PlayingLevelData.
class HandleLeaguesGameResultsDataTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;
    void TryStartLeaguesTutorial();

private:
    Inject<LeaguesController> _leagues;
    Inject<GameDef> _gameDef;
    Inject<TutorialController> _tutorialController;
};

/// Brings the statistics to the server: offers a player without a name the registration, once in the life of the
/// step, registers a named player who has no season, and reports for one who has.
class ReportLeaguesScoreTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<LeaguesController> _leagues;
    Inject<IWindowsService> _windowsService;
    Inject<TutorialController> _tutorialController;
    bool _isRegistrationOffered = false;
};

/// Refreshes the configuration, then reports what is not reported yet or else reloads the room.
class UpdateLeaguesDataTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<LeaguesController> _leagues;
};

} // namespace TansyBrook
