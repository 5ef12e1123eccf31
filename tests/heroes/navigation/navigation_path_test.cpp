#include "heroes/navigation/navigation_path.h"

#include "engine/navigation/navigation.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "heroes/navigation/nav_mesh_activator.h"
#include "runtime/text/encoding.h"
#include "support/game_test.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<Vector3> Rectangle(float minX, float minZ, float maxX, float maxZ) {
    return {{minX, 0, minZ}, {maxX, 0, minZ}, {maxX, 0, maxZ}, {minX, 0, maxZ}};
}

/// A 10 x 4 floor with a wall across its middle from the front edge to 1 short of the back.
NavMeshSource FloorWithWall() {
    return {.WalkAreas = {{.Points = Rectangle(0, 0, 10, 4)}}, .Obstacles = {{.Points = Rectangle(4.9f, -1, 5.1f, 3)}}};
}

float Yaw(Quaternion rotation) {
    return EulerFromRotation(rotation).y;
}

NavigationPathData PathThrough(std::vector<Vector3> offsets, bool useNavMesh) {
    NavigationPathData data;
    data.UseNavMesh = useNavMesh;
    for (const Vector3& offset : offsets)
        data.Points.push_back({.Offset = offset});
    data.Resolve(nullptr);
    return data;
}

using NavigationPaths = GameTest;

TEST_F(NavigationPaths, AClipsPathRunsThroughItsPointsByProgress) {
    NavigationPathData data = PathThrough({{0, 0, 0}, {3, 0, 0}, {3, 0, 4}}, false);
    EXPECT_FLOAT_EQ(data.GetLength(), 7);
    const struct {
        float T;
        Vector3 Expected;
    } cases[] = {
        {0.5f, {3, 0, 0.5f}}, // 3.5 of 7: half a unit past the corner
        {-1, {0, 0, 0}},      {0, {0, 0, 0}}, {1, {3, 0, 4}}, {2, {3, 0, 4}},
    };
    for (const auto& test : cases) {
        const Vector3 at = data.GetPoint(test.T);
        EXPECT_NEAR(glm::distance(at, test.Expected), 0, 1e-5f) << test.T;
    }
}

TEST_F(NavigationPaths, AHeroTurnsOnlyWithinTheRotationDistanceOfACorner) {
    NavigationPathData data = PathThrough({{0, 0, 0}, {3, 0, 0}, {3, 0, 4}}, false);
    // The last point turns as its point is turned: a quarter turn further on.
    data.Points.back().Rotation = 90;
    const struct {
        float Distance;
        float ExpectedYaw;
    } cases[] = {
        {1, 90},     // two before the corner, along +x
        {2.75f, 45}, // half the rotation distance before it, half turned
        {3, 0},      // at the corner, along +z
        {5, 0},      {7, 90},
    };
    for (const auto& test : cases) {
        Vector3 position;
        Quaternion rotation;
        data.Sample(test.Distance / 7, position, rotation, true, 0.5f);
        EXPECT_NEAR(std::fmod(Yaw(rotation) + 360, 360), test.ExpectedYaw, 0.5f) << test.Distance;
        EXPECT_NEAR(glm::length(rotation), 1, 1e-5f);
    }
}

TEST_F(NavigationPaths, PathsOverTheMeshGoRoundObstaclesAndAScenePathThatCannotBeJoinedStandsStill) {
    const auto stand = Instantiate(R"({"position": [20, 0, 20]})");
    const auto from = Instantiate(R"({"position": [2, 0, 1]})");
    const auto to = Instantiate(R"({"position": [8, 0, 1.5]})");
    const auto path = stand->AddComponent<NavigationPath>();
    path->Points = {from, to};
    // No mesh yet: the path is its own object's place, of no length.
    EXPECT_FLOAT_EQ(path->GetLength(), 0);
    EXPECT_EQ(path->GetPoint(0.7f), Vector3(20, 0, 20));

    Navigation::Add(BuildNavMesh(FloorWithWall()), Vector3(0));
    const auto later = stand->AddComponent<NavigationPath>();
    later->Points = {from, to};
    // Round the end of the wall at z = 3, a unit longer than the straight way.
    EXPECT_GT(later->GetLength(), 7);
    EXPECT_GT(later->GetPoint(0.5f).z, 3);
    EXPECT_NEAR(glm::distance(later->GetPoint(1), to->Position()), 0, 0.05f);
    // A waypoint that is gone is logged and left out.
    const auto gone = Instantiate(R"({"position": [5, 0, 1]})");
    const auto broken = stand->AddComponent<NavigationPath>();
    broken->Points = {from, gone, to};
    gone->Destroy();
    RunFrames();
    EXPECT_NEAR(broken->GetLength(), later->GetLength(), 1e-4f);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("a waypoint that is gone")));
    // A clip's points are joined the same way, and built again once resolved again.
    NavigationPathData data = PathThrough({{2, 0, 1}, {8, 0, 1.5f}}, true);
    EXPECT_NEAR(data.GetLength(), later->GetLength(), 1e-4f);
    data.Points[1].Offset = {3, 0, 1};
    EXPECT_NEAR(data.GetLength(), later->GetLength(), 1e-4f);
    data.Resolve(nullptr);
    EXPECT_NEAR(data.GetLength(), 1, 0.05f);
}

TEST_F(NavigationPaths, AClipsPathOfOnePointIsLoggedOnceAndLeadsOffStage) {
    NavigationPathData data = PathThrough({{1, 0, 1}}, false);
    EXPECT_EQ(data.GetPoint(0), Vector3(0, 0, -1000));
    EXPECT_EQ(data.GetPoint(1), Vector3(1, 0, -1000));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Not enough points")));
    // Two points that the mesh cannot join are as broken.
    NavigationPathData unjoined = PathThrough({{1, 0, 1}, {2, 0, 2}}, true);
    EXPECT_EQ(unjoined.GetPoint(0.5f).z, -1000);
    EXPECT_EQ(unjoined.GetPoint(0.5f).z, -1000);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Not enough points")));
}

TEST_F(NavigationPaths, AnAreasRandomPointLiesOnTheMeshWithinItsRectangle) {
    Navigation::Add(BuildNavMesh(FloorWithWall()), Vector3(0));
    const auto area =
        Instantiate(R"({"position": [2, 0, 2], "rotation": [0, 90, 0], "NavigationArea": {"Size": [3, 1]}})")
            ->GetComponent<NavigationArea>();
    for (int draw = 0; draw < 50; ++draw) {
        const Vector3 point = area->GetRandomPoint();
        // Turned a quarter: 1 wide along x and 3 deep along z.
        EXPECT_LE(std::abs(point.x - 2), 0.5f + 1e-4f);
        EXPECT_LE(std::abs(point.z - 2), 1.5f + 1e-4f);
        EXPECT_TRUE(Navigation::SamplePosition(point, 0.01f));
    }
}

using NavMeshActivators = GameTest;

TEST_F(NavMeshActivators, AddTheirMeshOnceWhileActiveAtTheirPlace) {
    const std::string data = ToBase64(BuildNavMesh({.WalkAreas = {{.Points = Rectangle(0, 0, 2, 2)}}}).Bytes);
    const auto node = Instantiate(R"({"position": [50, 0, 0], "NavMeshActivator": {"Data": ")" + data + R"("}})");
    const auto activator = node->GetComponent<NavMeshActivator>();
    ASSERT_TRUE(Navigation::IsLive(activator->Instance()));
    EXPECT_EQ(Navigation::InstanceAt({51, 0, 1}), activator->Instance());
    const size_t triangles = Navigation::CalculateTriangulation().Areas.size();
    EXPECT_GT(triangles, 0u);
    activator->SetEnabled(true);
    EXPECT_EQ(Navigation::CalculateTriangulation().Areas.size(), triangles);

    node->SetActive(false);
    EXPECT_FALSE(Navigation::InstanceAt({51, 0, 1}));
    node->SetActive(true);
    EXPECT_EQ(Navigation::InstanceAt({51, 0, 1}), activator->Instance());
    EXPECT_EQ(Navigation::CalculateTriangulation().Areas.size(), triangles);

    // Without data nothing is added; with text that is no Base64 enabling fails, and nothing is added either.
    Instantiate(R"({"NavMeshActivator": {}})");
    EXPECT_EQ(Navigation::CalculateTriangulation().Areas.size(), triangles);
    const auto broken = Instantiate(R"({"active": false, "NavMeshActivator": {"Data": "not base64!"}})");
    broken->SetActive(true);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not valid Base64")));
    EXPECT_FALSE(broken->GetComponent<NavMeshActivator>()->Instance());
}

TEST_F(NavMeshActivators, APointWithARadiusIsFoundThatFarFromTheEdges) {
    const Vector3 nowhere{30, 0, 30};
    EXPECT_EQ(NavMeshUtills::GetPointWithRadiusInBounds(nowhere, 0.5f), nowhere);
    Navigation::Add(BuildNavMesh(FloorWithWall()), Vector3(0));
    for (const Vector3& near : {Vector3(0.2f, 0, 0.2f), Vector3(4.8f, 0, 1), Vector3(9.9f, 0, 3.9f)}) {
        const Vector3 found = NavMeshUtills::GetPointWithRadiusInBounds(near, 0.4f);
        const auto edge = Navigation::FindClosestEdge(found);
        ASSERT_TRUE(edge);
        EXPECT_GE(edge->Distance, 0.4f);
        EXPECT_LT(glm::distance(found, near), 2.5f);
    }
}

TEST_F(NavMeshActivators, TheMeshIsShownAsAMeshFacingUp) {
    Navigation::Add(BuildNavMesh(FloorWithWall()), Vector3(0));
    const auto shown =
        Instantiate(R"({"NavMeshToMeshGenerator": {}})")->GetComponent<NavMeshToMeshGenerator>()->Generate();
    EXPECT_EQ(shown->Name(), "Mesh");
    const Ref<Mesh> mesh = shown->GetComponent<MeshRenderer>()->Mesh;
    const NavMeshTriangulation triangulation = Navigation::CalculateTriangulation();
    ASSERT_EQ(mesh->Indices().size(), triangulation.Indices.size());
    float area = 0;
    for (size_t i = 0; i < mesh->Indices().size(); i += 3) {
        const Vector3 a = mesh->Vertices()[mesh->Indices()[i]].Position,
                      b = mesh->Vertices()[mesh->Indices()[i + 1]].Position,
                      c = mesh->Vertices()[mesh->Indices()[i + 2]].Position;
        const Vector3 normal = glm::cross(b - a, c - a);
        EXPECT_GT(normal.y, 0);
        area += glm::length(normal) / 2;
    }
    // The floor less the wall and the agents' radius round the edges and the wall.
    EXPECT_NEAR(area, 9.7f * 3.7f - 0.5f * 3.15f, 0.6f);
}

} // namespace
} // namespace TansyBrook
