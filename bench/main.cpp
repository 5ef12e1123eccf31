#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "figures.h"
#include "frames_against_fill.h"
#include "probes.h"

using namespace TansyBrook;

int main(int argc, char** argv) try {
    if (RunProbe({argv + 1, argv + argc}))
        return 0;
    // The probes inherit these, so that they too open a window on a machine without a desktop.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        setenv("SDL_VIDEODRIVER", "offscreen", false);
        setenv("SDL_AUDIODRIVER", "dummy", false);
    }
    // Ours, which the benchmark library would take for a mistake.
    const auto ours = std::ranges::remove_if(argv + 1, argv + argc, [](std::string_view argument) {
        constexpr std::string_view FramesTo = "--frames_to=";
        if (argument == "--draw_times")
            FramesAgainstFill::TimeDraws(true);
        else if (argument == "--memory_parts")
            setenv(MemoryPartsVariable, "1", true);
        else if (argument.starts_with(FramesTo))
            FramesAgainstFill::SaveFramesTo(argument.substr(FramesTo.size()));
        else
            return false;
        return true;
    });
    argc = int(ours.begin() - argv);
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
