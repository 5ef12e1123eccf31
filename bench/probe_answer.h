#pragma once

#include <cstdio>

#include <unistd.h>

namespace TansyBrook {

/// The window of every measurement.
constexpr int BenchWindowWidth = 540;
constexpr int BenchWindowHeight = 960;

/// Tells the program that started this one that the moment has come, and how many bytes are resident at it.
inline void AnswerProbe() {
    long pages = 0;
    if (std::FILE* status = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(status, "%*d %ld", &pages) == 1)
            std::printf("%ld\n", pages * sysconf(_SC_PAGESIZE));
        std::fclose(status);
    }
    std::fflush(stdout);
}

} // namespace TansyBrook
