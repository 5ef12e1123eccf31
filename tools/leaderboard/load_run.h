#pragma once

#include <filesystem>

#include "runtime/data/json.h"

namespace TansyBrook {

/// A bounded run of many players against a leaderboard server of its own, which it starts as a child of this program.
struct LoadRun {
    /// The players that register and report at once.
    int Players = 1000;
    /// Kills the server with SIGKILL once half the reports are answered, and starts it again on the same file.
    bool Kill = false;
    /// The run gives up after this, whatever is left.
    double Seconds = 50;
    /// The server's data folder; it holds the file that is checked.
    std::filesystem::path DataFolder;

    /// Warms up, times the bare "/time" under the same crowd, then lets every player register and report, with a few
    /// requests that must be refused among them. Gives the figures and "failures", each a sentence; none passes.
    Engine::Json Run() const;
};

} // namespace TansyBrook
