#include <iostream>
#include <map>
#include <utility>

#include <benchmark/benchmark.h>

#include "ratio.h"
#include "runtime/json.h"

namespace {

/// The measured benchmark and its baseline, by the ratio's name.
auto& Ratios() {
    static std::map<std::string, std::pair<std::string, std::string>> ratios;
    return ratios;
}

/// Prints the usual table and remembers the times.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.iterations > 0)
                _seconds[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
    }

    /// Leaves out the ratios whose benchmarks did not run.
    Engine::Json MeasuredRatios() const {
        Engine::Json result = Engine::Json::Object();
        for (const auto& [name, benchmarks] : Ratios())
            if (_seconds.contains(benchmarks.first) && _seconds.contains(benchmarks.second))
                result.Set(name, static_cast<float>(_seconds.at(benchmarks.first) / _seconds.at(benchmarks.second)));
        return result;
    }

private:
    std::map<std::string, double> _seconds;
};

} // namespace

TansyBrook::BenchmarkRatio::BenchmarkRatio(std::string name, std::string measured, std::string baseline) {
    Ratios()[std::move(name)] = {std::move(measured), std::move(baseline)};
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::cout << reporter.MeasuredRatios().Dump() << '\n';
}
