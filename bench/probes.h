#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace TansyBrook {

/// What a process of its own had cost by the moment that it was started to reach.
struct ProbeResult {
    double Seconds = 0;
    double ResidentMegabytes = 0;
};

// Each starts a process and waits for its end. They throw when it fails.
ProbeResult ProbeBareWindow();
/// The game in real time, until the start button takes taps. `home` is that of a BenchGame that has run and quit.
ProbeResult ProbeStart(const std::filesystem::path& home);
/// The game, drawn all the way through the library to a stroke on a picture of 100 x 100 cells.
ProbeResult ProbePainting(const std::filesystem::path& home);

/// Set, it has the painting probe tell where its memory goes (`--memory_parts`).
constexpr const char* MemoryPartsVariable = "TANSYBROOK_MEMORY_PARTS";

/// The other end of the last two: false when these are not a probe's arguments.
bool RunProbe(const std::vector<std::string>& arguments);

} // namespace TansyBrook
