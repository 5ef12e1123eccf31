#include "leaderboard/slow_clients.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace TansyBrook {
namespace {

using Clock = std::chrono::steady_clock;

double Percentile(std::vector<double> samples, double share) {
    if (samples.empty())
        return 0;
    std::ranges::sort(samples);
    return samples[static_cast<size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1];
}

/// A connection that sends its request a byte at a time.
class Drip {
public:
    Drip(std::string address, int port, std::string request)
        : _address(std::move(address)), _port(port), _request(std::move(request)) {}
    ~Drip() { Close(); }

    /// Sends the next byte, first opening the connection again when the server has closed it. False when the
    /// server let it go since the last byte.
    bool Next() {
        bool isKept = true;
        if (_socket >= 0) {
            char answer[512];
            const ssize_t count = recv(_socket, answer, sizeof answer, MSG_DONTWAIT);
            if (count >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
                // An answer, the end or an error: whatever it is, the server has done with this request.
                Close();
                isKept = false;
            }
        }
        if (_socket < 0)
            Open();
        if (_socket >= 0 && send(_socket, _request.data() + _sent % _request.size(), 1, MSG_NOSIGNAL) == 1) {
            ++_sent;
            ++Bytes;
        }
        return isKept;
    }

    int64_t Bytes = 0;

private:
    void Open() {
        _socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in from{.sin_family = AF_INET},
            to{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(_port))};
        inet_pton(AF_INET, _address.c_str(), &from.sin_addr);
        inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        if (bind(_socket, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
            connect(_socket, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0)
            Close();
        _sent = 0;
    }

    void Close() {
        if (_socket >= 0)
            close(_socket);
        _socket = -1;
    }

    std::string _address;
    int _port;
    std::string _request;
    int _socket = -1;
    size_t _sent = 0;
};

} // namespace

Engine::Json SlowClientRun::Run(int port, const std::string& path, const std::string& form) const {
    const Clock::time_point start = Clock::now();
    std::vector<std::string> failures;
    // A request that is never finished: its body is longer than what is ever sent.
    const std::string request = fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nContent-Type: "
                                            "application/x-www-form-urlencoded\r\nContent-Length: 100\r\n\r\n{}",
                                            path, port, std::string(1000, 'x'));
    std::vector<std::unique_ptr<Drip>> drips;
    for (int index = 0; index < SlowClients; ++index)
        drips.push_back(std::make_unique<Drip>(SlowAddress, port, request));

    std::atomic<bool> isDone = false;
    std::atomic<int64_t> letGo = 0;
    std::jthread dripping([&] {
        while (!isDone) {
            const Clock::time_point second = Clock::now();
            for (const auto& drip : drips)
                letGo += drip->Next() ? 0 : 1;
            while (!isDone && Clock::now() - second < std::chrono::seconds(1))
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    std::this_thread::sleep_for(std::chrono::duration<double>(HeadStartSeconds));

    std::vector<double> times;
    std::mutex timesMutex;
    std::atomic<int> next = 0, unanswered = 0;
    const Clock::time_point asked = Clock::now();
    {
        std::vector<std::jthread> askers;
        for (int index = 0; index < Concurrency; ++index) {
            askers.emplace_back([&] {
                while (next++ < Requests) {
                    httplib::Client client("127.0.0.1", port);
                    const auto timeout = std::chrono::duration<double>(RequestTimeoutSeconds);
                    client.set_connection_timeout(timeout);
                    client.set_read_timeout(timeout);
                    client.set_write_timeout(timeout);
                    const Clock::time_point sent = Clock::now();
                    const httplib::Result result =
                        form.empty() ? client.Get(path) : client.Post(path, form, "application/x-www-form-urlencoded");
                    const double seconds = std::chrono::duration<double>(Clock::now() - sent).count();
                    if (!result || result->status != 200) {
                        ++unanswered;
                        continue;
                    }
                    const std::lock_guard lock(timesMutex);
                    times.push_back(seconds);
                }
            });
        }
    }
    const double askedSeconds = std::chrono::duration<double>(Clock::now() - asked).count();
    isDone = true;
    dripping.join();
    int64_t dripped = 0;
    for (const auto& drip : drips)
        dripped += drip->Bytes;
    drips.clear();

    if (unanswered > 0)
        failures.push_back(fmt::format("{} of {} requests got no answer within {} s", unanswered.load(), Requests,
                                       RequestTimeoutSeconds));
    if (dripped < SlowClients)
        failures.push_back("The slow clients could not send");
    Engine::Json failed = Engine::Json::Array();
    for (const std::string& failure : failures)
        failed.Add(failure);
    return Engine::Json::Object({{"slow_clients", SlowClients},
                                 {"slow_bytes", dripped},
                                 {"slow_let_go", letGo.load()},
                                 {"requests", Requests},
                                 {"answered", static_cast<int64_t>(times.size())},
                                 {"p50_ms", Percentile(times, 0.5) * 1000},
                                 {"p99_ms", Percentile(times, 0.99) * 1000},
                                 {"max_ms", Percentile(times, 1) * 1000},
                                 {"requests_seconds", askedSeconds},
                                 {"seconds", std::chrono::duration<double>(Clock::now() - start).count()},
                                 {"failures", std::move(failed)}});
}

} // namespace TansyBrook
