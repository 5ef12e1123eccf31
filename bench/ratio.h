#pragma once

#include <string>

namespace TansyBrook {

/// Declared at namespace scope, adds one benchmark's time over another's to the JSON object that ends the output.
/// Unlike a time, such a ratio can be compared between machines.
struct BenchmarkRatio {
    BenchmarkRatio(std::string name, std::string measured, std::string baseline);
};

} // namespace TansyBrook
