#pragma once

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>

#include "runtime/objects/console.h"

namespace TansyBrook {

/// Where the desktop program puts the console of its games. Every line goes to console.txt in the data folder, which a
/// new run starts afresh after keeping the last one as console.previous.txt. The terminal gets only what the player
/// needs: the notices, each once, and at the first error a line that says where to look.
class ConsoleOutput {
public:
    static constexpr std::string_view FileName = "console.txt";
    static constexpr std::string_view PreviousFileName = "console.previous.txt";

    ConsoleOutput(const std::filesystem::path& dataFolder, std::FILE* terminal);
    ConsoleOutput(const ConsoleOutput&) = delete;
    ~ConsoleOutput();

    /// Listens to the console of the game that runs now, until it ends.
    void Follow();

private:
    void Write(LogType type, std::string_view message);

    std::filesystem::path _path;
    std::FILE* _terminal;
    std::FILE* _file = nullptr;
    std::mutex _mutex;
    std::set<std::string, std::less<>> _notices;
    bool _hasPointedToErrors = false;
};

} // namespace TansyBrook
