/*
 * Times how long a showcase template takes to be drawn and read back, at two window widths.
 */
#include <benchmark/benchmark.h>

#include "engine/game.h"
#include "engine/host/display.h"
#include "engine/scene/template.h"
#include "runtime/data/files.h"

using namespace Engine;

namespace {

/// A screen of widgets, drawn and read back at the given width.
void DrawShowcase(benchmark::State& state) {
    GameOptions options;
    options.DeviceClock = std::make_shared<SteppedClock>();
    options.ContentOverlays = {ExecutableFolder() / "../../../tests/content"};
    // The height follows in whole numbers: 540 gives 960, and 1080 gives 1920.
    options.WindowSize = {state.range(), state.range() * 16 / 9};
    const Game game(options);
    Template::Load("Drawing/Showcase")->Instantiate();
    // One capture ahead of the loop keeps first-time work out of the measurement.
    Display::Current().Capture();
    for (auto _ : state)
        benchmark::DoNotOptimize(Display::Current().Capture());
    state.counters["DrawCalls"] = Display::Current().DrawCalls();
}

BENCHMARK(DrawShowcase)->Arg(540)->Arg(1080)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
