#include <csignal>
#include <iostream>

#include <fmt/format.h>

#include <sys/resource.h>
#include <unistd.h>

#include "engine/game.h"
#include "leaderboard/load_run.h"
#include "leaderboard/slow_clients.h"
#include "runtime/data/files.h"
#include "runtime/data/json_settings.h"
#include "standins/leaderboard/leaderboard_listener.h"
#include "standins/leaderboard/leaderboard_server.h"
#include "standins/server/local_server.h"

using namespace TansyBrook;

namespace {

constexpr std::string_view Usage =
    "usage: tansybrook-leaderboard serve [--data-dir DIR] [--config FILE] [--port N]\n"
    "       tansybrook-leaderboard load [--players N] [--kill] [--seconds S] [--data-dir DIR]\n"
    "       tansybrook-leaderboard load --slow-clients N [--requests M] [--in-game | --port P] [--config FILE]\n"
    "       tansybrook-leaderboard --help\n"
    "serve runs the leagues' leaderboard server on 127.0.0.1, at port N or one that is free, and prints the port on\n"
    "its first line; it keeps leaderboard.db and leagues_key.txt in DIR (the current folder without --data-dir) and\n"
    "runs until a signal stops it. A game plays on it with the settings LeaguesServerUrl "
    "(http://127.0.0.1:PORT/leagues)\n"
    "and LeaguesSecretKey (the key of leagues_key.txt, or of FILE). load starts one of its own, lets N players (1000)\n"
    "register and report at once, with SIGKILL in the middle when asked, checks what the server kept and prints the\n"
    "figures as one line of JSON; it fails when anything was lost or took longer than S seconds.\n"
    "With --slow-clients it holds N connections from 127.0.0.2 that each send a byte a second while M ordinary\n"
    "requests (1000) ask for the configuration, or with --in-game the game's own local server for /time, and fails\n"
    "when one of them is not answered; with --port it asks a leaderboard server that already listens there.\n"
    "The settings are those of docs/leaderboard_server.md.";

struct Options {
    std::string Mode;
    std::filesystem::path DataFolder;
    std::filesystem::path Config;
    int Port = 0;
    LoadRun Load;
    /// With --slow-clients.
    std::optional<SlowClientRun> Slow;
    bool InGame = false;
};

Options Parse(int argc, char** argv) {
    Options options;
    std::optional<int> requests;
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
        else if (argument == "--slow-clients")
            options.Slow.emplace().SlowClients = std::stoi(value());
        else if (argument == "--requests")
            requests = std::stoi(value());
        else if (argument == "--in-game")
            options.InGame = true;
        else if (argument == "--help" || argument == "-h")
            options.Mode = "help";
        else if (options.Mode.empty() && !argument.starts_with("-"))
            options.Mode = argument;
        else
            throw std::invalid_argument(fmt::format("Unknown argument {}\n{}", argument, Usage));
    }
    if (requests && options.Slow)
        options.Slow->Requests = *requests;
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

/// Reads the settings of the --config file with `read`, naming the file in any error.
template <class Read>
auto FromConfig(const Options& options, Read read) {
    try {
        const Json config = options.Config.empty() ? Json::Object() : Json::Parse(ReadFile(options.Config));
        const JsonSettings isObject(config);
        return read(config);
    } catch (const JsonError& error) {
        throw std::invalid_argument(fmt::format("{}: {}", options.Config.string(), error.what()));
    }
}

Json ReadConfig(const Options& options) {
    return FromConfig(options, [](const Json& config) { return config; });
}

std::filesystem::path TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tansybrook-leaderboard-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("Cannot create " + pattern);
    return pattern;
}

/// The slow clients against a server of this process: the standalone leaderboard, or the game's local server.
Json RunSlowClients(const Options& options) {
    const std::filesystem::path folder = TemporaryFolder();
    const Json config = ReadConfig(options);
    Json figures;
    if (options.Port != 0) {
        figures = options.Slow->Run(options.Port, "/leagues/config", "bundle_id=com.tansybrook.loadrun&id=p");
    } else if (options.InGame) {
        GameOptions game;
        game.PrintConsole = false;
        game.DataFolder = folder;
        game.Config = config;
        Game running(std::move(game));
        {
            const Ref<LocalServer> server = New<LocalServer>();
            const std::string url = server->Url(LocalServer::TimePath);
            figures = options.Slow->Run(std::stoi(url.substr(url.rfind(':') + 1)), std::string(LocalServer::TimePath));
            server->Dispose();
        }
        running.TearDown();
    } else {
        const auto server = std::make_shared<LeaderboardServer>(LeaderboardSettings::Of(config, folder));
        LeaderboardListener listener(server, 0, HttpListenerSettings::Of(config));
        figures = options.Slow->Run(listener.Port(), "/leagues/config", "bundle_id=com.tansybrook.loadrun&id=p");
    }
    std::filesystem::remove_all(folder);
    figures.Set("server", options.Port != 0 ? "port" : options.InGame ? "in-game" : "leaderboard");
    return figures;
}

int Serve(const Options& options) {
    const std::filesystem::path folder = options.DataFolder.empty() ? "." : options.DataFolder;
    std::filesystem::create_directories(folder);
    const auto [board, listening] = FromConfig(options, [&](const Json& config) {
        // The listener's first, since the board's make the key file once they are all taken.
        const HttpListenerSettings listening = HttpListenerSettings::Of(config);
        return std::pair(LeaderboardSettings::Of(config, folder), listening);
    });
    const auto server = std::make_shared<LeaderboardServer>(board);
    try {
        server->Open();
    } catch (const DamagedDatabaseError& error) {
        // Unlike the game's own board, this one may hold real players: what is left of them is theirs to recover.
        std::cerr << fmt::format("tansybrook-leaderboard: the file {} is damaged ({}). The server does not start and "
                                 "leaves the file as it is: put back a copy from before the damage, or move the file "
                                 "and its journal ({}-wal) away to start with empty boards.",
                                 server->Settings().Database.string(), error.what(),
                                 server->Settings().Database.filename().string())
                  << std::endl;
        return 1;
    }
    LeaderboardListener listener(server, options.Port, listening);
    std::cout << listener.Port() << std::endl;
    listener.Wait();
    return 0;
}

int RunLoad(Options options) {
    // However the run ends, it ends.
    alarm(static_cast<unsigned>(options.Load.Seconds) + 10);
    if (options.Slow) {
        const Json figures = RunSlowClients(options);
        std::cout << figures.Dump() << std::endl;
        return figures.At("failures").AsArray().empty() ? 0 : 1;
    }
    std::optional<std::filesystem::path> temporary;
    if (options.Load.DataFolder = options.DataFolder; options.Load.DataFolder.empty())
        temporary = options.Load.DataFolder = TemporaryFolder();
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
