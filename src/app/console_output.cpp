/*
 * Writes each console line to a file that is opened afresh per run, and passes a few on to the
 * terminal. Follow registers Write as a listener, and its lambda holds a bare `this`, so the
 * object must outlive the listening.
 */
#include "app/console_output.h"

#include <fmt/format.h>

#include "core/utils/app_build_info.h"

namespace TansyBrook {

ConsoleOutput::ConsoleOutput(const std::filesystem::path& dataFolder, std::FILE* terminal)
    : _path(dataFolder / FileName), _terminal(terminal) {
    // Renaming must come before the file is opened with "w", which empties it. On a first run
    // there is nothing to rename, so the error is ignored.
    std::error_code ignored;
    std::filesystem::rename(_path, dataFolder / PreviousFileName, ignored);
    _file = std::fopen(_path.c_str(), "w");
    if (_file)
        std::fputs(fmt::format("Tansy Brook {}\n", ApplicationVersion()).c_str(), _file);
    else
        fmt::print(_terminal, "The console cannot be kept in {}: it comes here.\n", _path.string());
}

ConsoleOutput::~ConsoleOutput() {
    if (_file)
        std::fclose(_file);
}

void ConsoleOutput::Follow() {
    Console::AddListener([this](LogType type, std::string_view message) { Write(type, message); });
}

void ConsoleOutput::Write(LogType type, std::string_view message) {
    // Guards the file, the set of notices and the error flag together.
    const std::lock_guard lock(_mutex);
    const std::string line = Console::Line(type, message);
    if (!_file) {
        std::fputs(line.c_str(), _terminal);
        return;
    }
    std::fputs(line.c_str(), _file);
    // A crash loses nothing that came before it.
    std::fflush(_file);
    if (type == LogType::Notice && _notices.emplace(message).second)
        std::fputs(line.c_str(), _terminal);
    else if ((type == LogType::Error || type == LogType::Exception) && !std::exchange(_hasPointedToErrors, true))
        fmt::print(_terminal, "Something went wrong; {} has the details.\n", _path.string());
}

} // namespace TansyBrook
