#include "leaderboard/load_run.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <latch>
#include <map>
#include <optional>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "runtime/data/database.h"
#include "runtime/data/files.h"
#include "runtime/text/encoding.h"
#include "standins/leaderboard/leaderboard_settings.h"

namespace TansyBrook {
namespace {

constexpr std::string_view Board = "/leagues";
constexpr std::string_view Bundle = "com.tansybrook.loadrun";
constexpr int FirstRawScore = 1000;
constexpr int RefusalsOfEachKind = 10;
constexpr int RequestTimeoutSeconds = 20;
/// Statuses of the answers' "status".
constexpr int Registered = 0, Saved = 2;

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// The server, started as "serve" of this very program on the run's data folder.
class ServerProcess {
public:
    /// Every player of the run comes from 127.0.0.1, so the limit of connections from one address is raised to theirs.
    ServerProcess(const std::filesystem::path& dataFolder, int players) {
        const std::filesystem::path configFile = dataFolder / "load_run.json";
        const auto connections = static_cast<int64_t>(players) * 2 + 64;
        Engine::WriteFileAtomically(
            configFile,
            Engine::Json::Object({{"HttpServer", Engine::Json::Object({{"MaxConnections", connections},
                                                                       {"MaxConnectionsPerAddress", connections}})}})
                .Dump());
        std::string program = "/proc/self/exe", mode = "serve", option = "--data-dir", folder = dataFolder.string(),
                    configOption = "--config", config = configFile.string();
        char* arguments[] = {program.data(),      mode.data(),   option.data(), folder.data(),
                             configOption.data(), config.data(), nullptr};
        int ends[2];
        if (pipe(ends) != 0)
            throw std::runtime_error("Cannot make a pipe");
        const pid_t parent = getpid();
        _pid = fork();
        if (_pid == 0) {
            // The server ends with the run that started it, however the run ends; one started alone does not.
            // Between fork and exec only calls that are safe in a child of many threads.
            dup2(ends[1], STDOUT_FILENO);
            if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent)
                _exit(127);
            execv(program.c_str(), arguments);
            _exit(127);
        }
        const bool started = _pid > 0;
        close(ends[1]);
        char line[32] = "";
        const ssize_t count = started ? read(ends[0], line, sizeof line - 1) : -1;
        close(ends[0]);
        if (count <= 0) {
            Kill();
            throw std::runtime_error("The leaderboard server did not start");
        }
        _port = std::atoi(line);
    }

    ~ServerProcess() { Kill(); }

    int Port() const { return _port; }

    void Kill() {
        if (_pid <= 0)
            return;
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
        _pid = 0;
    }

private:
    pid_t _pid = 0;
    int _port = 0;
};

struct Answer {
    int HttpStatus = 0;
    Engine::Json Body;
    double Seconds = 0;
};

/// Reads the answer's JSON only when asked, so that a thousand clients take as little as they can from the server.
Answer Post(int port, std::string_view path, const std::string& body, bool isRead = true) {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(RequestTimeoutSeconds);
    client.set_read_timeout(RequestTimeoutSeconds);
    client.set_write_timeout(RequestTimeoutSeconds);
    const Clock::time_point start = Clock::now();
    const httplib::Result result = client.Post(std::string(path), body, "application/x-www-form-urlencoded");
    Answer answer{.Seconds = SecondsSince(start)};
    if (!result)
        return answer;
    answer.HttpStatus = result->status;
    if (!isRead) {
        // The server writes the status first.
        if (result->body.starts_with("{\"status\":"))
            answer.Body = Engine::Json::Object({{"status", std::atoi(result->body.c_str() + 10)}});
        return answer;
    }
    try {
        answer.Body = Engine::Json::Parse(result->body);
    } catch (const Engine::JsonError&) {
    }
    return answer;
}

/// The seconds that the bare time took, or none when it did not come.
std::optional<double> GetTime(int port) {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(RequestTimeoutSeconds);
    client.set_read_timeout(RequestTimeoutSeconds);
    const Clock::time_point start = Clock::now();
    const httplib::Result result = client.Get("/time");
    if (!result || result->status != 200 || !result->has_header("Date"))
        return std::nullopt;
    return SecondsSince(start);
}

int StatusOf(const Answer& answer) {
    const Engine::Json* status = answer.Body.Find("status");
    return answer.HttpStatus == 200 && status && status->IsInteger() ? status->AsInt() : -1;
}

/// A player's signed statistics, as the game sends them.
struct Report {
    std::string Player;
    int RawScore = 0;
    /// Each report of a player is later than the one before, or the server refuses it.
    int Time = 1000;

    std::string Meta() const {
        return fmt::format("{{\"Score\":{0},\"RawScore\":{0},\"RawScoreDiff\":{0},\"TimeDiff\":60,\"IsDonater\":0,"
                           "\"CatDiff\":0,\"CatAll\":1,\"DogDiff\":0,\"DogAll\":1,\"BombDiff\":0,\"BombAll\":2,"
                           "\"BucketDiff\":0,\"BucketAll\":3,\"PicturesCountDiff\":1,\"Time\":{1},\"GoldAmount\":0,"
                           "\"UseCheats\":0}}",
                           RawScore, Time);
    }

    std::string Signature(const std::string& key) const {
        return Engine::ToBase64(Engine::HmacSha1(
            key, fmt::format("{0}.{1}.{2}.{2}.{2}.60.0/1.0/1.0/2.0/3.0.1.{3}", Player, Bundle, RawScore, Time)));
    }

    Engine::FormFields Fields(const std::string& key, int season, std::optional<int64_t> room) const {
        Engine::FormFields fields{{"id", Player}, {"bundle_id", std::string(Bundle)}};
        if (room)
            fields.emplace_back("room_id", std::to_string(*room));
        fields.insert(fields.end(), {{"nickname", Player},
                                     {"season_id", std::to_string(season)},
                                     {"meta", Meta()},
                                     {"user_data", "{\"hasSubscription\":false}"},
                                     {"key", Signature(key)},
                                     {"app_version", "1.0.0"}});
        return fields;
    }
};

double Percentile99(std::vector<double> samples) {
    if (samples.empty())
        return 0;
    std::ranges::sort(samples);
    return samples[static_cast<size_t>(std::ceil(0.99 * static_cast<double>(samples.size()))) - 1];
}

/// Runs `body(i)` for every i below `count` on threads of their own, all let go at the same moment.
void AllAtOnce(int count, const std::function<void(int)>& body) {
    std::latch ready(count + 1);
    std::vector<std::jthread> threads;
    threads.reserve(static_cast<size_t>(count));
    for (int index = 0; index < count; ++index) {
        threads.emplace_back([&, index] {
            ready.arrive_and_wait();
            body(index);
        });
    }
    ready.arrive_and_wait();
}

} // namespace

Engine::Json LoadRun::Run() const {
    const Clock::time_point start = Clock::now();
    std::vector<std::string> failures;
    const std::string key = LeaderboardSettings::SecretKey(Engine::Json::Object(), DataFolder);
    auto server = std::make_unique<ServerProcess>(DataFolder, Players);
    const std::string configPath = std::string(Board) + "/config";
    const Answer config = Post(server->Port(), configPath, Engine::EncodeForm({{"bundle_id", std::string(Bundle)}}));
    if (StatusOf(config) != 1)
        throw std::runtime_error("The server gave no configuration");
    const int season = config.Body.At("season").At("id").AsInt();

    // The warm-up: every connection, thread and page the server will need has been made once.
    AllAtOnce(Players, [&](int) {
        GetTime(server->Port());
        Post(server->Port(), configPath, Engine::EncodeForm({{"bundle_id", std::string(Bundle)}}));
    });

    std::vector<double> times;
    std::mutex timesMutex;
    AllAtOnce(Players, [&](int) {
        const std::optional<double> seconds = GetTime(server->Port());
        const std::lock_guard lock(timesMutex);
        if (seconds)
            times.push_back(*seconds);
    });
    if (times.size() < static_cast<size_t>(Players))
        failures.push_back(fmt::format("{} clients were not told the time", Players - static_cast<int>(times.size())));

    // Requests that must be refused, each kind with its status and a message.
    const std::string registration = std::string(Board) + "/registration";
    std::atomic<int> wrongRefusals = 0;
    AllAtOnce(3 * RefusalsOfEachKind, [&](int index) {
        const Report report{fmt::format("refused_{}", index), 10};
        Engine::FormFields fields = report.Fields(key, season, std::nullopt);
        int expected = 0;
        switch (index % 3) {
        case 0: // signed with another key
            fields[6].second = report.Signature("another key of twenty");
            expected = 403;
            break;
        case 1: // without its statistics
            fields.erase(fields.begin() + 4);
            expected = 400;
            break;
        default: // far too long
            fields[2].second = std::string(100'000, 'x');
            expected = 413;
        }
        const Answer answer = Post(server->Port(), registration, Engine::EncodeForm(fields));
        const Engine::Json* message = answer.Body.Find("message");
        if (answer.HttpStatus != expected || !message || !message->IsText() || message->AsText().empty())
            ++wrongRefusals;
    });
    if (wrongRefusals > 0)
        failures.push_back(fmt::format("{} refusals came without their status or message", wrongRefusals.load()));

    // Every player registers at once, and then reports; a kill may cut the reports in the middle.
    std::vector<std::optional<int64_t>> rooms(static_cast<size_t>(Players));
    std::vector<char> reported(static_cast<size_t>(Players), 0);
    std::vector<double> reports;
    std::mutex reportsMutex;
    std::atomic<int> answered = 0;
    std::atomic<bool> killed = false;
    std::jthread killer;
    if (Kill) {
        killer = std::jthread([&](const std::stop_token& stop) {
            while (!stop.stop_requested() && answered < Players / 2)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (!stop.stop_requested()) {
                server->Kill();
                killed = true;
            }
        });
    }
    const int port = server->Port();
    AllAtOnce(Players, [&](int index) {
        const Report first{fmt::format("player_{}", index), FirstRawScore};
        const Answer joined = Post(port, registration, Engine::EncodeForm(first.Fields(key, season, std::nullopt)));
        if (StatusOf(joined) == Registered)
            rooms[static_cast<size_t>(index)] = joined.Body.At("room_id").AsInt64();
    });
    // Then all report at once, as the bare time was asked.
    AllAtOnce(Players, [&](int index) {
        const std::optional<int64_t> room = rooms[static_cast<size_t>(index)];
        if (!room)
            return;
        const Report second{fmt::format("player_{}", index), FirstRawScore + 1 + index, 1001};
        const Answer saved =
            Post(port, std::string(Board) + "/save", Engine::EncodeForm(second.Fields(key, season, *room)), false);
        if (StatusOf(saved) != Saved)
            return;
        reported[static_cast<size_t>(index)] = 1;
        ++answered;
        const std::lock_guard lock(reportsMutex);
        reports.push_back(saved.Seconds);
    });
    if (killer.joinable()) {
        killer.request_stop();
        killer.join();
    }
    if (Kill && !killed)
        failures.push_back("The server was not killed in the middle of the run");
    if (killed)
        server = std::make_unique<ServerProcess>(DataFolder, Players);

    // What the server has kept: every answered report once, and nothing twice.
    Engine::Database database(DataFolder / "leaderboard.db");
    std::map<std::pair<std::string, int64_t>, int64_t> stored;
    for (const Engine::SqlRow& row : database.Query(
             "SELECT player, raw_score, COUNT(*) FROM reports WHERE kind = 'save' GROUP BY player, raw_score"))
        stored[{row.at(0).AsText(), row.at(1).AsInt64()}] = row.at(2).AsInt64();
    int lost = 0, doubled = 0, registered = 0;
    for (int index = 0; index < Players; ++index) {
        registered += rooms[static_cast<size_t>(index)].has_value();
        if (!reported[static_cast<size_t>(index)])
            continue;
        const auto found = stored.find({fmt::format("player_{}", index), FirstRawScore + 1 + index});
        lost += found == stored.end();
        doubled += found != stored.end() && found->second > 1;
    }
    if (lost > 0 || doubled > 0)
        failures.push_back(fmt::format("Of the answered reports {} were lost and {} stored twice", lost, doubled));
    if (answered == 0)
        failures.push_back("No report was answered");

    // The restarted server shows the answered scores in its rooms.
    int unseen = 0;
    for (int index = 0; index < Players; index += std::max(1, Players / 20)) {
        if (!reported[static_cast<size_t>(index)])
            continue;
        const std::string player = fmt::format("player_{}", index);
        const Answer loaded = Post(server->Port(), std::string(Board) + "/load",
                                   Engine::EncodeForm({{"id", player},
                                                       {"bundle_id", std::string(Bundle)},
                                                       {"seasonId", "0"},
                                                       {"room_id", std::to_string(*rooms[static_cast<size_t>(index)])},
                                                       {"app_version", "1.0.0"}}));
        const Engine::Json* users = loaded.Body.Find("users");
        const bool seen =
            users && std::ranges::any_of(users->AsArray(), [&](const Engine::Json& row) {
                return row.At("id").AsText() == player && row.At("score").AsInt() == FirstRawScore + 1 + index;
            });
        unseen += !seen;
    }
    if (unseen > 0)
        failures.push_back(fmt::format("{} answered scores are missing from their rooms", unseen));

    const double seconds = SecondsSince(start);
    if (seconds > Seconds)
        failures.push_back(fmt::format("The run took {:.1f} s, more than {} s", seconds, Seconds));
    Engine::Json failed = Engine::Json::Array();
    for (const std::string& failure : failures)
        failed.Add(failure);
    return Engine::Json::Object({{"players", Players},
                                 {"registered", registered},
                                 {"reported", answered.load()},
                                 {"killed", killed.load()},
                                 {"time_p99_ms", Percentile99(times) * 1000},
                                 {"report_p99_ms", Percentile99(reports) * 1000},
                                 {"seconds", seconds},
                                 {"failures", std::move(failed)}});
}

} // namespace TansyBrook
