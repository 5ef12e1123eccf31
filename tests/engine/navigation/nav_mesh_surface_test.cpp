/*
 * Builds a navigation mesh from a painted strip of tilemap cells and checks its areas, its
 * rebuilding and an agent that walks on it meanwhile. The fixture instantiates the level and runs
 * frames until the surface's first build is done, so each test starts with a finished mesh. A test
 * that changes the zone's area must then call TryStartRebuild and wait for IsBuilding to turn
 * false before it looks for the effect.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include <gmock/gmock.h>

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene_object.h"
#include "engine/tilemaps/tilemap.h"
#include "support/game_test.h"

namespace Engine {
namespace {

constexpr int LockedArea = 3;
// An area mask has one bit for each area: 1 << 3 is 8, and its complement allows every area but 3.
constexpr int UnlockedOnly = ~(1 << LockedArea);

// A strip of ten cells, from x = 0 to 9 along row 0, on a surface; cell 5 carries a zone of locked ground.
class NavMeshSurfaceTest : public GameTest {
protected:
    // This runs in the constructor, ahead of SetUp, so the game must be able to run frames once
    // GameTest's own constructor is done. The zone's "Area": 3 is written out in the JSON and has
    // to match LockedArea.
    NavMeshSurfaceTest() {
        std::string cells;
        for (int x = 0; x < 10; ++x)
            cells += fmt::format(R"({}{{"Cell": [{}, 0, 0], "Tile": 0}})", x > 0 ? "," : "", x);
        _root = Instantiate(R"({"name": "Level", "children": [
            {"name": "Ground", "Tilemap": {"Layout": {"CellSize": [1.732, 2]}, "Palette": [{}], "Cells": [)" +
                            cells + R"(]}, "NavMeshSurface": {}},
            {"name": "Lock", "position": [5, 0, 0], "NavMeshZone": {"Radius": 1, "Area": 3}}]})");
        _surface = _root->GetComponentInChildren<NavMeshSurface>();
        RunUntil([this] { return !_surface->IsBuilding(); });
    }

    const Ref<SceneObject>& Root() const { return _root; }
    const Ref<NavMeshSurface>& Surface() const { return _surface; }

private:
    Ref<SceneObject> _root;
    Ref<NavMeshSurface> _surface;
};

TEST_F(NavMeshSurfaceTest, PaintedCellsAreFloorAndAZoneLocksItsGround) {
    ASSERT_TRUE(Navigation::IsLive(Surface()->Instance()));
    const auto open = Navigation::SamplePosition({1, 0, 0}, 0.5f);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->Area, NavAreas::Walkable);
    const auto locked = Navigation::SamplePosition({5, 0, 0}, 0.5f);
    ASSERT_TRUE(locked);
    EXPECT_EQ(locked->Area, LockedArea);

    // Locked ground is still floor: the default mask leads across cell 5, and only a caller whose
    // mask leaves out area 3 is held up.
    EXPECT_EQ(Navigation::CalculatePath({1, 0, 0}, {8, 0, 0}).Status, NavMeshPathStatus::Complete);
    const NavMeshPath blocked = Navigation::CalculatePath({1, 0, 0}, {8, 0, 0}, UnlockedOnly);
    EXPECT_EQ(blocked.Status, NavMeshPathStatus::Partial) << "the lock stops a walk that keeps to open ground";
    EXPECT_FALSE(Navigation::SamplePosition({1, 0, 4}, 0.5f)) << "no floor beside the strip";
}

TEST_F(NavMeshSurfaceTest, ARebuildIsRefusedWhileOneRunsAndReplacesTheMeshWhenDone) {
    const NavMeshInstance first = Surface()->Instance();
    int built = 0;
    // Subscribed after the fixture's build, so the count covers the rebuild alone; the refused
    // second call must not lead to another.
    Surface()->Built.Subscribe(Surface(), [&] { ++built; });
    Root()->Find("Lock")->GetComponent<NavMeshZone>()->Area = NavAreas::Walkable;
    EXPECT_TRUE(Surface()->TryStartRebuild());
    EXPECT_FALSE(Surface()->TryStartRebuild());
    EXPECT_TRUE(Navigation::IsLive(first)) << "the old mesh serves until the new one is ready";
    RunUntil([&] { return !Surface()->IsBuilding(); });
    EXPECT_EQ(built, 1);
    // A rebuild ends the old instance, so a handle taken before it goes stale and has to be
    // fetched from the surface again.
    EXPECT_FALSE(Navigation::IsLive(first));
    EXPECT_EQ(Navigation::CalculatePath({1, 0, 0}, {8, 0, 0}, UnlockedOnly).Status, NavMeshPathStatus::Complete);

    Surface()->Node()->Destroy();
    const NavMeshInstance last = Surface()->Instance();
    RunFrames(1);
    EXPECT_FALSE(Navigation::IsLive(last)) << "the mesh goes with its surface";
}

TEST_F(NavMeshSurfaceTest, AnAgentWalksOnOverTheMeshThatARebuildPutUnderIt) {
    const Ref<SceneObject> walker = Instantiate(R"({"name": "Walker", "NavMeshAgent": {"Speed": 4}})");
    const Ref<NavMeshAgent> agent = walker->GetComponent<NavMeshAgent>();
    ASSERT_TRUE(agent->Warp({1, 0, 0}));
    ASSERT_TRUE(agent->SetDestination({4, 0, 0}));
    RunFrames(5);

    Root()->Find("Lock")->GetComponent<NavMeshZone>()->Area = NavAreas::Walkable;
    ASSERT_TRUE(Surface()->TryStartRebuild());
    RunUntil([&] { return !Surface()->IsBuilding(); });
    // At speed 4, two seconds are enough for 8 units: the walk from x = 1 to 4 needs 3, and the
    // next one, to x = 8 over the ground that was locked, needs 4.
    RunSeconds(2);
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_NEAR(walker->Position().x, 4, 0.2f) << "the walk under way goes on";

    EXPECT_TRUE(agent->SetDestination({8, 0, 0})) << "and a new one can start";
    RunSeconds(2);
    EXPECT_NEAR(walker->Position().x, 8, 0.2f);
}

} // namespace
} // namespace Engine
