/*
 * Compares whole processes through the probes: the time to start against a bare window, the start
 * with a large catalogue against the shipped one, and the memory held while painting beyond that
 * of a bare window.
 */
#include "../tests/support/temp_folder.h"
#include "bench_game.h"
#include "figures.h"
#include "probes.h"

using namespace TansyBrook;

namespace {

/// The start of a player who has been here before, since the first one stops to ask for consent.
Sampler LaterStart(const TempFolder& home) {
    // Runs once, before any sample is taken. The sampler returned keeps a reference to `home`, so
    // the folder must outlive it.
    BenchGame(home.Path()).Quit();
    return [&home] { return ProbeStart(home.Path()).Seconds; };
}

void Start(benchmark::State& state) {
    const TempFolder home;
    ReportRatio(state, "start_vs_window", LaterStart(home), [] { return ProbeBareWindow().Seconds; });
}

void StartWithLargeCatalogue(benchmark::State& state) {
    const TempFolder large, shipped;
    // The catalogue has to grow before LaterStart runs the first game on that folder.
    BenchGame::GrowCatalogue(large.Path(), 1000, 300);
    ReportRatio(state, "catalogue_growth", LaterStart(large), LaterStart(shipped));
}

void MemoryWhilePainting(benchmark::State& state) {
    for (auto _ : state) {
        const TempFolder home;
        BenchGame::AddPicture(home.Path(), 100);
        BenchGame::TurnRocketsOff(home.Path());
        BenchGame::TurnLessonsOff(home.Path());
        ReportFigure(state, "extra_memory_mb",
                     ProbePainting(home.Path()).ResidentMegabytes - ProbeBareWindow().ResidentMegabytes);
    }
}

BENCHMARK(Start)->Iterations(9);
BENCHMARK(StartWithLargeCatalogue)->Iterations(7);
BENCHMARK(MemoryWhilePainting)->Iterations(1);

} // namespace
