#include "../tests/support/temp_folder.h"
#include "bench_game.h"
#include "catalogue/pictures/level_data.h"
#include "figures.h"
#include "painting/gameplay/core_gameplay.h"
#include "runtime/types/container.h"

using namespace TansyBrook;

namespace {

/// The median frame of a stroke with the finger tool. Nothing is drawn, so all of it is the game's own time.
void DragPaint(benchmark::State& state) {
    const TempFolder home;
    BenchGame::TurnRocketsOff(home.Path());
    BenchGame::TurnLessonsOff(home.Path());
    for (const int side : {32, 256})
        BenchGame::AddPicture(home.Path(), side);
    BenchGame game(home.Path());
    const auto medianFrame = [&](int side) {
        std::vector<double> frames;
        game.Play(side);
        game.Stroke([&](const auto& step) { frames.push_back(SecondsOf(step)); });
        game.Leave();
        return Median(frames);
    };
    ReportRatio(state, "drag_growth", std::bind_front(medianFrame, 256), std::bind_front(medianFrame, 32));
}

/// The painting screen with its tools and mechanics. The lobby's curtains are left out: they take as long for any
/// picture, which would flatter the large one.
void OpenAndClose(benchmark::State& state) {
    const TempFolder home;
    BenchGame::TurnRocketsOff(home.Path());
    for (const int side : {64, 256})
        BenchGame::AddPicture(home.Path(), side);
    BenchGame game(home.Path());
    const auto gameplay = RootContainer().Resolve<ICoreGameplayController>();
    const auto def = BenchGame::PaintingDef();

    const auto perCell = [&](int side) {
        const auto openAndClose = [&] {
            game.Await(gameplay->InitializeAsync(BenchGame::Picture(side), def));
            game.RunFrame();
            gameplay->StopPainting();
            game.Await(gameplay->DisposeAsync());
            game.RunFrame();
        };
        return SecondsOf(openAndClose) / (side * side);
    };
    ReportRatio(state, "open_growth", std::bind_front(perCell, 256), std::bind_front(perCell, 64));
}

BENCHMARK(DragPaint)->Iterations(9);
BENCHMARK(OpenAndClose)->Iterations(15);

} // namespace
