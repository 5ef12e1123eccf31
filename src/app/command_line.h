#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/game.h"

namespace TansyBrook {

/// The options that the game and the scripted player share.
struct CommandLine {
    /// Throws, with one line fit for the user, on an unknown option or a value that cannot be used. Relative paths are
    /// taken from `base`.
    void Parse(std::span<const std::string> arguments, const std::filesystem::path& base = {});
    /// Prints the help or the version if either was asked for, and says whether it did.
    bool AnswerQuestions(std::string_view usage) const;

    GameOptions Options;
    std::optional<Vector2Int> Size;
    std::optional<uint32_t> Seed;
    /// What is not an option.
    std::vector<std::string> Operands;
    /// Print the parts of the start and their times once the start button takes taps.
    bool TraceStart = false;
    bool WantsHelp = false;
    bool WantsVersion = false;
};

/// Runs a program's body; an error that escapes it becomes one line and status 1.
int RunProgram(std::string_view name, int argc, char** argv, int (*body)(CommandLine& commandLine));

} // namespace TansyBrook
