/*
 * Times strokes and the opening of pictures at two sizes, in a game without a window, and declares
 * the ratio of the large picture's time to the small one's. PaintingGame sets up the services and
 * definitions and opens a striped picture by running frames itself. The stroke benchmark then
 * drives the pointer over the open scene and reports its own times, while the opening benchmark
 * leaves the timing to the library. The ratios find their benchmarks by registered name, so a
 * change to the arguments or iterations has to be made in those names too.
 */
#include <chrono>

#include <benchmark/benchmark.h>

#include "../tests/support/painting_scene.h"
#include "../tests/support/temp_folder.h"
#include "app/root_installer.h"
#include "defs/start_up_steps.h"
#include "drive/pointer.h"
#include "engine/game.h"
#include "ratio.h"

using namespace TansyBrook;

namespace {

/// A headless game with its services and definitions.
class PaintingGame {
public:
    // The members exist before this body runs, so the game is already there when its services are
    // installed. The steps go in order, each result taken before the next step starts.
    PaintingGame() {
        InstallGame(RootContainer());
        New<LoadRemoteConfigTask>()->RunAsync({}, {}).Result();
        New<LoadDefTask>()->RunAsync({}, {}).Result();
    }

    /// A square of diagonal stripes in 40 colours.
    static Ref<LevelData> Picture(int side) {
        CellImage image = CellImage::Filled(side, side, {});
        // The column plus the row picks the colour, so cells on one diagonal match: with side 32,
        // cell 33 is column 1, row 1, and its red is 2 * 6 = 12.
        for (int id = 0; id < side * side; ++id)
            image.Cells[id] = {static_cast<uint8_t>((id % side + id / side) % 40 * 6), 90, 160, 255};
        return PaintingScene::PictureOf(image);
    }

    Ref<PaintingScene> Open(const Ref<LevelData>& picture) {
        const Ref<PaintingScene> scene = New<PaintingScene>();
        const Task<> opening = scene->Open(picture);
        // Nothing else runs frames here, so the loop has to until the task is complete.
        while (!opening.IsCompleted())
            RunFrame();
        opening.Result();
        return scene;
    }

    void RunFrame() { _game.RunFrame(); }

private:
    GameOptions Options() const {
        GameOptions options;
        options.DeviceClock = std::make_shared<SteppedClock>();
        options.PrintConsole = false;
        options.DataFolder = _folder.Path();
        return options;
    }

    // Must stay above _game: Options() reads this path while _game is being initialised. Members
    // are destroyed in reverse order, so the folder also outlives the game.
    TempFolder _folder;
    Game _game{Options()};
};

/// The median frame of a stroke that winds through the middle of the picture and paints a cell a frame.
void DragPaint(benchmark::State& state) {
    constexpr int Stroke = 10;
    const int side = static_cast<int>(state.range());
    // Centres the 10 x 10 block of the stroke: its corner is cell (11, 11) at side 32 and (123,
    // 123) at side 256.
    const Vector2Int corner((side - Stroke) / 2);
    PaintingGame game;
    const Ref<PaintingScene> scene = game.Open(PaintingGame::Picture(side));
    scene->Placement->FocusOutAsync({0, 0}, 12, 0);
    for (auto _ : state) {
        // Each iteration starts from an unpainted picture, so that the stroke has the same cells
        // to paint again.
        scene->View->Unpaint();
        // The press lands one cell left of the block, and frames run until the controller is
        // dragging. The change of mode thus stays out of the measured frames.
        Pointer::Press(scene->OnScreen(corner - Vector2Int(1, 0)));
        while (scene->Controller->PaintMode() != PaintMode::Dragging)
            game.RunFrame();

        std::vector<double> frames;
        for (int step = 0; step < Stroke * Stroke; ++step) {
            // Odd rows run backwards, so that each step moves by one cell: step 9 is column 9 of
            // row 0, step 10 is column 9 of row 1, and step 13 is column 6 of row 1.
            const auto [row, along] = std::div(step, Stroke);
            const auto start = std::chrono::steady_clock::now();
            Pointer::MoveTo(scene->OnScreen(corner + Vector2Int(row % 2 ? Stroke - 1 - along : along, row)));
            frames.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        Pointer::Release();
        // At least 99 of the 100 cells must be painted, or the time would be that of a stroke that
        // did not do its work.
        if (scene->View->NumPaintedFragments() < Stroke * Stroke - 1)
            state.SkipWithError("The stroke missed its cells");
        // Of the 100 sorted times, the one at index 50 is reported, so a few slow frames do not
        // move the result.
        std::ranges::sort(frames);
        state.SetIterationTime(frames[frames.size() / 2]);
    }
}

BENCHMARK(DragPaint)->Arg(32)->Arg(256)->Iterations(40)->UseManualTime()->Unit(benchmark::kMicrosecond);
// The library builds these names from the argument, the fixed iterations and the manual timing set
// above.
const BenchmarkRatio DragGrowth("drag_growth", "DragPaint/256/iterations:40/manual_time",
                                "DragPaint/32/iterations:40/manual_time");

/// Opens and closes a picture until that has come to 256 x 256 cells, so that times compare cell for cell.
void OpenAndClose(benchmark::State& state) {
    const int side = static_cast<int>(state.range());
    PaintingGame game;
    const Ref<LevelData> picture = PaintingGame::Picture(side);
    const auto openAndClose = [&] {
        game.Open(picture)->Placement->Destroy();
        game.RunFrame();
    };
    // One round before the timed loop keeps the costs of the first opening out of it.
    openAndClose();
    for (auto _ : state) {
        // At side 64 this makes 65536 / 4096 = 16 rounds, at side 256 just one.
        for (int cells = 0; cells < 256 * 256; cells += side * side)
            openAndClose();
    }
}

BENCHMARK(OpenAndClose)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond);
const BenchmarkRatio OpenGrowth("open_growth", "OpenAndClose/256", "OpenAndClose/64");

} // namespace
