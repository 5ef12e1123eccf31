/*
 * Measures saving the progress of a half-painted picture and restoring it. Each benchmark runs a
 * Game on a temporary data folder and works on a level from HalfPainted. The save is reported as a
 * ratio to StreamProgress, which writes the same members with a bare writer, while the restore is
 * timed by itself.
 */
#include <benchmark/benchmark.h>

#include "../tests/support/pictures.h"
#include "../tests/support/temp_folder.h"
#include "engine/game.h"
#include "figures.h"
#include "runtime/data/files.h"
#include "runtime/data/json_stream.h"

using namespace TansyBrook;

namespace {

constexpr Vector2Int Size{100, 100};
// Half of the 100 x 100 cells.
constexpr int PaintedCells = 5000;

GameOptions OptionsIn(const TempFolder& folder) {
    GameOptions options;
    options.DeviceClock = std::make_shared<SteppedClock>();
    options.PrintConsole = false;
    options.DataFolder = folder.Path();
    return options;
}

Ref<LevelData> HalfPainted() {
    const auto level = New<LevelData>(0, TestPictures::Def("bench"), TestPictures::File(Size));
    level->Pixels = TestPictures::Cells(Size, PaintedCells);
    return level;
}

/// The least that saving can cost: the same text from a bare writer, and the same replacement of the file.
void StreamProgress(const Json& members, const std::vector<PixelSave>& cells, const std::filesystem::path& file) {
    JsonWriter writer;
    writer.BeginObject();
    for (const auto& [name, value] : members.AsObject()) {
        // Members other than Pixels are copied from the blank save as they stand. Pixels is
        // written cell by cell from `cells`, in its place among them.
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
    WriteFileAtomically(file, writer.EndObject().Take());
}

void SaveProgress(benchmark::State& state) {
    const TempFolder folder;
    const Game game(OptionsIn(folder));
    const Ref<LevelData> level = HalfPainted();
    // A default save, dumped and parsed back, gives StreamProgress the names and order of the
    // members.
    const Json blank = Json::Parse(LevelOnDiskSave().Dump());
    const auto save = [&] {
        ++level->PaintTime; // An unchanged file would not be written.
        level->SaveToDisk();
    };
    ReportRatio(state, "save_vs_stream", Timed(save),
                Timed([&] { StreamProgress(blank, level->Pixels, folder / "streamed.txt"); }));
}

void RestoreProgress(benchmark::State& state) {
    const TempFolder folder;
    const Game game(OptionsIn(folder));
    const Ref<LevelData> level = HalfPainted();
    // Saved once before the loop, so that each round has a file to read and reads the same one.
    level->SaveToDisk();
    for (auto _ : state)
        level->RestoreFromDisk();
}

BENCHMARK(SaveProgress)->Iterations(101);
BENCHMARK(RestoreProgress);

} // namespace
