/*
 * Builds a running adventure level around a test and takes it down again. The constructor brings
 * up the clock, definitions, model and HUD before it creates the adventure and installs the
 * level's tree in a child container.
 */
#include "support/adventure_level_test.h"

#include "adventures/controller/adventure_controller.h"
#include "adventures/controller/adventure_installer.h"
#include "core/time/time_provider.h"
#include "model/adventures/adventures_data.h"
#include "model/resources/resources_controller.h"
#include "persistence/game_data.h"
#include "runtime/types/describe.h"
#include "support/definitions.h"
#include "ui/hud/hud.h"

namespace TansyBrook {

DESCRIBE(LevelSwitch, Component) {
    FIELD(IsOn);
    FIELD(Usable);
}

AdventureLevelTest::AdventureLevelTest(std::string_view adventures, std::string_view level) {
    // Has to come before LoadDefinitions, or the test's adventures would not be among the
    // definitions.
    WriteContent("Defs/Adventures.json", adventures);
    Resolve<ITimeProvider>()->SyncTime(static_cast<int>(DeviceClock().UnixSeconds()));
    LoadDefinitions();
    Resolve<GameData>()->Initialize();
    Resolve<ResourcesController>()->Initialize();
    HUD::Initialize();
    Adventure = Resolve<AdventureController>()->InitAdventure("Brook");
    _root = Instantiate(level);
    Level = RootContainer().CreateChild();
    InstallAdventureLevel(*Level, {_root});
    RunSeconds(1);
}

AdventureLevelTest::~AdventureLevelTest() {
    TearDownLevel();
}

void AdventureLevelTest::TearDownLevel() {
    // A test may already have taken the level down, and then the destructor's call does nothing.
    if (!Level)
        return;
    TearDownAdventureLevel(*Level);
    _root->Destroy();
    RunFrames(2);
    Level = nullptr;
}

} // namespace TansyBrook
