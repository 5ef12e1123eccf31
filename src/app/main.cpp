/*
 * Runs the program from its command line to its exit. Play takes hold of the data folder and opens
 * the console output and window once, then makes a Game for each pass of its loop. A game that
 * ends without a request to quit is followed by a new one in the same window.
 */
#include "app/command_line.h"
#include "app/console_output.h"
#include "app/data_folder.h"
#include "app/launch.h"
#include "app/start_trace.h"
#include "engine/host/host_window.h"
#include "engine/host/screen.h"
#include "runtime/values/random.h"

using namespace TansyBrook;

namespace {

int Play(CommandLine& commandLine) {
    double begun = StartTrace::Now();
    if (commandLine.AnswerQuestions("usage: tansybrook [OPTIONS]\nA colour-by-number game."))
        return 0;
    if (!commandLine.Operands.empty())
        throw std::invalid_argument("unexpected argument " + commandLine.Operands.front());

    GameOptions& options = commandLine.Options;
    // Declared before the console and window and outside the loop, so the folder stays held across
    // reloads and is let go last.
    const DataFolder dataFolder(options.DataFolder);
    options.DataFolder = dataFolder.Path();
    options.PrintConsole = false;
    ConsoleOutput console(dataFolder.Path(), stderr);
    // The window also turns SIGINT and SIGTERM into a request to close, so that the game saves first.
    const auto window = std::make_shared<HostWindow>(
        HostWindow::Options{.Title = "Tansy Brook", .Size = commandLine.Size.value_or(Vector2Int(0))});
    double windowOpened = StartTrace::Now();

    for (bool quit = false; !quit; begun = windowOpened = 0) { // A reload is traced from its own launch.
        // A seed given on the command line serves every reload alike; without one each game draws
        // its own.
        options.Seed = commandLine.Seed.value_or(static_cast<uint32_t>(Random::UnpredictableSeed()));
        Game game(options);
        console.Follow();
        Screen::Attach(window);
        LaunchGameTracing(commandLine.TraceStart ? stdout : nullptr, begun, windowOpened);
        game.Run();
        quit = game.IsQuitRequested();
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return RunProgram("tansybrook", argc, argv, Play);
}
