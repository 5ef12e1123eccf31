#include <csignal>
#include <iostream>

#include <fmt/format.h>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "leaderboard/load_run.h"
#include "runtime/data/files.h"
#include "standins/leaderboard/leaderboard_listener.h"
#include "standins/leaderboard/leaderboard_server.h"

using namespace TansyBrook;

namespace {

constexpr std::string_view Usage =
    "usage: tansybrook-leaderboard serve [--data-dir DIR] [--config FILE] [--port N]\n"
    "       tansybrook-leaderboard load [--players N] [--kill] [--seconds S] [--data-dir DIR]\n"
    "serve runs the leagues' leaderboard server on 127.0.0.1 and prints its port. load starts one of its own, lets N\n"
    "players (1000) register and report at once, with SIGKILL in the middle when asked, checks what the server kept\n"
    "and prints the figures as one line of JSON; it fails when anything was lost or took longer than S seconds.\n"
    "The settings are those of docs/leaderboard_server.md.";
/// The server's threads, as many as the game's local server has.
constexpr size_t Workers = 4;

struct Options {
    std::string Mode;
    std::filesystem::path DataFolder;
    std::filesystem::path Config;
    int Port = 0;
    LoadRun Load;
};

Options Parse(int argc, char** argv) {
    Options options;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        const auto value = [&]() -> std::string {
            if (++index >= argc)
                throw std::invalid_argument(fmt::format("{} needs a value", argument));
            return argv[index];
        };
        if (argument == "--data-dir")
            options.DataFolder = value();
        else if (argument == "--config")
            options.Config = value();
        else if (argument == "--port")
            options.Port = std::stoi(value());
        else if (argument == "--players")
            options.Load.Players = std::stoi(value());
        else if (argument == "--seconds")
            options.Load.Seconds = std::stod(value());
        else if (argument == "--kill")
            options.Load.Kill = true;
        else if (options.Mode.empty() && !argument.starts_with("-"))
            options.Mode = argument;
        else
            throw std::invalid_argument(fmt::format("Unknown argument {}\n{}", argument, Usage));
    }
    return options;
}

/// Each of a thousand players holds a connection, more than the usual limit of open files.
void RaiseFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

int Serve(const Options& options) {
    // A server started by a load run ends with it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const std::filesystem::path folder = options.DataFolder.empty() ? "." : options.DataFolder;
    std::filesystem::create_directories(folder);
    const Json config = options.Config.empty() ? Json::Object() : Json::Parse(ReadFile(options.Config));
    const auto server = std::make_shared<LeaderboardServer>(LeaderboardSettings::Of(config, folder));
    try {
        server->Open();
    } catch (const DamagedDatabaseError& error) {
        // Unlike the game's own board, this one may hold real players: what is left of them is theirs to recover.
        std::cerr << fmt::format("tansybrook-leaderboard: the file {} is damaged ({}). The server does not start and "
                                 "leaves the file as it is: put back a copy from before the damage, or move the file "
                                 "away to start with empty boards.",
                                 server->Settings().Database.string(), error.what())
                  << std::endl;
        return 1;
    }
    LeaderboardListener listener(server, options.Port, Workers);
    std::cout << listener.Port() << std::endl;
    listener.Wait();
    return 0;
}

int RunLoad(Options options) {
    std::optional<std::filesystem::path> temporary;
    if (options.Load.DataFolder = options.DataFolder; options.Load.DataFolder.empty()) {
        std::string pattern = std::filesystem::temp_directory_path() / "tansybrook-leaderboard-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("Cannot create " + pattern);
        temporary = options.Load.DataFolder = pattern;
    }
    // However the run ends, it ends.
    alarm(static_cast<unsigned>(options.Load.Seconds) + 10);
    const Json figures = options.Load.Run();
    if (temporary)
        std::filesystem::remove_all(*temporary);
    std::cout << figures.Dump() << std::endl;
    return figures.At("failures").AsArray().empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const Options options = Parse(argc, argv);
        RaiseFileLimit();
        signal(SIGPIPE, SIG_IGN);
        if (options.Mode == "serve")
            return Serve(options);
        if (options.Mode == "load")
            return RunLoad(options);
        std::cout << Usage << std::endl;
        return options.Mode.empty() || options.Mode == "help" ? 0 : 2;
    } catch (const std::exception& error) {
        std::cerr << "tansybrook-leaderboard: " << error.what() << std::endl;
        return 2;
    }
}
