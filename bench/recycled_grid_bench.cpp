/*
 * Times a frame of a scrolling grid with 100 and with 10000 items, which shows whether the cost of
 * a frame grows with the length of the list.
 */
#include <benchmark/benchmark.h>

#include "engine/game.h"
#include "engine/scene/template.h"
#include "ui/recycled/recycable_grid.h"

using namespace TansyBrook;

namespace {

constexpr std::string_view GridScreen =
    R"({"Canvas": {}, "children": [{"anchor": "fill", "ScrollRect": {}, "children": [
    {"anchor": "top-edge", "RecycableGrid": {"CellSize": [320, 320], "Spacing": [20, 20], "ItemTemplate":
        {"Shape": {"Radius": 24}, "children": [{"anchor": "fill", "Text": {"Text": "Picture"}}]}}}]}]})";

/// One frame of a grid that scrolls to and fro about its middle.
void ScrollGrid(benchmark::State& state) {
    GameOptions options;
    options.DeviceClock = std::make_shared<SteppedClock>();
    Game game(options);
    const Weak<RecycableGrid> grid =
        New<Template>("Grid", Json::Parse(GridScreen))->Instantiate()->GetComponentInChildren<RecycableGrid>();
    // Comes before the height is read, since the middle is worked out from the grid's size for
    // this many items.
    grid->Recalculate(static_cast<int>(state.range()));
    const float middle = grid->Node()->Size().y / 2;
    int frame = 0;
    for (auto _ : state) {
        // The grid swings up to 3000 units either way, about nine rows of 320 + 20, and a full
        // swing takes some 314 frames (2 pi / 0.02).
        grid->Node()->SetAnchoredPosition({0, middle + 3000 * std::sin(++frame * 0.02f)});
        game.RunFrame();
    }
}

BENCHMARK(ScrollGrid)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
