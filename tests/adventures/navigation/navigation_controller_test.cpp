// The level's navigation mesh rebuilt when something changes, asked again while a surface is still building.
#include "adventures/navigation/navigation_controller.h"

#include <gmock/gmock.h>

#include "adventures/areas/area_conditions.h"
#include "adventures/areas/unlockable_area.h"
#include "adventures/character/small_level.h"
#include "adventures/controller/adventure_level.h"
#include "runtime/types/describe.h"
#include "support/game_test.h"

namespace TansyBrook {

/// The gate of the test's area, opened by hand.
class Gate final : public BaseConditionBehaviour {
public:
    // Makes the base's Resolve callable from a test, so the condition is met at a moment the test
    // picks.
    void Open() { Resolve(); }
};
// Describes the type with no fields of its own, so the scene text below can name it as a
// component.
DESCRIBE(Gate, BaseConditionBehaviour) {}

namespace {

/// The small level with an area on its two eastmost columns, behind a gate, whose cells carry tile objects.
class NavigationControllerTest : public SmallLevel<GameTest> {
protected:
    NavigationControllerTest() {
        std::string cells;
        // Six cells, columns 10 and 11 by rows -1 to 1, each preceded by a comma except the first.
        for (int y = -1; y <= 1; ++y)
            for (int x = 10; x < 12; ++x)
                cells += fmt::format(R"({}{{"Cell": [{}, {}, 0], "Tile": 0}})", cells.empty() ? "" : ",", x, y);
        Instantiate(R"({"name": "Areas", "children": [{"name": "East",
            "Tilemap": {"Layout": {"CellSize": [1, 1.1547]}, "Palette": [{"Prefab": {"name": "Cell"}}], "Cells": [)" +
                        cells + R"(]},
            "UnlockableArea": {"UnlockCondition": {"Type": "All", "Conditions": ["Gate"]},
                               "ObstacleConfiguration": {"Radius": 0.6}},
            "children": [{"name": "Gate", "Gate": {}}]}]})",
                    _level);
        RunFrames(1);
        // The level and its services are put together by hand here: the level is bound before the
        // areas are resolved, since Construct takes them, and the areas are initialized last.
        const Ref<AdventureLevel> level = _level->AddComponent<AdventureLevel>();
        _scope = RootContainer().CreateChild();
        _scope->BindInstance(level);
        _scope->Bind<AdventureLevelAreas>(_level);
        _scope->Bind<NavigationController>();
        level->Construct(_scope->Resolve<AdventureLevelAreas>());
        _scope->Resolve<AdventureLevelAreas>()->Initialize();
    }
    ~NavigationControllerTest() override { _scope->Dispose(); }

    Ref<NavigationController> Navigation() const { return _scope->Resolve<NavigationController>(); }
    Ref<NavMeshSurface> Surface() const { return _level->GetComponentInChildren<NavMeshSurface>(); }
    // Both conditions are needed: the request is cleared once a build starts, while the mesh is
    // still the old one until that build ends.
    void Rebuilt() {
        RunUntil([this] { return !Navigation()->IsUpdateRequired() && !Surface()->IsBuilding(); });
    }

    Ref<Container> _scope;
};

TEST_F(NavigationControllerTest, AnAreasCellsAreLockedGroundUntilItOpensAndEachChangeRebuildsTheMesh) {
    const Vector3 east{11, 0, 0};
    EXPECT_TRUE(Controller()->CanMoveTo(east)) << "before the set-up the area's ground is open";
    Navigation()->Initialize();
    EXPECT_TRUE(Navigation()->IsAreasSetUpPerformed());
    EXPECT_TRUE(Navigation()->IsUpdateRequired());
    // The flag set by Initialize only asks for a build, so the ground is checked after the rebuild
    // and not right away.
    Rebuilt();
    EXPECT_FALSE(Controller()->CanMoveTo(east)) << "the locked area's cells keep a ground move out";
    EXPECT_TRUE(Controller()->CanMoveTo({9.5f, 0, 0}));

    _level->Find("Gate")->GetComponent<Gate>()->Open();
    EXPECT_TRUE(Navigation()->IsUpdateRequired());
    Rebuilt();
    EXPECT_TRUE(Controller()->CanMoveTo(east)) << "once open, it is walked into";

    try {
        Navigation()->Initialize();
        // Reached only if nothing was thrown. An exception of another type is not caught here and
        // fails the test as well.
        FAIL() << "a second set-up is refused";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Areas already setted up");
    }
}

TEST_F(NavigationControllerTest, ARebuildRefusedWhileTheSurfaceBuildsIsAskedAgainUntilItStarts) {
    Navigation()->Initialize();
    // One frame lets the build asked for by Initialize begin; the assertion below stops the test
    // if it has not, as the refusal could not be shown then.
    RunFrames(1);
    ASSERT_TRUE(Surface()->IsBuilding());
    int built = 0;
    // Subscribed while the first build is under way, so its end is counted as well: 1 for it and 1
    // for the build asked for meanwhile.
    Surface()->Built.Subscribe(Surface(), [&] { ++built; });
    Navigation()->ScheduleNavMeshUpdate();
    // A refusal returns false and leaves the request standing; Rebuilt then waits until a later
    // attempt is accepted and finished.
    EXPECT_FALSE(Navigation()->RunNavMeshUpdate()) << "refused while the surface builds";
    Rebuilt();
    EXPECT_EQ(built, 2) << "the build under way, and the one asked for meanwhile";
}

} // namespace
} // namespace TansyBrook
