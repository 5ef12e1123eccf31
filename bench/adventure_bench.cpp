#include <algorithm>

#include <fmt/format.h>

#include "../tests/support/temp_folder.h"
#include "adventures/character/adventure_character_controller.h"
#include "adventures/controller/level_view.h"
#include "bake/adventure_level_step.h"
#include "bench_game.h"
#include "core/service_locator.h"
#include "drive/pointer.h"
#include "engine/host/screen.h"
#include "figures.h"
#include "frames_against_fill.h"
#include "runtime/data/files.h"

using namespace TansyBrook;

namespace {

namespace fs = std::filesystem;

constexpr std::string_view LevelId = "FoggyRavine_1";
/// Of the generated level over the shipped one: its tiles, areas and obstacles.
constexpr int Copies = 10;

/// The sources, which ./bench.sh runs the benchmarks beside.
fs::path ShippedContent() {
    return fs::current_path() / "content";
}

/// The shipped level's map stacked `copies` times into the distance, each copy with areas and obstacles of its own;
/// the quest objects, the chest and the gold dynamite stay in the first copy only, as the definitions know one each.
AdventureLevelSource GrownLevel(int copies) {
    const fs::path folder = ShippedContent() / "Adventures" / LevelId;
    const std::string map = ReadFile(folder / "Map.txt");
    const Json shipped = Json::Parse(ReadFile(folder / "Level.json"));
    Json level = shipped;
    // Each copy takes rows above the last; an even count of rows keeps every row's shift.
    const int rows = static_cast<int>(std::count(map.begin(), map.end(), '\n'));
    if (rows % 2 != 0)
        throw std::runtime_error("The shipped map has an odd count of rows");
    // A character of its own for each kind of cell of each copy, from the letters past ASCII.
    const auto symbol = [](int index) {
        const int point = 0x100 + index;
        return std::string{static_cast<char>(0xC0 | (point >> 6)), static_cast<char>(0x80 | (point & 0x3F))};
    };
    Json legend = Json::Object(), areas = Json::Array(), objects = Json::Array();
    std::string grown;
    int next = 0;
    for (int copy = copies - 1; copy >= 0; --copy) {
        std::map<char, std::string> symbolOf;
        for (const auto& [shippedSymbol, kind] : shipped.At("Legend").AsObject()) {
            Json entry = kind;
            entry.Set("Area", fmt::format("{}_{}", kind.At("Area").AsText(), copy));
            symbolOf[shippedSymbol[0]] = symbol(next);
            legend.Set(symbol(next++), std::move(entry));
        }
        for (const char c : map)
            grown += symbolOf.contains(c) ? symbolOf[c] : std::string(1, c);
    }
    for (int copy = 0; copy < copies; ++copy) {
        for (const Json& area : shipped.At("Areas").AsArray()) {
            Json renamed = area;
            renamed.Set("Name", fmt::format("{}_{}", area.At("Name").AsText(), copy));
            areas.Add(std::move(renamed));
        }
        for (const Json& object : shipped.At("Objects").AsArray()) {
            const std::string& prefab = object.At("Prefab").AsText();
            if (copy > 0 && !prefab.starts_with("Adventures/World/Obstacles/"))
                continue;
            Json placed = object;
            const Json::Items& cell = object.At("Cell").AsArray();
            placed.Set("Cell", Json::Array({cell[0].AsInt(), cell[1].AsInt() + copy * rows}));
            if (copy > 0)
                placed.Set("Name", fmt::format("{}_{}", object.At("Name").AsText(), copy));
            objects.Add(std::move(placed));
        }
    }
    level.Set("Legend", std::move(legend));
    level.Set("Areas", std::move(areas));
    level.Set("Objects", std::move(objects));
    return {.Id = std::string(LevelId),
            .MapName = "Map.txt",
            .Map = grown,
            .LevelName = "Level.json",
            .Level = level.Dump(),
            .DefinitionsName = "Defs/Adventures.json",
            .Definitions = ReadFile(ShippedContent() / "Defs/Adventures.json")};
}

int TilesOf(const AdventureLevelSource& source) {
    return static_cast<int>(
        std::count_if(source.Map.begin(), source.Map.end(), [](char c) { return c != ' ' && c != '\n'; }));
}

/// A game whose adventure level is the shipped one, or the one grown from it.
struct AdventureGame {
    explicit AdventureGame(int copies) : Source(GrownLevel(copies)), Tiles(TilesOf(Source)) {
        BenchGame::TurnLessonsOff(Home.Path());
        if (copies > 1)
            WriteFileAtomically(Home.Path() / "content/Templates" / (std::string(LevelId) + ".json"),
                                BakeAdventureLevel(Source).Dump());
    }

    const TempFolder Home;
    const AdventureLevelSource Source;
    const int Tiles;
};

/// From the load to a ready loading screen, and from the level back to the main screen.
double TripSeconds(BenchGame& game) {
    double seconds = SecondsOf([&] { game.OpenAdventure(std::string(LevelId)); });
    game.EnterAdventure();
    seconds += SecondsOf([&] { game.LeaveAdventure(); });
    return seconds;
}

/// The seconds of some trips into the level and back per tile of the level, after one that warms the caches. One game
/// runs at a time, so the shipped level and the grown one take turns.
std::vector<double> SecondsPerTile(int copies, int trips) {
    const AdventureGame level(copies);
    BenchGame game(level.Home.Path());
    TripSeconds(game);
    std::vector<double> samples;
    for (int trip = 0; trip < trips; ++trip)
        samples.push_back(TripSeconds(game) / level.Tiles);
    return samples;
}

/// A trip per tile of the grown level over one of the shipped level.
void AdventureLoadGrowth(benchmark::State& state) {
    std::vector<double> shipped, grown;
    for (auto _ : state) {
        shipped = SecondsPerTile(1, 3);
        grown = SecondsPerTile(Copies, 3);
    }
    ReportRatio(state, "adventure_load_growth", grown, shipped);
}

BENCHMARK(AdventureLoadGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The shipped level drawn, under its fog, with the hedgehog walking to where the finger taps and the adventure
/// screen over it, against the fill in the game's own window.
void AdventureFrame(benchmark::State& state) {
    AdventureGame shipped(1);
    BenchGame game(shipped.Home.Path(), BenchGame::Drawing::On);
    game.OpenAdventure(std::string(LevelId));
    game.EnterAdventure();
    const Vector2 size = Screen::Size();
    // Two places of the open ground on either side of the start, at the height of the screen where the first view shows
    // the hedgehog, tapped in turn so that she keeps walking.
    const float height = (1 + CharacterViewHeight) / 2;
    const Vector2 places[] = {size * Vector2(0.25f, height), size * Vector2(0.75f, height)};
    const Ref<AdventureCharacterController> hedgehog = ServiceLocatorHack::Resolve<AdventureCharacterController>();
    const Vector3 start = hedgehog->Node()->Position();
    float farthest = 0;
    FramesAgainstFill frames;
    int frame = 0;
    for (auto _ : state) {
        frames.Run([&] {
            if (frame++ % 45 == 0)
                Pointer::Tap(places[(frame / 45) % 2]);
            game.RunFrame();
        });
        farthest = std::max(farthest, glm::distance(start, hedgehog->Node()->Position()));
    }
    if (farthest < 0.5f)
        throw std::runtime_error("The hedgehog stood still");
    frames.Report(state, "adventure_frame_vs_fill");
}

BENCHMARK(AdventureFrame)->Iterations(120);

} // namespace
