#include "standins/server/http_listener.h"

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <fcntl.h>
#include <limits>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "runtime/data/json_settings.h"
#include "runtime/text/text.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr size_t ReadChunk = 16 * 1024;
/// What one connection may read or drop at a turn of the loop, so that a fast one does not keep the others waiting.
constexpr size_t BytesPerTurn = 256 * 1024;
/// After its answer a connection reads and drops what its client still sends, for this long at most, so that the
/// client sees the answer rather than a reset.
constexpr auto LingerTime = std::chrono::seconds(1);
/// The settings' limits: each worker is a thread, and a request that takes an hour to come is not coming.
constexpr int64_t MostWorkers = 256;
constexpr double LongestRequestSeconds = 60 * 60;

std::string_view ReasonOf(int status) {
    switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 413: return "Content Too Large";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "Status";
    }
}

std::string Serialise(const HttpResponse& response, bool withBody) {
    std::string text = fmt::format("HTTP/1.1 {} {}\r\n", response.Status, ReasonOf(response.Status));
    for (const auto& [name, value] : response.Headers) {
        if (!EqualsIgnoreCase(name, "Content-Length") && !EqualsIgnoreCase(name, "Connection"))
            text += fmt::format("{}: {}\r\n", name, value);
    }
    text += fmt::format("Content-Length: {}\r\nConnection: close\r\n\r\n", response.Body.size());
    if (withBody)
        text += response.Body;
    return text;
}

HttpResponse Plain(int status) {
    return {.Status = status, .Headers = {{"Content-Type", "text/plain"}}, .Body = std::string(ReasonOf(status))};
}

std::optional<HttpMethod> MethodOf(std::string_view name) {
    if (name == "GET")
        return HttpMethod::Get;
    if (name == "HEAD")
        return HttpMethod::Head;
    if (name == "POST")
        return HttpMethod::Post;
    if (name == "PUT")
        return HttpMethod::Put;
    return std::nullopt;
}

} // namespace

int HttpRequestReader::Take(std::string_view bytes) {
    if (_refusal != 0 || _isComplete)
        return _refusal;
    if (!_hasHead) {
        const size_t searchFrom = _in.size() < 3 ? 0 : _in.size() - 3;
        _in.append(bytes);
        const size_t end = _in.find("\r\n\r\n", searchFrom);
        // The head is judged by its own length, so that it is refused alike however its bytes came: without its end
        // in so many bytes, it can only be longer.
        if (end == std::string::npos)
            return _in.size() <= _settings.MaxHeaderBytes + 3 ? 0 : Refuse(431);
        if (end > _settings.MaxHeaderBytes)
            return Refuse(431);
        if (const int refusal = ReadHead(std::string_view(_in).substr(0, end)))
            return Refuse(refusal);
        // A route that has a limit of its own answers a longer request itself, however long; past the listener's
        // limit any other is refused here.
        const size_t length = _request.BodyLength;
        const bool isOverRoute = _limit && length > _limit(_request);
        if (!isOverRoute && length > _settings.MaxBodyBytes)
            return Refuse(413);
        _hasHead = true;
        _bodyToRead = isOverRoute ? 0 : length;
        // What came after the head is the beginning of the body.
        _in.erase(0, end + 4);
        _in.erase(std::min(_in.size(), _bodyToRead));
    } else {
        _in.append(bytes.substr(0, std::min(bytes.size(), _bodyToRead - _in.size())));
    }
    _isComplete = _in.size() >= _bodyToRead;
    return 0;
}

ServerRequest HttpRequestReader::Request() {
    ServerRequest request = std::move(_request);
    request.Body = std::move(_in);
    _in = {};
    if (FindHeader(request.Headers, "Content-Type").starts_with("application/x-www-form-urlencoded"))
        request.Fields = DecodeForm(request.Body);
    const FormFields query = DecodeForm(_query);
    request.Fields.insert(request.Fields.end(), query.begin(), query.end());
    return request;
}

int HttpRequestReader::ReadHead(std::string_view text) {
    std::vector<std::string> lines = Split(text, "\r\n");
    const std::vector<std::string> parts = Split(lines.at(0), ' ');
    if (parts.size() != 3 || !parts[2].starts_with("HTTP/1.") || !parts[1].starts_with('/'))
        return 400;
    const std::optional<HttpMethod> method = MethodOf(parts[0]);
    if (!method)
        return 501;
    _request.Method = *method;
    const size_t query = parts[1].find('?');
    _request.Path = PercentDecode(std::string_view(parts[1]).substr(0, query));
    if (query != std::string::npos)
        _query = parts[1].substr(query + 1);

    std::optional<size_t> length;
    for (size_t index = 1; index < lines.size(); ++index) {
        const std::string& line = lines[index];
        const size_t colon = line.find(':');
        if (colon == 0 || colon == std::string::npos || line.front() == ' ' || line.front() == '\t' ||
            line.find_first_of(" \t") < colon)
            return 400;
        std::string name = line.substr(0, colon), value = Trim(std::string_view(line).substr(colon + 1), " \t");
        if (EqualsIgnoreCase(name, "Content-Length")) {
            const std::optional<int64_t> declared = TryParse<int64_t>(value);
            if (!declared || *declared < 0 ||
                !std::ranges::all_of(
                    value, [](char c) { return c >= '0' && c <= '9'; }) ||
                (length && *length != static_cast<size_t>(*declared)))
                return 400;
            length = static_cast<size_t>(*declared);
        } else if (EqualsIgnoreCase(name, "Transfer-Encoding")) {
            return 501; // Every client of ours says how long its body is.
        } else if (EqualsIgnoreCase(name, "Expect")) {
            if (!EqualsIgnoreCase(value, "100-continue"))
                return 400;
            _expectsContinue = true;
        }
        _request.Headers.emplace_back(std::move(name), std::move(value));
    }
    _request.BodyLength = length.value_or(0);
    return 0;
}

int HttpRequestReader::Refuse(int status) {
    _in = {};
    _refusal = status;
    return status;
}

std::string ServerRequest::Field(std::string_view name) const {
    const auto found = std::ranges::find(Fields, name, &FormFields::value_type::first);
    return found == Fields.end() ? "" : found->second;
}

HttpListenerSettings HttpListenerSettings::Of(const Json& config) {
    HttpListenerSettings settings;
    JsonSettings server(config, "HttpServer");
    constexpr auto Unbounded = std::numeric_limits<int64_t>::max();
    server.WholeNumber("Workers", settings.Workers, 1, MostWorkers);
    server.WholeNumber("MaxConnections", settings.MaxConnections, 1, Unbounded);
    server.WholeNumber("MaxConnectionsPerAddress", settings.MaxConnectionsPerAddress, 1, Unbounded);
    server.WholeNumber("MaxHeaderBytes", settings.MaxHeaderBytes, 1, Unbounded);
    server.WholeNumber("MaxBodyBytes", settings.MaxBodyBytes, 1, Unbounded);
    server.Number("RequestSeconds", settings.RequestSeconds, 0, LongestRequestSeconds);
    server.RefuseOthers();
    return settings;
}

class HttpListener::Loop {
public:
    Loop(const std::string& host, int port, const HttpListenerSettings& settings, Handler handler, BodyLimit limit)
        : _settings(settings), _handler(std::move(handler)), _limit(std::move(limit)) {
        _requestTime =
            std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(_settings.RequestSeconds));
        Listen(host, port);
        if (pipe2(_wake, O_NONBLOCK | O_CLOEXEC) != 0) {
            close(_socket);
            throw std::runtime_error("The server cannot make its pipe");
        }
        _thread = std::thread([this] { Run(); });
        for (size_t index = 0; index < std::max<size_t>(1, _settings.Workers); ++index)
            _workers.emplace_back([this] { Work(); });
    }

    ~Loop() { Stop(); }

    int Port() const { return _port; }

    void Stop() {
        if (!_thread.joinable())
            return;
        {
            const std::lock_guard lock(_mutex);
            _isStopping = true;
        }
        _jobsAdded.notify_all();
        Wake();
        _thread.join();
        for (std::thread& worker : _workers)
            worker.join();
        close(_wake[0]);
        close(_wake[1]);
    }

private:
    enum class Phase { Reading, Working, Writing, Lingering };

    struct Connection {
        Connection(const HttpListenerSettings& settings, const BodyLimit& limit) : Reader(settings, limit) {}

        int Socket = -1;
        uint32_t Address = 0;
        /// Turned away as the server was full: it counts in no limit, and is only answered 503.
        bool IsRefused = false;
        Phase State = Phase::Reading;
        SteadyClock::time_point Deadline;
        HttpRequestReader Reader;
        std::string Out;
        size_t Sent = 0;
    };

    struct Job {
        uint64_t Id;
        ServerRequest Request;
    };

    void Listen(const std::string& host, int port) {
        _socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        const int on = 1;
        // Only so that a restarted server gets its port back at once; two servers never share one.
        setsockopt(_socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        socklen_t size = sizeof address;
        if (_socket < 0 || inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1 ||
            bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(_socket, SOMAXCONN) != 0 ||
            getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            if (_socket >= 0)
                close(_socket);
            throw std::runtime_error(fmt::format("The server cannot listen on {}:{}", host, port));
        }
        _port = ntohs(address.sin_port);
    }

    void Wake() {
        const char byte = 0;
        [[maybe_unused]] const ssize_t written = write(_wake[1], &byte, 1);
    }

    bool IsStopping() {
        const std::lock_guard lock(_mutex);
        return _isStopping;
    }

    void Run() {
        std::vector<pollfd> polled;
        std::vector<uint64_t> ids;
        while (!IsStopping()) {
            // Out of files, the listener would wake the loop at once again and again: it waits a moment instead.
            const bool isAccepting = SteadyClock::now() >= _acceptsFrom;
            polled.assign({{_wake[0], POLLIN, 0}, {isAccepting ? _socket : -1, POLLIN, 0}});
            ids.assign(2, 0);
            std::optional<SteadyClock::time_point> nearest;
            for (auto& [id, connection] : _connections) {
                if (connection.State == Phase::Working)
                    continue;
                polled.push_back(
                    {connection.Socket, static_cast<short>(connection.State == Phase::Writing ? POLLOUT : POLLIN), 0});
                ids.push_back(id);
                nearest = nearest ? std::min(*nearest, connection.Deadline) : connection.Deadline;
            }
            if (!isAccepting)
                nearest = nearest ? std::min(*nearest, _acceptsFrom) : _acceptsFrom;
            int timeout = -1;
            if (nearest) {
                const auto left = std::chrono::ceil<std::chrono::milliseconds>(*nearest - SteadyClock::now());
                timeout = static_cast<int>(std::clamp<int64_t>(left.count(), 0, 60'000));
            }
            if (poll(polled.data(), polled.size(), timeout) < 0 && errno != EINTR)
                break;
            if (polled[0].revents != 0)
                TakeAnswers();
            if (polled[1].revents != 0)
                Accept();
            for (size_t index = 2; index < polled.size(); ++index) {
                if (polled[index].revents == 0)
                    continue;
                const auto found = _connections.find(ids[index]);
                if (found == _connections.end())
                    continue;
                Connection& connection = found->second;
                if (connection.State == Phase::Reading)
                    Receive(ids[index], connection);
                else if (connection.State == Phase::Writing)
                    Flush(ids[index], connection);
                else if (connection.State == Phase::Lingering)
                    Drain(ids[index], connection);
            }
            CloseOverdue();
        }
        for (const auto& [id, connection] : _connections)
            close(connection.Socket);
        _connections.clear();
        close(_socket);
    }

    void Accept() {
        for (;;) {
            sockaddr_in peer{};
            socklen_t size = sizeof peer;
            const int socket =
                accept4(_socket, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket < 0) {
                if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
                    _acceptsFrom = SteadyClock::now() + std::chrono::milliseconds(100);
                return;
            }
            const uint32_t address = peer.sin_addr.s_addr;
            const auto fromThere = _perAddress.find(address);
            const bool isFull =
                _connections.size() - _refused >= _settings.MaxConnections ||
                (fromThere != _perAddress.end() && fromThere->second >= _settings.MaxConnectionsPerAddress);
            if (isFull && _refused >= _settings.MaxConnections) {
                // So many are being turned away already that this one is not even told.
                close(socket);
                continue;
            }
            const int on = 1;
            setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            const uint64_t id = _nextId++;
            Connection& connection = _connections.try_emplace(id, _settings, _limit).first->second;
            connection.Socket = socket;
            connection.Address = address;
            connection.Deadline = SteadyClock::now() + _requestTime;
            if (isFull) {
                // Answered as any refusal is, so that the client reads the 503 whole before the connection closes,
                // rather than a reset for the request it sent.
                connection.IsRefused = true;
                ++_refused;
                Refuse(id, connection, Plain(503));
            } else {
                ++_perAddress[address];
            }
        }
    }

    /// Calls recv or send again while it is interrupted: the bytes it moved, or none when the socket is to be waited
    /// for or the connection has ended, which closes it.
    template <class Call>
    std::optional<size_t> Move(uint64_t id, const Call& call) {
        for (;;) {
            const ssize_t count = call();
            if (count > 0)
                return static_cast<size_t>(count);
            if (count < 0 && errno == EINTR)
                continue;
            if (count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
                Close(id);
            return std::nullopt;
        }
    }

    /// Reads what has come, a turn's worth at most, and hands each part to `take` while it says to go on.
    template <class Take>
    void ReadTurn(uint64_t id, const Connection& connection, const Take& take) {
        char buffer[ReadChunk];
        for (size_t taken = 0; taken < BytesPerTurn;) {
            const std::optional<size_t> count =
                Move(id, [&] { return recv(connection.Socket, buffer, sizeof buffer, 0); });
            if (!count || !take(std::string_view(buffer, *count)))
                return;
            taken += *count;
        }
    }

    void Receive(uint64_t id, Connection& connection) {
        ReadTurn(id, connection, [&](std::string_view bytes) { return Take(id, connection, bytes); });
    }

    /// Drops what comes.
    void Drain(uint64_t id, const Connection& connection) {
        ReadTurn(id, connection, [](std::string_view) { return true; });
    }

    /// Adds what came to the request; false once the connection has gone on to another phase.
    bool Take(uint64_t id, Connection& connection, std::string_view bytes) {
        HttpRequestReader& reader = connection.Reader;
        const bool hadHead = reader.HasHead();
        if (const int refusal = reader.Take(bytes)) {
            Refuse(id, connection, Plain(refusal));
            return false;
        }
        if (!hadHead && reader.AwaitsContinue()) {
            constexpr std::string_view Continue = "HTTP/1.1 100 Continue\r\n\r\n";
            [[maybe_unused]] const ssize_t sent =
                send(connection.Socket, Continue.data(), Continue.size(), MSG_NOSIGNAL);
        }
        if (!reader.IsComplete())
            return true;
        Dispatch(id, connection);
        return false;
    }

    void Dispatch(uint64_t id, Connection& connection) {
        ServerRequest request = connection.Reader.Request();
        connection.State = Phase::Working;
        {
            const std::lock_guard lock(_mutex);
            _jobs.push_back({id, std::move(request)});
        }
        _jobsAdded.notify_one();
    }

    void Work() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(_mutex);
                _jobsAdded.wait(lock, [this] { return _isStopping || !_jobs.empty(); });
                if (_jobs.empty())
                    return;
                job = std::move(_jobs.front());
                _jobs.pop_front();
            }
            const bool withBody = job.Request.Method != HttpMethod::Head;
            HttpResponse response;
            try {
                response = _handler(std::move(job.Request));
            } catch (const std::exception&) {
                response = Plain(500);
            }
            std::string text = Serialise(response, withBody);
            {
                const std::lock_guard lock(_mutex);
                _answers.emplace_back(job.Id, std::move(text));
            }
            Wake();
        }
    }

    void TakeAnswers() {
        char drained[64];
        while (read(_wake[0], drained, sizeof drained) > 0) {
        }
        std::deque<std::pair<uint64_t, std::string>> answers;
        {
            const std::lock_guard lock(_mutex);
            answers.swap(_answers);
        }
        for (auto& [id, text] : answers) {
            const auto found = _connections.find(id);
            if (found == _connections.end())
                continue;
            Connection& connection = found->second;
            connection.Out = std::move(text);
            connection.State = Phase::Writing;
            connection.Deadline = SteadyClock::now() + _requestTime;
            Flush(id, connection);
        }
    }

    /// Answers before the request is read whole, and drops the rest of it.
    void Refuse(uint64_t id, Connection& connection, const HttpResponse& response) {
        connection.Reader.Refuse(response.Status);
        connection.Out = Serialise(response, true);
        connection.State = Phase::Writing;
        connection.Deadline = SteadyClock::now() + _requestTime;
        Flush(id, connection);
    }

    void Flush(uint64_t id, Connection& connection) {
        while (connection.Sent < connection.Out.size()) {
            const std::optional<size_t> count = Move(id, [&] {
                return send(connection.Socket, connection.Out.data() + connection.Sent,
                            connection.Out.size() - connection.Sent, MSG_NOSIGNAL);
            });
            if (!count)
                return;
            connection.Sent += *count;
        }
        connection.Out = {};
        shutdown(connection.Socket, SHUT_WR);
        connection.State = Phase::Lingering;
        connection.Deadline = SteadyClock::now() + LingerTime;
    }

    void CloseOverdue() {
        const SteadyClock::time_point now = SteadyClock::now();
        std::vector<uint64_t> overdue;
        for (const auto& [id, connection] : _connections) {
            if (connection.State != Phase::Working && connection.Deadline <= now)
                overdue.push_back(id);
        }
        for (const uint64_t id : overdue) {
            Connection& connection = _connections.at(id);
            if (connection.State == Phase::Reading)
                Refuse(id, connection, Plain(408));
            else
                Close(id);
        }
    }

    void Close(uint64_t id) {
        const auto found = _connections.find(id);
        if (found == _connections.end())
            return;
        close(found->second.Socket);
        if (found->second.IsRefused) {
            --_refused;
        } else if (const auto counted = _perAddress.find(found->second.Address);
                   counted != _perAddress.end() && --counted->second == 0) {
            _perAddress.erase(counted);
        }
        _connections.erase(found);
    }

    const HttpListenerSettings _settings;
    const Handler _handler;
    const BodyLimit _limit;
    SteadyClock::duration _requestTime{};
    int _socket = -1;
    int _port = 0;
    int _wake[2] = {-1, -1};
    std::thread _thread;
    std::vector<std::thread> _workers;

    // The loop's own.
    std::unordered_map<uint64_t, Connection> _connections;
    std::unordered_map<uint32_t, size_t> _perAddress;
    /// The connections that are only being answered 503, among _connections.
    size_t _refused = 0;
    uint64_t _nextId = 1;
    SteadyClock::time_point _acceptsFrom;

    std::mutex _mutex;
    std::condition_variable _jobsAdded;
    bool _isStopping = false;
    std::deque<Job> _jobs;
    std::deque<std::pair<uint64_t, std::string>> _answers;
};

HttpListener::HttpListener(const std::string& host, int port, const HttpListenerSettings& settings, Handler handler,
                           BodyLimit limit)
    : _loop(std::make_unique<Loop>(host, port, settings, std::move(handler), std::move(limit))) {}

HttpListener::~HttpListener() = default;

int HttpListener::Port() const {
    return _loop->Port();
}

void HttpListener::Stop() {
    _loop->Stop();
}

} // namespace TansyBrook
