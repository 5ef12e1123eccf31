#pragma once

#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "runtime/data/json.h"

namespace TansyBrook {

/// Takes one measurement, in seconds.
using Sampler = std::function<double()>;

/// What has been reported so far: the JSON object that ends the output.
const Engine::Json& Figures();
/// A figure that is reported more than once keeps its highest, which is its worst, value.
void ReportFigure(benchmark::State& state, const std::string& name, double value);
/// Reports the ratio of two medians.
void ReportRatio(benchmark::State& state, const std::string& name, const std::vector<double>& measured,
                 const std::vector<double>& baseline);
/// Samples both sides in each iteration, so that whatever else the machine does slows them alike, and reports the ratio
/// of their medians. One round before that, which warms the caches, does not count.
void ReportRatio(benchmark::State& state, const std::string& name, const Sampler& measured, const Sampler& baseline);

double SecondsOf(const std::function<void()>& work);
/// Measures how long the work takes.
Sampler Timed(std::function<void()> work);
double Median(std::vector<double> samples);

} // namespace TansyBrook
