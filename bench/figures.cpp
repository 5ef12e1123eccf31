/*
 * Collects the figures of a whole run in one JSON object, which benchmarks fill through the
 * reporting functions. A ratio is reduced to two medians and then passes through ReportFigure,
 * which sets the benchmark's own counter and updates the shared object.
 */
#include "figures.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

namespace TansyBrook {
namespace {

Engine::Json& Reported() {
    static Engine::Json figures = Engine::Json::Object();
    return figures;
}

} // namespace

const Engine::Json& Figures() {
    return Reported();
}

void ReportFigure(benchmark::State& state, const std::string& name, double value) {
    state.counters[name] = value;
    // The comparison is with the stored value, which was rounded up to hundredths: 1.231 is kept
    // as 1.24, so a later 1.235 changes nothing.
    if (const Engine::Json* earlier = Reported().Find(name); !earlier || earlier->AsDouble() < value)
        Reported().Set(name, std::ceil(value * 100) / 100);
}

void ReportRatio(benchmark::State& state, const std::string& name, const std::vector<double>& measured,
                 const std::vector<double>& baseline) {
    state.SetLabel(fmt::format("{:.4g} ms over {:.4g} ms", Median(measured) * 1000, Median(baseline) * 1000));
    ReportFigure(state, name, Median(measured) / Median(baseline));
}

void ReportRatio(benchmark::State& state, const std::string& name, const Sampler& measured, const Sampler& baseline) {
    measured();
    baseline();
    std::vector<double> above, below;
    for (auto _ : state) {
        above.push_back(measured());
        below.push_back(baseline());
    }
    ReportRatio(state, name, above, below);
}

double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Sampler Timed(std::function<void()> work) {
    return [work = std::move(work)] { return SecondsOf(work); };
}

double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    // An even count yields the upper of the middle two: of four samples, index 2. An empty list
    // makes `at` throw.
    return samples.at(samples.size() / 2);
}

} // namespace TansyBrook
