#include <benchmark/benchmark.h>

#include "../tests/support/temp_folder.h"
#include "engine/game.h"
#include "engine/navigation/navigation.h"
#include "figures.h"
#include "runtime/data/files.h"
#include "runtime/data/json.h"

using namespace TansyBrook;

namespace {

namespace fs = std::filesystem;

/// Copies of the room side by side along each axis: 4 x 4 of them hold 16 times its obstacles.
constexpr int Copies = 4;
constexpr float RoomWidth = 6, RoomDepth = 4;

std::vector<Vector3> Rectangle(float minX, float minZ, float maxX, float maxZ) {
    return {{minX, 0, minZ}, {maxX, 0, minZ}, {maxX, 0, maxZ}, {minX, 0, maxZ}};
}

/// The kitchen's furniture, as the cottage's walk areas have it, around the kitchen's middle.
std::vector<NavObstacle> KitchenObstacles() {
    const fs::path source = ExecutableFolder() / "../../../content/Navigation/Cottage.json";
    if (!fs::exists(source))
        throw std::runtime_error("The cottage's walk areas are not at " + source.string());
    std::vector<NavObstacle> obstacles;
    const Json cottage = Json::Parse(ReadFile(source));
    for (const Json& obstacle : cottage.At("Obstacles").AsArray()) {
        NavObstacle footprint{.Height = obstacle.At("Height").AsFloat()};
        for (const Json& point : obstacle.At("Points").AsArray())
            footprint.Points.push_back(
                {point.AsArray()[0].AsFloat(), point.AsArray()[1].AsFloat(), point.AsArray()[2].AsFloat()});
        if (std::abs(footprint.Points[0].x) < RoomWidth / 2)
            obstacles.push_back(std::move(footprint));
    }
    if (obstacles.empty())
        throw std::runtime_error("The cottage's walk areas have no furniture in the kitchen.");
    return obstacles;
}

/// The room's floor and furniture repeated `copies` times along x and z, with a wall across the front of the first
/// copy, from its front edge to half a unit before the table.
NavMeshSource Floor(const std::vector<NavObstacle>& room, int copies) {
    NavMeshSource source{.WalkAreas = {{.Points = Rectangle(-RoomWidth / 2, -RoomDepth / 2, RoomWidth * (copies - 0.5f),
                                                            RoomDepth * (copies - 0.5f))}}};
    for (int x = 0; x < copies; ++x)
        for (int z = 0; z < copies; ++z)
            for (const NavObstacle& obstacle : room) {
                NavObstacle& copy = source.Obstacles.emplace_back(obstacle);
                for (Vector3& point : copy.Points)
                    point += Vector3(RoomWidth * x, 0, RoomDepth * z);
            }
    source.Obstacles.push_back({.Points = Rectangle(-0.1f, -RoomDepth / 2 - 1, 0.1f, -0.6f), .Height = 2});
    return source;
}

/// One way round the wall, from the front left of the first copy to its front right.
void FindPath(const NavMeshInstance& mesh) {
    const NavMeshPath path = Navigation::CalculatePath({-2, 0, -1.6f}, {2, 0, -1.6f});
    if (path.Status != NavMeshPathStatus::Complete || path.Corners.size() < 3 || !mesh)
        throw std::runtime_error("The way round the wall was not found.");
    benchmark::DoNotOptimize(path.Corners.data());
}

void PathGrowth(benchmark::State& state) {
    const TempFolder folder;
    GameOptions options;
    options.DeviceClock = std::make_shared<SteppedClock>();
    options.PrintConsole = false;
    options.DataFolder = folder.Path();
    const Game game(options);
    const std::vector<NavObstacle> kitchen = KitchenObstacles();
    const NavMeshData shipped = BuildNavMesh(Floor(kitchen, 1));
    const NavMeshData crowded = BuildNavMesh(Floor(kitchen, Copies));
    // Each mesh alone in the navigation while its paths are timed.
    const auto timed = [](const NavMeshData& data) {
        return Sampler([&data] {
            const NavMeshInstance mesh = Navigation::Add(data, Vector3(0));
            const double seconds = SecondsOf([&] {
                for (int path = 0; path < 200; ++path)
                    FindPath(mesh);
            });
            Navigation::Remove(mesh);
            return seconds;
        });
    };
    ReportRatio(state, "path_growth", timed(crowded), timed(shipped));
}

BENCHMARK(PathGrowth)->Iterations(31);

} // namespace
