// The leaderboard server as a program of its own, the settings it shares with the game, and the game's own settings,
// which stop its start alike.
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <thread>

#include <fmt/format.h>

#include "runtime/data/files.h"
#include "support/game_test.h"
#include "support/loopback_socket.h"
#include "support/raw_http_client.h"
#include "support/temp_folder.h"

namespace TansyBrook {
namespace {

namespace fs = std::filesystem;
using Engine::ExecutableFolder;
using Engine::ReadFile;
using Engine::TryReadFile;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Callers put the result in single quotes inside a shell command, so a path with spaces still
// reaches the program as one word.
std::string Program(std::string_view name) {
    return (ExecutableFolder() / name).string();
}

struct Finished {
    // RunIn leaves -1 here when the shell did not exit normally, a value that no real exit code
    // can equal.
    int Status = -1;
    /// The standard output and error streams, one after the other.
    std::string Output;
};

/// Runs a shell command in the folder, bounded should it not end by itself.
Finished RunIn(const TempFolder& folder, const std::string& command, int seconds = 60) {
    // Both streams land in the folder the command runs in, so a second run there overwrites the
    // first one's output, and a command must not use these two names for files of its own.
    const fs::path out = folder / "out.txt", err = folder / "err.txt";
    // `timeout` starts a program and knows no shell syntax, so a command made of several parts has
    // to come wrapped in `sh -c`, as the callers below do.
    const int status = std::system(fmt::format("cd '{}' && timeout {} {} >'{}' 2>'{}'", folder.Path().string(), seconds,
                                               command, out.string(), err.string())
                                       .c_str());
    // std::system returns a wait status rather than an exit code: on Linux an exit with 2 comes
    // back as 512, which WEXITSTATUS turns into 2 again. An output file that cannot be read counts
    // as empty text.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            TryReadFile(out).value_or("") + TryReadFile(err).value_or("")};
}

// Signal 0 delivers nothing and just asks whether the process can be signalled. An ended process
// that its parent has not collected yet still counts as running.
bool IsRunning(pid_t pid) {
    return kill(pid, 0) == 0;
}

/// Stops a server started in the background, however the test ends.
struct Stopped {
    // 0 stands for no server. The destructor has to check for it, since kill with a pid of 0 would
    // signal the test's own process group.
    pid_t Pid = 0;
    ~Stopped() {
        // Waits up to 100 times 50 ms, so 5 seconds, for the process to go. Declare the guard
        // after the folder the server writes to: destruction runs backwards, and the server then
        // ends before its folder does.
        if (Pid > 0 && kill(Pid, SIGTERM) == 0) {
            for (int wait = 0; wait < 100 && IsRunning(Pid); ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
};

/// The lines of the first indented block below the page's heading, without their indent.
std::vector<std::string> IndentedBlockBelow(const fs::path& page, std::string_view heading) {
    // A page that cannot be opened yields an empty block, so the caller has to check the size
    // before it takes a line.
    std::ifstream in(page);
    std::string line;
    std::vector<std::string> block;
    bool below = false;
    while (std::getline(in, line)) {
        // The heading must match the whole line, and once it is found the flag stays set for the
        // lines that follow.
        below = below || line == heading;
        // Unindented lines are skipped until the block has begun; after that the first one, even a
        // blank one, ends it. A heading followed by "", "    a", "    b", "" gives {"a", "b"}.
        if (below && line.starts_with("    "))
            block.push_back(line.substr(4));
        else if (!block.empty())
            break;
    }
    return block;
}

TEST(LeaderboardProgramTest, HelpPrintsTheUsage) {
    const TempFolder folder;
    for (const char* help : {"--help", "-h", "help"}) {
        const Finished run = RunIn(folder, fmt::format("'{}' {}", Program("tansybrook-leaderboard"), help));
        EXPECT_EQ(run.Status, 0) << help << ": " << run.Output;
        EXPECT_THAT(run.Output, StartsWith("usage: tansybrook-leaderboard serve")) << help;
        // The expected text spans a line break, so wrapping the usage differently fails this check
        // too.
        EXPECT_THAT(run.Output, HasSubstr("prints the port on\nits first line")) << help;
    }
    const Finished wrong = RunIn(folder, fmt::format("'{}' serve --colour", Program("tansybrook-leaderboard")));
    EXPECT_EQ(wrong.Status, 2);
    EXPECT_THAT(wrong.Output, HasSubstr("Unknown argument --colour"));
}

TEST(LeaderboardProgramTest, ServeStartedInTheBackgroundOutlivesItsShellUntilASignalStopsIt) {
    const TempFolder folder;
    // The shell that starts it ends a moment later, as a terminal's does when it is closed after `nohup ... &`.
    const Finished shell = RunIn(folder, fmt::format("sh -c \"'{}' serve >port.txt 2>serve.txt & echo \\$! >pid.txt; "
                                                     "sleep 1\"",
                                                     Program("tansybrook-leaderboard")));
    ASSERT_EQ(shell.Status, 0) << shell.Output;
    // The backslash keeps the outer shell from expanding `$!`, so it is the inner shell that
    // writes the pid of its latest background job, the server.
    const pid_t pid = std::stoi(ReadFile(folder / "pid.txt"));
    std::string port;
    // The redirection creates port.txt before the server prints to it, so an empty file means the
    // same as a missing one: wait on, for up to 200 times 100 ms, or 20 seconds.
    for (int wait = 0; wait < 200 && port.empty(); ++wait) {
        port = TryReadFile(folder / "port.txt").value_or("");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // The newline shows that the number has been written to its end; std::stoi below would accept
    // the first digits of a port just as readily.
    ASSERT_THAT(port, testing::EndsWith("\n")) << "the port on the first line";
    // The starting shell has ended by now. The pause gives a server that would go down with it the
    // time to do so before it is looked for.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_TRUE(IsRunning(pid)) << TryReadFile(folder / "serve.txt").value_or("");
    EXPECT_THAT(RawHttpClient(std::stoi(port)).Ask("GET /time HTTP/1.1\r\n\r\n"), StartsWith("HTTP/1.1 200"));
    EXPECT_TRUE(fs::exists(folder / "leaderboard.db")) << "kept in the folder it was started in";
    // No settings were passed here, so a key file is made. The last test expects none, because its
    // settings hold the key.
    EXPECT_TRUE(fs::exists(folder / "leagues_key.txt"));

    kill(pid, SIGTERM);
    // The server is no child of this test, so it cannot be waited for with waitpid and is polled
    // instead, for up to 5 seconds.
    for (int wait = 0; wait < 100 && IsRunning(pid); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(IsRunning(pid));
}

TEST(LeaderboardProgramTest, ASettingOfTheWrongKindOrOutsideItsSenseStopsServeAndTheGameByName) {
    // Each case is a settings text and a part of the message that both programs must print for it.
    // Between them they cover a wrong kind, a number that is too large, a negative one and a root
    // that is no object.
    const struct {
        const char* Config;
        const char* Message;
    } refused[] = {
        {R"({"LeaguesSecretKey": 12345})", "LeaguesSecretKey: expected a text, found an integer"},
        {R"({"HttpServer": {"RequestSeconds": 1e308}})",
         "HttpServer.RequestSeconds: expected a number above 0 and at most 3600, found 1e+308"},
        {R"({"Leaderboard": {"SeasonSeconds": 1e18}})", "Leaderboard.SeasonSeconds: expected a whole number from 1"},
        {R"({"Leaderboard": {"MaxRequestBytes": -1}})", "Leaderboard.MaxRequestBytes: expected a whole number from 1"},
        {R"([{"Leaderboard": {}}])", "expected an object"},
    };
    for (const auto& [config, message] : refused) {
        SCOPED_TRACE(config);
        const TempFolder folder;
        folder.Write("settings.json", config);
        const Finished serve = RunIn(folder, fmt::format("'{}' serve --config settings.json --data-dir board",
                                                         Program("tansybrook-leaderboard")));
        // The server answers a bad setting with the same status 2 as an unknown argument, while
        // the game below ends with 1.
        EXPECT_EQ(serve.Status, 2);
        EXPECT_THAT(serve.Output, HasSubstr("tansybrook-leaderboard: settings.json: "));
        EXPECT_THAT(serve.Output, HasSubstr(message));
        // Neither file may appear in the data folder, which holds only if the settings are checked
        // before the server opens its database or makes a key.
        EXPECT_FALSE(fs::exists(folder / "board/leaderboard.db")) << "nothing was served";
        EXPECT_FALSE(fs::exists(folder / "board/leagues_key.txt")) << "nor a key made";

        // The script does nothing but quit, so a game that accepted the setting would not keep the
        // test waiting.
        folder.Write("quit.drive", "quit\n");
        const Finished game = RunIn(
            folder, fmt::format("'{}' --config settings.json --data-dir game quit.drive", Program("tansybrook-drive")));
        EXPECT_EQ(game.Status, 1);
        EXPECT_THAT(game.Output, HasSubstr(message));
    }
}

TEST(LeaderboardProgramTest, AGameSettingOfTheWrongKindStopsTheStartByNameBeforeItIsUsed) {
    // The setting, and the line the game ends with.
    const std::pair<const char*, const char*> refused[] = {
        {R"({"TimeRequestTimeout": "five"})",
         "tansybrook-drive: TimeRequestTimeout: expected a number above 0 and at most 3600, found a text"},
        {R"({"Offline": "yes"})", "tansybrook-drive: Offline: expected a boolean, found a text"},
        {R"({"Store": {"Development": {"SubscriptionDuration": "long"}}})",
         "tansybrook-drive: Store.Development.SubscriptionDuration: expected an integer, found a text"},
    };
    // A nested setting is named by its path from the root, joined with dots, so the innermost name
    // of the third case is not enough to match.
    for (const auto& [config, message] : refused) {
        SCOPED_TRACE(config);
        const TempFolder folder;
        folder.Write("settings.json", config);
        folder.Write("wait.drive", "wait 1\n");
        const Finished game = RunIn(
            folder, fmt::format("'{}' --config settings.json --data-dir game wait.drive", Program("tansybrook-drive")));
        EXPECT_EQ(game.Status, 1);
        EXPECT_THAT(game.Output, HasSubstr(message));
        // The driver's answer to a played command carries a "command" member, so its absence shows
        // that not even `wait 1` was run.
        EXPECT_THAT(game.Output, Not(HasSubstr("\"command\""))) << "refused before the script plays";
    }
}

TEST(LeaderboardProgramTest, AGameJoinsAServerRunAloneAsItsPageShows) {
    // The page's commands as they stand, in a folder of a copy of the repository whose build is this one, on a free
    // port, with the driver in the game's place.
    std::vector<std::string> commands =
        IndentedBlockBelow(ProjectFolder() / "docs/leaderboard_server.md", "## Running it alone");
    // The first three commands start the server and the fourth starts the game. The indexes below
    // rest on that order, so a change to the page's block has to be followed here.
    ASSERT_EQ(commands.size(), 4u);
    // The space at the end matters: it rules out a longer program name here, and it marks the
    // place where "-drive" is inserted further down.
    const std::string game = "../build/dev/bin/tansybrook ";
    ASSERT_TRUE(commands[3].starts_with(game)) << commands[3];
    // The socket lives for this one statement, which picks a port and gives it back before the
    // server asks for it.
    const std::string port = std::to_string(LoopbackSocket().Port());
    for (std::string& command : commands)
        command = std::regex_replace(command, std::regex("8090"), port);

    // The page's commands reach the programs through "../build/dev/bin/" from a folder one level
    // down, so a link at that place is all they need of a build.
    const TempFolder repository;
    fs::create_directories(repository / "build/dev");
    fs::create_directory_symlink(ExecutableFolder(), repository / "build/dev/bin");
    // One script runs all three commands so that a change of folder and `$!` carry over from line
    // to line. The pid file is written by a relative path and is read from board below, so the
    // commands must end up in that folder.
    repository.Write("serve.sh", commands[0] + "\n" + commands[1] + "\n" + commands[2] + "\necho $! >pid.txt\n");
    // The server inherits the script's redirection, so its first line and any error both go to
    // serve.txt.
    const Finished started = RunIn(repository, "sh -c 'sh serve.sh >serve.txt 2>&1'");
    ASSERT_EQ(started.Status, 0) << started.Output;
    const Stopped server{std::stoi(ReadFile(repository / "board/pid.txt"))};
    std::string printed;
    // Waits for a complete line rather than for any text, so a port that is half written is not
    // compared.
    for (int wait = 0; wait < 200 && !printed.ends_with("\n"); ++wait) {
        printed = TryReadFile(repository / "serve.txt").value_or("");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // Both streams share this file, so an exact match also shows that no warning or error was
    // printed beside the port.
    ASSERT_EQ(printed, port + "\n") << "the port on the first line";

    // A new player joins after the third picture, under a name of their own, since the bots are named as new players.
    std::string join = "include " + (ProjectFolder() / "tests/scenarios/rounds/leagues_join.drive").string() +
                       "\ntap LeaguesRegistrationWindow/Field\nkey End\n";
    // With the caret at the end of the field, twelve presses clear a name of up to twelve
    // characters before the new one is typed.
    for (int key = 0; key < 12; ++key)
        join += "key Backspace\n";
    // The two drags bring row 0 and then row 19 of the board into view; with row 20 expected to be
    // absent, the board has twenty players. The countdown is kept on the way, for the search in
    // the output after the run.
    join += R"(type Standalone
tap LeaguesRegistrationWindow/Done
until not LeaguesRegistrationWindow
# The board opens on the player's row, wherever the week has put it, and the season's end is the server's.
until "Standalone"
keep left LeaguesLeaderboardWindow/Timer
drag LeaguesLeaderboardWindow/Board/Scroll by 0,2000
until LeaguesLeaderboardWindow/Players/0
drag LeaguesLeaderboardWindow/Board/Scroll by 0,-3000
until LeaguesLeaderboardWindow/Players/19
expect not LeaguesLeaderboardWindow/Players/20
)";
    repository.Write("board/join.drive", join);
    // Inserting before the closing space turns "../build/dev/bin/tansybrook " into
    // "../build/dev/bin/tansybrook-drive " and leaves the page's arguments as they are.
    const std::string drive = commands[3].insert(game.size() - 1, "-drive");
    const Finished played =
        RunIn(repository,
              fmt::format("sh -c \"cd board && {} --data-dir game --content-dir '{}' join.drive\"", drive,
                          (ProjectFolder() / "tests/scenarios/overlays/no_lessons").string()),
              600);
    EXPECT_EQ(played.Status, 0) << played.Output.substr(0, 4000);
    std::smatch left;
    // The pattern itself contains a parenthesis followed by a quote, which would end a plain raw
    // string, hence the `re` delimiter.
    ASSERT_TRUE(std::regex_search(played.Output, left, std::regex(R"re("value":"Season ends in ([^"]*)")re")))
        << "the countdown was read";
    // The season is the server's running week, its end not counted from the driver's own clock, which starts in 2025.
    std::smatch days;
    // The match is copied into a named string because `days` points into the text it was found in.
    // "6d" passes and "7d" fails; a countdown without a day count has less than a day left and
    // needs no check.
    if (const std::string text = left[1]; std::regex_search(text, days, std::regex(R"((\d+)d)")))
        EXPECT_LT(std::stoi(days[1]), 7) << text;
    EXPECT_TRUE(fs::exists(repository / "board/leaderboard.db")) << "kept in the folder it was started in";
    EXPECT_FALSE(fs::exists(repository / "board/leagues_key.txt")) << "the settings gave the key";
}

} // namespace
} // namespace TansyBrook
