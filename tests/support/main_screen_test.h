/*
 * Brings a new player to the open main screen before the test body runs, and again after a
 * restart. ShowMainScreen does it in order: clock, definitions, model, HUD and then the screen
 * itself.
 */
#pragma once

#include "core/time/time_provider.h"
#include "main_screen/main_screen.h"
#include "main_screen/visibility/visibility_resolver.h"
#include "model/resources/resources_controller.h"
#include "model/resources/resources_data.h"
#include "persistence/game_data.h"
#include "support/definitions.h"
#include "support/windows_test.h"
#include "ui/hud/hud.h"
#include "ui/windows/window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

/// A test in which a new player looks at the main screen.
class MainScreenTest : public WindowsTest {
protected:
    MainScreenTest() { ShowMainScreen(); }

    void Restart() {
        // The new game has none of this set-up, so it is repeated. Refs into the old game must be
        // dropped first.
        WindowsTest::Restart();
        ShowMainScreen();
    }

    static Ref<MainScreen> Main() { return Resolve<WindowManager>()->GetWindow<MainScreen>(); }
    static Ref<ResourceData> Gold() { return Resolve<ResourcesData>()->Gold(); }

private:
    void ShowMainScreen() {
        Resolve<ITimeProvider>()->SyncTime(static_cast<int>(DeviceClock().UnixSeconds()));
        LoadDefinitions();
        Resolve<GameData>()->Initialize();
        Resolve<ResourcesController>()->Initialize();
        // Added before the screen is opened, so that it is in place when the screen becomes
        // active.
        Resolve<WindowManager>()->AddResolver(Resolve<MainScreenElementVisibilityResolver>());
        HUD::Initialize();
        Await(Resolve<IWindowsService>()->GetScreen<MainScreen>()->SetActiveAsync(true));
        RunSeconds(0.5);
    }
};

} // namespace TansyBrook
