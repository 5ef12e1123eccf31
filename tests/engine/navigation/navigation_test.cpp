/*
 * Builds navigation meshes from hand-written polygons and checks sampling, paths, links, area
 * masks, edges, refused input and an agent's walk. Floors lie in x and z with y as height, and the
 * mesh stays 0.15 inside their edges, which accounts for many of the expected numbers. The queries
 * are static Navigation functions that see the meshes added so far. The Walking tests drive a
 * NavMeshAgent instead, whose path is found and followed only as frames run.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene_object.h"
#include "support/game_test.h"

namespace Engine {
namespace {

using testing::Each;
using testing::Ge;
using testing::SizeIs;

// The corners go round the outline, each sharing a side with the next, because BuildNavMesh
// refuses an outline that crosses itself. Rectangle(0, 0, 4, 2) gives (0, 0), (4, 0), (4, 2) and
// (0, 2) in x and z.
std::vector<Vector3> Rectangle(float minX, float minZ, float maxX, float maxZ, float y = 0) {
    return {{minX, y, minZ}, {maxX, y, minZ}, {maxX, y, maxZ}, {minX, y, maxZ}};
}

std::string Show(Vector3 point) {
    return fmt::format("({}, {}, {})", point.x, point.y, point.z);
}

/// Nothing of a path runs inside the box, shrunk a little for the corners that round it.
bool Crosses(const NavMeshPath& path, Vector2 min, Vector2 max) {
    // Returns true at the first sampled point strictly inside the box, whose second coordinate is
    // the world's z. Each leg is sampled in steps of a hundredth of its length, so a leg of 4
    // units is looked at every 0.04. A path with fewer than two corners has no leg and gives
    // false, so callers check the status as well.
    for (size_t i = 1; i < path.Corners.size(); ++i)
        for (float t = 0; t <= 1; t += 0.01f) {
            const Vector3 at = glm::mix(path.Corners[i - 1], path.Corners[i], t);
            if (at.x > min.x && at.x < max.x && at.z > min.y && at.z < max.y)
                return true;
        }
    return false;
}

class Navigating : public GameTest {
protected:
    // Dropping the returned handle leaves the mesh in place; it is needed to remove the mesh or to
    // ask whether it is live.
    NavMeshInstance AddMesh(const NavMeshSource& source, Vector3 position = Vector3(0)) {
        return Navigation::Add(BuildNavMesh(source), position);
    }
};

TEST_F(Navigating, SamplesTheNearestPointOfTheMeshWithinReach) {
    // An L: a long floor along x and an arm up along z at its right end.
    AddMesh({.WalkAreas = {{.Points = {{0, 0, 0}, {6, 0, 0}, {6, 0, 4}, {4, 0, 4}, {4, 0, 2}, {0, 0, 2}}}}});
    // The floor's edge at z = 0 is walkable from z = 0.15, so (1, 0, -1) is 1.15 away from the
    // mesh: within a reach of 2, beyond a reach of 1. In the notch, (2, 0, 3) is 1.15 from the
    // long floor at z = 1.85 and 2.15 from the arm at x = 4.15.
    const struct {
        Vector3 Point;
        float MaxDistance;
        std::optional<Vector3> Expected;
    } cases[] = {
        {{1, 0.3f, 1}, 1, Vector3(1, 0, 1)},   // above the floor
        {{1, 0, -1}, 2, Vector3(1, 0, 0.15f)}, // in front of it, kept the agents' radius inside
        {{1, 0, -1}, 1, std::nullopt},         // too far
        {{2, 0, 3}, 0.5f, std::nullopt},       // in the L's notch, far from both arms
        {{2, 0, 3}, 2, Vector3(2, 0, 1.85f)},
    };
    for (const auto& test : cases) {
        const auto hit = Navigation::SamplePosition(test.Point, test.MaxDistance);
        // Ends the test on a mismatch, so further down either both optionals hold a value or the
        // case is skipped.
        ASSERT_EQ(hit.has_value(), test.Expected.has_value()) << Show(test.Point);
        if (!hit)
            continue;
        EXPECT_NEAR(hit->Position.x, test.Expected->x, 0.06f) << Show(test.Point);
        EXPECT_NEAR(hit->Position.y, test.Expected->y, 0.05f) << Show(test.Point);
        EXPECT_NEAR(hit->Position.z, test.Expected->z, 0.06f) << Show(test.Point);
        // The distance is measured in all three dimensions from the point asked for, so a point
        // 0.3 above the floor is about 0.3 away and not 0.
        EXPECT_NEAR(hit->Distance, glm::distance(hit->Position, test.Point), 1e-4f);
    }
}

TEST_F(Navigating, FindsPathsRoundCornersAndObstacles) {
    AddMesh({.WalkAreas = {{.Points = {{0, 0, 0}, {6, 0, 0}, {6, 0, 4}, {4, 0, 4}, {4, 0, 2}, {0, 0, 2}}},
                           {.Points = Rectangle(10, 0, 16, 4)}},
             .Obstacles = {{.Points = Rectangle(12.5f, 0, 13.5f, 3)}}});

    // Round the inner corner of the L.
    const NavMeshPath turning = Navigation::CalculatePath({0.5f, 0, 1}, {5, 0, 3.5f});
    EXPECT_EQ(turning.Status, NavMeshPathStatus::Complete);
    // The start, at least one bend and the end. The straight line would reach z = 2 at x = 2.3,
    // far short of the arm that begins at x = 4.
    ASSERT_THAT(turning.Corners, SizeIs(Ge(3u)));
    EXPECT_NEAR(glm::distance(turning.Corners.front(), Vector3(0.5f, 0, 1)), 0, 0.05f);
    EXPECT_NEAR(glm::distance(turning.Corners.back(), Vector3(5, 0, 3.5f)), 0, 0.05f);
    EXPECT_FALSE(Crosses(turning, {0, 2}, {3.9f, 4})) << "cuts through the notch";

    // Round a wall that leaves a gap on one side only.
    const NavMeshPath round = Navigation::CalculatePath({11, 0, 1}, {15, 0, 1});
    EXPECT_EQ(round.Status, NavMeshPathStatus::Complete);
    EXPECT_FALSE(Crosses(round, {12.5f, 0}, {13.5f, 3}));
    // The straight way is 4 long. Round the wall, widened by 0.15 on each side, it is about 2.54
    // up, 1.3 across and 2.54 down, or 6.4 in all.
    EXPECT_GT(round.Length(), 6) << "over the wall's end, at z 3.15 and more";

    // Between the two floors there is no way: the path stops at the nearest point it reaches.
    const NavMeshPath apart = Navigation::CalculatePath({1, 0, 1}, {11, 0, 1});
    EXPECT_EQ(apart.Status, NavMeshPathStatus::Partial);
    // The first floor ends at x = 6 and the second starts at x = 10, so the path must end on the
    // floor it began on.
    EXPECT_LT(apart.Corners.back().x, 6);
    // Off the meshes at either end.
    EXPECT_EQ(Navigation::CalculatePath({1, 0, 1}, {8, 0, 1}).Status, NavMeshPathStatus::Invalid);
    // An invalid path has no corners at all, so front() and back() may be used only once the
    // status rules that out.
    EXPECT_THAT(Navigation::CalculatePath({-5, 0, 1}, {1, 0, 1}).Corners, SizeIs(0u));
}

TEST_F(Navigating, TakesLinksBetweenFloorsAndKeepsToTheAreasOfTheMask) {
    // Two rooms with a wall between them, a door linking them, and a strip of area 3 across the far room.
    const NavMeshInstance rooms = AddMesh({.WalkAreas = {{.Points = Rectangle(0, 0, 4, 4)},
                                                         {.Points = Rectangle(4.5f, 0, 8.5f, 4)},
                                                         {.Points = Rectangle(6, 0, 6.6f, 4), .Area = 3}},
                                           .Links = {{.Start = {3.7f, 0, 2}, .End = {4.8f, 0, 2}}}});
    const NavMeshPath door = Navigation::CalculatePath({1, 0, 2}, {5.5f, 0, 1});
    EXPECT_EQ(door.Status, NavMeshPathStatus::Complete);
    // LinkStarts holds indices into Corners: the corner at such an index is where the link is
    // entered, and the one after it is where it is left. The size is asserted because the next
    // lines read entry 0.
    ASSERT_THAT(door.LinkStarts, SizeIs(1u));
    EXPECT_NEAR(door.Corners[door.LinkStarts[0]].x, 3.7f, 0.1f);
    EXPECT_NEAR(door.Corners[door.LinkStarts[0] + 1].x, 4.8f, 0.1f);

    // -9 is ~8, a mask with every bit set but bit 3. The strip fills the far room from wall to
    // wall, so without area 3 there is no way round it.
    constexpr int AllButThree = -9;
    EXPECT_EQ(Navigation::CalculatePath({1, 0, 2}, {8, 0, 2}).Status, NavMeshPathStatus::Complete);
    EXPECT_EQ(Navigation::CalculatePath({1, 0, 2}, {8, 0, 2}, AllButThree).Status, NavMeshPathStatus::Partial);
    const auto strip = Navigation::SamplePosition({6.3f, 0, 2}, 0.1f);
    ASSERT_TRUE(strip);
    // The strip overlaps the far room's floor, and within the overlap its own area is the one that
    // counts.
    EXPECT_EQ(strip->Area, 3);
    // The strip is 0.6 wide and the point lies in its middle, 0.3 from other ground, so a reach of
    // 0.1 finds nothing once area 3 is masked out.
    EXPECT_FALSE(Navigation::SamplePosition({6.3f, 0, 2}, 0.1f, AllButThree));

    const NavMeshTriangulation triangles = Navigation::CalculateTriangulation();
    // Three indices make a triangle, and each triangle has one area.
    EXPECT_THAT(triangles.Indices, SizeIs(triangles.Areas.size() * 3));
    EXPECT_NE(std::find(triangles.Areas.begin(), triangles.Areas.end(), 3), triangles.Areas.end());

    Navigation::Remove(rooms);
    EXPECT_FALSE(Navigation::IsLive(rooms));
    EXPECT_FALSE(Navigation::SamplePosition({1, 0, 2}, 1));
}

TEST_F(Navigating, FindsTheClosestEdgeOfAMovedAndTurnedMesh) {
    // A 4 by 2 floor, turned a quarter about the vertical and moved, so it runs along z from (10, 0, 10).
    Navigation::Add(BuildNavMesh({.WalkAreas = {{.Points = Rectangle(0, -1, 4, 1)}}}), {10, 0, 10},
                    glm::angleAxis(glm::radians(-90.0f), Vector3(0, 1, 0)));
    // The turn maps x to z and z to -x, so the floor covers x from 9 to 11 and z from 10 to 14.
    // Moved but not turned, it would end at z = 11 and this point would miss it.
    const auto middle = Navigation::SamplePosition({10, 0, 12}, 0.1f);
    ASSERT_TRUE(middle);
    // The edge at x = 11 is walkable up to 10.85, which is 0.35 from the point; the opposite one
    // is 1.35 away and the ends 1.85. The normal points from the edge back onto the floor, towards
    // -x.
    const auto edge = Navigation::FindClosestEdge({10.5f, 0, 12});
    ASSERT_TRUE(edge);
    EXPECT_NEAR(edge->Position.x, 10.85f, 0.06f);
    EXPECT_NEAR(edge->Position.z, 12, 0.06f);
    EXPECT_NEAR(edge->Distance, 0.35f, 0.06f);
    EXPECT_NEAR(edge->Normal.x, -1, 0.01f);
}

TEST_F(Navigating, RefusesMalformedSourcesAndData) {
    EXPECT_THROW(BuildNavMesh({.WalkAreas = {{.Points = {{0, 0, 0}, {1, 0, 0}}}}}), std::invalid_argument);
    EXPECT_THROW(BuildNavMesh({.WalkAreas = {{.Points = Rectangle(0, 0, 1, 1), .Area = 16}}}), std::invalid_argument);
    EXPECT_THROW(BuildNavMesh({.WalkAreas = {{.Points = {{0, 0, 0}, {2, 0, 2}, {2, 0, 0}, {0, 0, 2}}}}}),
                 std::invalid_argument); // a bow tie
    // Nothing to build is no error: the data comes out empty, and adding empty data gives a handle
    // that tests false. Data that is present but malformed throws.
    EXPECT_TRUE(BuildNavMesh({}).Empty());
    EXPECT_FALSE(Navigation::Add({}, Vector3(0)));
    EXPECT_THROW(Navigation::Add({.Bytes = "not a navigation mesh, though long enough to hold its header....."}, {}),
                 std::invalid_argument);
    // The same area number is refused as in a source, but here as out_of_range and not as
    // invalid_argument.
    EXPECT_THROW(Navigation::SetAreaCost(16, 2), std::out_of_range);
}

// Two rooms joined by a link, with a hero in the first. He is created after the mesh and 0.2 above
// it, and the frame run at the end lets his agent settle on the floor before a test begins.
class Walking : public Navigating {
protected:
    Walking() {
        Floor = AddMesh({.WalkAreas = {{.Points = Rectangle(0, 0, 4, 4)}, {.Points = Rectangle(4.5f, 0, 8.5f, 4)}},
                         .Links = {{.Start = {3.7f, 0, 2}, .End = {4.8f, 0, 2}}}});
        Hero = SceneObject::Create("Hero");
        Hero->SetPosition({1, 0.2f, 1});
        Agent = Hero->AddComponent<NavMeshAgent>();
        Agent->Speed = 2;
        RunFrames();
    }

    // Kept so that a test can take the floor away from under the agent.
    NavMeshInstance Floor;
    Weak<SceneObject> Hero;
    Weak<NavMeshAgent> Agent;
};

TEST_F(Walking, WalksThroughTheDoorAndStopsAtItsDestination) {
    ASSERT_TRUE(Agent->IsOnNavMesh());
    EXPECT_NEAR(Hero->Position().y, 0, 0.05f) << "placed on the floor";
    ASSERT_TRUE(Agent->SetDestination({7, 0, 3}));
    // SetDestination only accepts the target; path and remaining distance are there once a frame
    // has run.
    EXPECT_TRUE(Agent->PathPending());
    RunFrames();
    EXPECT_FALSE(Agent->PathPending());
    EXPECT_TRUE(Agent->HasPath());
    const float start = Agent->RemainingDistance();
    // The straight line, about 6.32 long, passes x = 3.7 at z = 1.9, but the link starts at z = 2,
    // so the walk is slightly longer.
    EXPECT_GT(start, glm::distance(Vector3(1, 0, 1), Vector3(7, 0, 3)));

    bool crossed = false;
    float fastest = 0;
    // The limit of 600 frames makes a walk that never arrives fail instead of hanging. The link is
    // reported only during the crossing, so it has to be looked for in every frame.
    for (int frame = 0; frame < 600 && Agent->RemainingDistance() > 0; ++frame) {
        RunFrames();
        crossed = crossed || Agent->IsOnOffMeshLink();
        fastest = std::max(fastest, glm::length(Agent->Velocity()));
    }
    EXPECT_TRUE(crossed);
    EXPECT_NEAR(fastest, 2, 0.05f);
    EXPECT_NEAR(glm::distance(Hero->Position(), Vector3(7, 0, 3)), 0, 0.05f);
    RunFrames();
    EXPECT_EQ(Agent->Velocity(), Vector3(0));
    // Facing the way it walked last, towards +x and +z.
    const Vector3 facing = Hero->Rotation() * Vector3(0, 0, 1);
    // The rotation outlasts the walk: the last stretch, from the link's end at (4.8, 2) to (7, 3),
    // runs mostly along x and a little along z.
    EXPECT_GT(facing.x, 0.3f);
    EXPECT_GT(facing.z, 0);
}

TEST_F(Walking, HoldsStillWhenStoppedAndLeavesTheMeshWhenDisabledOrFarAway) {
    ASSERT_TRUE(Agent->SetDestination({3, 0, 3}));
    RunFrames(10);
    const Vector3 held = Hero->Position();
    Agent->SetIsStopped(true);
    RunFrames(10);
    EXPECT_EQ(Hero->Position(), held);
    EXPECT_EQ(Agent->Velocity(), Vector3(0));
    // No new destination is set, so stopping must keep the path for the walk to go on.
    Agent->SetIsStopped(false);
    RunFrames(10);
    EXPECT_NE(Hero->Position(), held);

    EXPECT_FALSE(Agent->SetDestination({20, 0, 20})) << "off the meshes";
    EXPECT_FALSE(Agent->Warp({0, 0, -1000}));
    // Disabling takes the agent off the mesh and drops its path at once, without a frame in
    // between.
    Agent->SetEnabled(false);
    EXPECT_FALSE(Agent->IsOnNavMesh());
    EXPECT_FALSE(Agent->HasPath());
    Hero->SetPosition({0, 0, -1000});
    Agent->SetEnabled(true);
    RunFrames();
    // Enabled too far from the mesh, the agent is not pulled onto it: it refuses destinations and
    // leaves the hero where he is. Only a Warp to a point on the mesh brings him back.
    EXPECT_FALSE(Agent->IsOnNavMesh());
    EXPECT_FALSE(Agent->SetDestination({3, 0, 3}));
    EXPECT_EQ(Hero->Position(), Vector3(0, 0, -1000));
    EXPECT_TRUE(Agent->Warp({2, 0, 2}));
    EXPECT_TRUE(Agent->IsOnNavMesh());
}

TEST_F(Walking, WaitsForTheMeshBuiltAgainInThePlaceOfItsOwnAndWalksOn) {
    ASSERT_TRUE(Agent->SetDestination({3, 0, 3}));
    RunFrames(10);
    // A room made anew: its mesh goes with the old room, and the new room's comes some frames later.
    Navigation::Remove(Floor);
    RunFrames(3);
    const Vector3 held = Hero->Position();
    EXPECT_FALSE(Agent->IsOnNavMesh());
    EXPECT_EQ(Hero->Position(), held);
    // Only the first room returns, which is enough as the destination (3, 0, 3) lies in it. The
    // destination is not set again: the agent has to remember it while it has no mesh and find a
    // new path by itself.
    AddMesh({.WalkAreas = {{.Points = Rectangle(0, 0, 4, 4)}}});
    RunFrames(240);
    EXPECT_TRUE(Agent->IsOnNavMesh());
    EXPECT_NEAR(glm::distance(Hero->Position(), Vector3(3, 0, 3)), 0, 0.05f);
}

} // namespace
} // namespace Engine
