#pragma once

#include <functional>
#include <optional>
#include <string>

namespace TansyBrook {

class DrivenGame;
class ScriptLine;

/// Says what is the case instead, or nothing when the condition holds.
using Condition = std::function<std::optional<std::string>()>;

/// A value that a condition compares, or a script keeps, and what it is called in a failure.
struct Reading {
    std::string Subject;
    /// Nothing when it is not there.
    std::function<std::optional<std::string>()> Read;
};

/// Reads what follows `expect` or `until` (docs/driving.md). With `usable`, a locked target does not count yet.
Condition ReadCondition(ScriptLine& line, DrivenGame& game, bool usable);
/// Reads a setting, a file, a hero, the leaderboard's requests, the frame rate or a target, as a condition names them.
Reading ReadValue(ScriptLine& line, DrivenGame& game, bool usable);

} // namespace TansyBrook
