#include <benchmark/benchmark.h>

#include "../tests/support/pictures.h"
#include "../tests/support/temp_folder.h"
#include "catalogue/pictures/levels_data.h"
#include "catalogue/pictures/load_paintings_task.h"
#include "engine/game.h"
#include "ratio.h"
#include "runtime/container.h"
#include "runtime/files.h"
#include "runtime/json_stream.h"

using namespace TansyBrook;

namespace {

constexpr Vector2Int Size{100, 100};
constexpr int PaintedCells = 5000;

GameOptions OptionsIn(const TempFolder& folder) {
    GameOptions options;
    options.DeviceClock = std::make_shared<SteppedClock>();
    options.PrintConsole = false;
    options.DataFolder = folder.Path();
    options.ContentOverlays = {folder.Path()};
    return options;
}

Ref<LevelData> HalfPainted() {
    const auto level = New<LevelData>(0, TestPictures::Def("bench"), TestPictures::File(Size));
    level->Pixels = TestPictures::Cells(Size, PaintedCells);
    return level;
}

void SaveProgress(benchmark::State& state) {
    const TempFolder folder;
    const Game game(OptionsIn(folder));
    const Ref<LevelData> level = HalfPainted();
    for (auto _ : state) {
        ++level->PaintTime; // An unchanged file would not be written.
        level->SaveToDisk();
    }
}

/// The least that saving can cost: the same text from a bare writer, and the same replacement of the file.
void StreamProgress(benchmark::State& state) {
    const TempFolder folder;
    const std::vector<PixelSave> cells = TestPictures::Cells(Size, PaintedCells);
    const Json blank = Json::Parse(LevelOnDiskSave().Dump());
    for (auto _ : state) {
        JsonWriter writer;
        writer.BeginObject();
        for (const auto& [name, value] : blank.AsObject()) {
            if (name != "Pixels") {
                writer.Member(name, value);
                continue;
            }
            writer.Key(name).BeginArray();
            for (const PixelSave& cell : cells) {
                writer.BeginObject().Member("Id", cell.Id).Member("StepIdx", cell.StepIdx);
                writer.Key("Position").BeginObject().Member("x", cell.Position.x).Member("y", cell.Position.y);
                writer.EndObject().Member("ColorId", cell.ColorId).Member("IsPainted", cell.IsPainted).EndObject();
            }
            writer.EndArray();
        }
        WriteFileAtomically(folder.Path() / "image_bench.txt", writer.EndObject().Take());
    }
}

void RestoreProgress(benchmark::State& state) {
    const TempFolder folder;
    const Game game(OptionsIn(folder));
    const Ref<LevelData> level = HalfPainted();
    level->SaveToDisk();
    for (auto _ : state)
        level->RestoreFromDisk();
}

/// Starts a bare game and fills its catalogue with a thousand pictures besides the shipped ones.
void LoadThousandPaintings(benchmark::State& state) {
    const TempFolder folder;
    const std::string file = ReadFile(ExecutableFolder() / "../content/Paintings/watermill.bytes");
    for (int i = 0; i < 1000; ++i)
        AppendToFile(folder.Path() / "Paintings" / (std::to_string(i) + ".bytes"), file);
    for (auto _ : state) {
        Game game(OptionsIn(folder));
        RootContainer().Bind<LevelsData>();
        for (const Task<> load = New<LoadPaintingsTask>()->RunAsync({}, {}); !load.IsCompleted();)
            game.RunFrame();
        state.counters["Pictures"] = RootContainer().Resolve<LevelsData>()->Levels().size();
    }
}

BENCHMARK(SaveProgress)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StreamProgress)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RestoreProgress)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadThousandPaintings)->UseRealTime()->Unit(benchmark::kMillisecond);
const BenchmarkRatio SaveVsStream("save_vs_stream", "SaveProgress/real_time", "StreamProgress/real_time");

} // namespace
