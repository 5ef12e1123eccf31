/*
 * Prepares the model for a new player, and can carry a saved one over into a new game.
 */
#include "support/model_test.h"

#include "model/resources/resources_controller.h"
#include "services/localization/localization_loaders.h"
#include "services/localization/localization_service.h"
#include "support/definitions.h"

namespace TansyBrook {

void ModelTest::Restart() {
    ServicesTest::Restart();
    StartModel();
}

void ModelTest::SaveAndRestart(int secondsClosed) {
    const std::string text = Resolve<GameData>()->Save().ToJson().Dump();
    // The clock belongs to Options and not to the game, so the advance outlasts the restart and
    // StartModel synchronises to the later time.
    DeviceClock().Advance(secondsClosed);
    Restart();
    // Restart has set up a new player, whose model the save now replaces.
    Resolve<GameData>()->Restore(GameSave::FromJson(Json::Parse(text)));
}

void ModelTest::SkipSeconds(int seconds) {
    DeviceClock().Advance(seconds);
    RunFrames();
}

void ModelTest::StartModel() {
    Resolve<ITimeProvider>()->SyncTime(static_cast<int>(DeviceClock().UnixSeconds()));
    Await(Resolve<ILocalizationLoader>()->LoadAsync(Resolve<ILocalizationService>()));
    LoadDefinitions();
    Resolve<GameData>()->Initialize();
    Resolve<ResourcesController>()->Initialize();
}

} // namespace TansyBrook
