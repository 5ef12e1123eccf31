// The level's navigation mesh rebuilt when something changes, asked again while a surface is still building.
#include "adventures/navigation/navigation_controller.h"

#include <gmock/gmock.h>

#include "adventures/character/small_level.h"
#include "adventures/controller/adventure_level.h"
#include "support/game_test.h"

namespace TansyBrook {
namespace {

class NavigationControllerTest : public SmallLevel<GameTest> {
protected:
    NavigationControllerTest() {
        _scope = RootContainer().CreateChild();
        _scope->BindInstance(_level->AddComponent<AdventureLevel>());
        _scope->Bind<AdventureLevelAreas>(_level);
        _scope->Bind<NavigationController>();
    }
    ~NavigationControllerTest() override { _scope->Dispose(); }

    Ref<NavigationController> Controller() const { return _scope->Resolve<NavigationController>(); }
    Ref<NavMeshSurface> Surface() const { return _level->GetComponentInChildren<NavMeshSurface>(); }

    Ref<Container> _scope;
};

TEST_F(NavigationControllerTest, InitialisingOnceRequestsARebuildAndASecondTimeFails) {
    EXPECT_FALSE(Controller()->IsUpdateRequired());
    Controller()->Initialize();
    EXPECT_TRUE(Controller()->IsAreasSetUpPerformed());
    EXPECT_TRUE(Controller()->IsUpdateRequired());
    try {
        Controller()->Initialize();
        FAIL() << "a second set-up is refused";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Areas already setted up");
    }
    RunFrames(1);
    EXPECT_FALSE(Controller()->IsUpdateRequired());
    EXPECT_TRUE(Surface()->IsBuilding());
}

TEST_F(NavigationControllerTest, ARebuildRefusedWhileTheSurfaceBuildsIsAskedAgainUntilItStarts) {
    Controller()->Initialize();
    RunFrames(1);
    ASSERT_TRUE(Surface()->IsBuilding());
    int built = 0;
    Surface()->Built.Subscribe(Surface(), [&] { ++built; });
    Controller()->ScheduleNavMeshUpdate();
    EXPECT_FALSE(Controller()->RunNavMeshUpdate()) << "refused while the surface builds";
    RunUntil([&] { return !Controller()->IsUpdateRequired(); });
    RunUntil([&] { return !Surface()->IsBuilding(); });
    EXPECT_EQ(built, 2) << "the build under way, and the one asked for meanwhile";
}

} // namespace
} // namespace TansyBrook
