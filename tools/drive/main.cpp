/*
 * Runs the command-line driver: it reads the options, takes commands from a script file or the
 * standard input, and lets a Driver play them, printing answers as lines of JSON. The exit code is
 * 0 when Play succeeds or a question such as usage was answered, and 1 when Play returns false.
 */
#include <iostream>
#include <sstream>

#include "app/data_folder.h"
#include "app/launch.h"
#include "app/start_trace.h"
#include "drive/driver.h"
#include "runtime/data/files.h"

using namespace TansyBrook;

namespace {

constexpr std::string_view Usage =
    "usage: tansybrook-drive [OPTIONS] [SCRIPT]\n"
    "Plays the game without a window, a command a line (from the standard input when there is no SCRIPT), and\n"
    "answers each with a line of JSON. The commands are described in docs/driving.md.";

int Drive(CommandLine& commandLine) {
    double begun = StartTrace::Now();
    if (commandLine.AnswerQuestions(Usage))
        return 0;
    if (commandLine.Operands.size() > 1)
        throw std::invalid_argument("only one script can be played");
    const bool hasScript = !commandLine.Operands.empty();
    const std::filesystem::path name = hasScript ? commandLine.Operands.front() : "stdin";
    std::istringstream script(hasScript ? ReadFile(name) : "");
    if (hasScript)
        Driver::ApplyScriptOptions(name, commandLine);

    // Declared before the driver, so it is destroyed after it.
    const DataFolder dataFolder(commandLine.Options.DataFolder);
    commandLine.Options.DataFolder = dataFolder.Path();
    // Its answers go to the standard output, so the trace goes with the console. A restart is traced from its
    // launch.
    const auto launch = [&commandLine, &begun] {
        // The exchange gives the start time away once: the first launch gets begun, later ones get
        // 0.
        LaunchGameTracing(commandLine.TraceStart ? stderr : nullptr, std::exchange(begun, 0));
    };
    Driver driver(commandLine.Options, launch, [](const Json& answer) {
        // Flushed at once, so that a program on the other end of a pipe can read the answer before
        // it sends its next command.
        std::cout << answer.Dump() << '\n' << std::flush;
    });
    return driver.Play(hasScript ? script : std::cin, name) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return RunProgram("tansybrook-drive", argc, argv, Drive);
}
