#pragma once

#include "core/time/time_provider.h"
#include "defs/game_def.h"
#include "persistence/game_data.h"
#include "support/services_test.h"

namespace TansyBrook {

/// A test with the shipped definitions, a synchronised clock and the model of a new player.
class ModelTest : public ServicesTest {
protected:
    ModelTest() { StartModel(); }

    /// Restarts as a new player, which is also how definitions written with WriteContent take effect.
    void Restart();
    /// Saves the model as JSON text, lets time pass with the game closed, and restores the text in a new game.
    void SaveAndRestart(int secondsClosed = 0);

    /// Moves the clock on and runs one frame.
    void SkipSeconds(int seconds);
    static int Now() { return Resolve<ITimeProvider>()->GetUtcTime(); }

private:
    void StartModel();
};

} // namespace TansyBrook
