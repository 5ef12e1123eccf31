/*
 * Runs the benchmarks and then prints the reported figures as JSON. A call that a probe handles
 * ends there. Otherwise this program's own options are applied and taken out of the arguments
 * before the benchmark library sees them. The exit status is 2 for an unknown argument and 1 for
 * an exception.
 */
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include <fmt/format.h>

#include "bench_game.h"
#include "figures.h"
#include "frames_against_fill.h"
#include "probes.h"

using namespace TansyBrook;

namespace {

/// "WxH", in pixels.
Vector2Int WindowSizeOf(std::string_view text) {
    Vector2Int size{};
    const auto across = text.find('x');
    // Without an "x" the position is `npos`, which `min` cuts to the text's length, so that
    // parsing stays inside the text.
    const auto [widthEnd, widthError] =
        std::from_chars(text.data(), text.data() + std::min(across, text.size()), size.x);
    // The search result is checked before it is used as an offset. Both numbers must be followed
    // by nothing else, so "540x960px" fails. "540x" passes here with a height of 0, which the
    // range check then refuses.
    const bool read =
        across != std::string_view::npos && widthError == std::errc() && widthEnd == text.data() + across &&
        std::from_chars(text.data() + across + 1, text.data() + text.size(), size.y).ptr == text.data() + text.size();
    if (!read || size.x < 16 || size.y < 16 || size.x > 8192 || size.y > 8192)
        throw std::invalid_argument(
            fmt::format("--size takes a window's width and height, such as 540x960, not {}", text));
    return size;
}

} // namespace

int main(int argc, char** argv) try {
    if (RunProbe({argv + 1, argv + argc}))
        return 0;
    // The probes inherit these, so that they too open a window on a machine without a desktop.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        // `false` leaves a driver that is already set in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", false);
        setenv("SDL_AUDIODRIVER", "dummy", false);
    }
    // Ours, which the benchmark library would take for a mistake.
    const auto ours = std::ranges::remove_if(argv + 1, argv + argc, [](std::string_view argument) {
        constexpr std::string_view FramesTo = "--frames_to=", Size = "--size=";
        if (argument == "--draw_times")
            FramesAgainstFill::TimeDraws(true);
        else if (argument == "--overdraw")
            FramesAgainstFill::ListOverdraw(true);
        else if (argument.starts_with(Size))
            BenchGame::SetWindowSize(WindowSizeOf(argument.substr(Size.size())));
        else if (argument == "--memory_parts")
            setenv(MemoryPartsVariable, "1", true);
        else if (argument.starts_with(FramesTo))
            FramesAgainstFill::SaveFramesTo(argument.substr(FramesTo.size()));
        else
            return false;
        return true;
    });
    // The kept arguments have moved to the front in their order, and the removed range begins
    // where they end.
    argc = int(ours.begin() - argv);
    // Initialize takes out the flags it knows, so whatever is left afterwards is unrecognized.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::cout << Figures().Dump() << '\n';
} catch (const std::exception& error) {
    std::cerr << "tansybrook-bench: " << error.what() << '\n';
    return 1;
}
