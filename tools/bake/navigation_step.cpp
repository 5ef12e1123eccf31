/*
 * Turns each navigation source into a job that builds a mesh and wraps it in a template. Planning
 * only lists the files; reading, parsing and building happen when the job runs, so a bad source
 * becomes that job's error and does not stop the plan. The helpers carry JSON values over into the
 * mesh builder's structs, and an optional value that is left out keeps the default declared there.
 */
#include "bake/navigation_step.h"

#include <stdexcept>

#include "engine/navigation/nav_mesh_data.h"
#include "runtime/data/files.h"
#include "runtime/data/json.h"
#include "runtime/text/encoding.h"

namespace TansyBrook {
namespace {

namespace fs = std::filesystem;

Vector3 PointOf(const Json& json) {
    const Json::Items& xyz = json.AsArray();
    // Checked before indexing, so that a point with too few coordinates is not read past its end.
    // The message quotes the point to make it easy to find in the source.
    if (xyz.size() != 3)
        throw std::invalid_argument("A point has three coordinates, not " + std::to_string(xyz.size()) + ": " +
                                    json.Dump());
    return {xyz[0].AsFloat(), xyz[1].AsFloat(), xyz[2].AsFloat()};
}

std::vector<Vector3> PointsOf(const Json& shape) {
    std::vector<Vector3> points;
    for (const Json& point : shape.At("Points").AsArray())
        points.push_back(PointOf(point));
    return points;
}

const Json::Items& ListOf(const Json& source, std::string_view name) {
    // Static because the function returns a reference, which must outlive the call when the list
    // is left out.
    static const Json::Items none;
    const Json* list = source.Find(name);
    return list ? list->AsArray() : none;
}

void ReadSetting(const Json& settings, std::string_view name, float& value) {
    // Leaves `value` untouched when the setting is absent, so the caller must pass in a field that
    // already holds its default.
    if (const Json* given = settings.Find(name))
        value = given->AsFloat();
}

NavMeshBuildSettings SettingsOf(const Json& json) {
    NavMeshBuildSettings settings;
    if (const Json* given = json.Find("Settings")) {
        ReadSetting(*given, "CellSize", settings.CellSize);
        ReadSetting(*given, "CellHeight", settings.CellHeight);
        ReadSetting(*given, "AgentRadius", settings.AgentRadius);
        ReadSetting(*given, "AgentHeight", settings.AgentHeight);
        ReadSetting(*given, "AgentMaxClimb", settings.AgentMaxClimb);
        ReadSetting(*given, "AgentMaxSlope", settings.AgentMaxSlope);
    }
    return settings;
}

NavMeshSource SourceOf(const Json& json) {
    NavMeshSource source;
    for (const Json& area : ListOf(json, "WalkAreas")) {
        // The reference from emplace_back is used only within this round of the loop, since the
        // next emplace_back may move the elements.
        NavWalkArea& walk = source.WalkAreas.emplace_back(NavWalkArea{.Points = PointsOf(area)});
        if (const Json* number = area.Find("Area"))
            walk.Area = number->AsInt();
    }
    for (const Json& obstacle : ListOf(json, "Obstacles")) {
        NavObstacle& taken = source.Obstacles.emplace_back(NavObstacle{.Points = PointsOf(obstacle)});
        if (const Json* height = obstacle.Find("Height"))
            taken.Height = height->AsFloat();
    }
    for (const Json& link : ListOf(json, "Links")) {
        // Start and End are set for every link, while the fields below are overwritten only if
        // given.
        NavMeshLink& way =
            source.Links.emplace_back(NavMeshLink{.Start = PointOf(link.At("Start")), .End = PointOf(link.At("End"))});
        if (const Json* radius = link.Find("Radius"))
            way.Radius = radius->AsFloat();
        if (const Json* both = link.Find("Bidirectional"))
            way.Bidirectional = both->AsBool();
        if (const Json* area = link.Find("Area"))
            way.Area = area->AsInt();
    }
    return source;
}

} // namespace

void PlanNavigation(BakePlan& plan) {
    for (const fs::path& file : plan.Claim("Navigation", ".json")) {
        // Only the file name is kept, although Claim searches at any depth. Two sources with the
        // same name in different subfolders would thus make the same key, which the baker reports
        // as an error.
        const std::string name = file.stem().string();
        plan.Add({.Name = plan.NameOf(file),
                  .Inputs = {file},
                  .Code = "tools/bake/navigation_step.cpp",
                  .Run = [file, name] {
                      const Json json = Json::Parse(Engine::ReadFile(file));
                      const NavMeshData data = BuildNavMesh(SourceOf(json), SettingsOf(json));
                      // An empty mesh fails the job here, so that a source whose areas leave
                      // nothing to walk on is reported and not baked as a template without data.
                      if (data.Empty())
                          throw std::invalid_argument("Nothing of it is walkable.");
                      Json activator = Json::Object();
                      activator.Set("Data", ToBase64(data.Bytes));
                      Json template_ = Json::Object();
                      template_.Set("NavMeshActivator", std::move(activator));
                      // For example, Navigation/Meadow.json is baked under the key
                      // "Templates/Navigation/Meadow.json".
                      return std::vector<BakedFile>{{"Templates/Navigation/" + name + ".json", template_.Dump()}};
                  }});
    }
}

} // namespace TansyBrook
