/*
 * Measures frames of four screens of the game against a fixed fill of the same window. Each
 * benchmark prepares a fresh folder before the game opens on it, brings up its screen, and hands
 * the steps that make frames to a FramesAgainstFill, which times and reports them. They share one
 * figure, so the highest of their ratios is the one that lasts.
 */
#include <cmath>

#include "../tests/support/temp_folder.h"
#include "bench_game.h"
#include "drive/pointer.h"
#include "engine/host/screen.h"
#include "frames_against_fill.h"

using namespace TansyBrook;

namespace {

void PaintingFrame(benchmark::State& state) {
    const TempFolder home;
    BenchGame::AddPicture(home.Path(), 100);
    BenchGame::TurnRocketsOff(home.Path());
    BenchGame::TurnLessonsOff(home.Path());
    BenchGame game(home.Path(), BenchGame::Drawing::On);
    game.Play(100);
    FramesAgainstFill frames;
    for (auto _ : state)
        game.Stroke([&](const auto& step) { frames.Run(step); });
    frames.Report(state, "frame_vs_fill", "painting_overdraw");
}

/// A finger drags the pictures up and down over half of the screen.
void LibraryFrame(benchmark::State& state) {
    const TempFolder home;
    BenchGame::TurnLessonsOff(home.Path());
    BenchGame game(home.Path(), BenchGame::Drawing::On);
    game.OpenLibrary();
    const Vector2 size = Screen::Size();
    FramesAgainstFill frames;
    // The press is where the drag begins: the cosine starts near 1, and 0.4 - 0.3 is 0.1. A full
    // swing to 0.7 and back takes about 63 frames.
    Pointer::Press(size * Vector2(0.25f, 0.1f));
    int frame = 0;
    for (auto _ : state)
        frames.Run([&] { Pointer::MoveTo(size * Vector2(0.25f, 0.4f - 0.3f * std::cos(++frame * 0.1f))); });
    frames.Report(state, "frame_vs_fill", "library_overdraw");
}

/// The open bank over the main screen, its packs scrolled up and down by a finger.
void BankFrame(benchmark::State& state) {
    const TempFolder home;
    BenchGame::TurnLessonsOff(home.Path());
    BenchGame game(home.Path(), BenchGame::Drawing::On);
    game.OpenBank();
    const Vector2 size = Screen::Size();
    FramesAgainstFill frames;
    Pointer::Press(size * Vector2(0.5f, 0.6f));
    int frame = 0;
    for (auto _ : state)
        frames.Run([&] { Pointer::MoveTo(size * Vector2(0.5f, 0.6f - 0.1f * std::cos(++frame * 0.1f))); });
    frames.Report(state, "frame_vs_fill");
}

/// The starter pack's window over the main screen, counting down.
void OfferFrame(benchmark::State& state) {
    const TempFolder home;
    BenchGame::TurnLessonsOff(home.Path());
    BenchGame game(home.Path(), BenchGame::Drawing::On);
    game.OpenStarterPack();
    FramesAgainstFill frames;
    for (auto _ : state)
        frames.Run([&] { game.RunFrame(); });
    frames.Report(state, "frame_vs_fill");
}

// One iteration is a whole stroke, and each of its steps is a run of its own. Below, an iteration
// is one run.
BENCHMARK(PaintingFrame)->Iterations(1);
BENCHMARK(LibraryFrame)->Iterations(120);
BENCHMARK(BankFrame)->Iterations(120);
BENCHMARK(OfferFrame)->Iterations(120);

} // namespace
