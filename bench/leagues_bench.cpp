#include <cstdio>

#include <fmt/format.h>

#include "figures.h"
#include "runtime/data/files.h"
#include "runtime/data/json.h"

using namespace TansyBrook;

namespace {

/// The last line of a load run of the leaderboard server's own program: a thousand players at once, after a warm-up.
Engine::Json LoadRun() {
    const std::string command = "'" + (Engine::ExecutableFolder() / "tansybrook-leaderboard").string() + "' load";
    std::FILE* output = popen(command.c_str(), "r");
    if (!output)
        throw std::runtime_error("Cannot start " + command);
    std::string text;
    char buffer[4096];
    while (const size_t count = std::fread(buffer, 1, sizeof buffer, output))
        text.append(buffer, count);
    if (pclose(output) != 0)
        throw std::runtime_error("The load run failed: " + text);
    return Engine::Json::Parse(text);
}

/// The reports' 99th percentile over that of the bare "/time", both under the same thousand clients.
void LeaguesReports(benchmark::State& state) {
    for (auto _ : state) {
        const Engine::Json figures = LoadRun();
        const double reports = figures.At("report_p99_ms").AsDouble(), times = figures.At("time_p99_ms").AsDouble();
        state.SetLabel(fmt::format("{:.4g} ms over {:.4g} ms", reports, times));
        ReportFigure(state, "leagues_p99_vs_time", reports / times);
    }
}

BENCHMARK(LeaguesReports)->Iterations(3)->Unit(benchmark::kSecond);

} // namespace
