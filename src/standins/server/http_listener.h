#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/http.h"
#include "runtime/data/json.h"
#include "runtime/values/date_time.h"

namespace TansyBrook {

/// What a route of a server is asked.
struct ServerRequest {
    /// The first field of that name; empty when there is none.
    std::string Field(std::string_view name) const;

    HttpMethod Method = HttpMethod::Get;
    /// Decoded, and without the query. It comes from outside: check it before it names a file.
    std::string Path;
    HttpHeaders Headers;
    std::string Body;
    /// The length of the body as the client declared it. A request longer than its route's limit comes with this
    /// alone and an empty body.
    size_t BodyLength = 0;
    /// Those of a form body, then those of the query.
    FormFields Fields;
    /// The server's time.
    DateTime Now;
};

/// How a server takes its requests: the object "HttpServer" of the configuration.
struct HttpListenerSettings {
    /// Throws a JsonError that names the member that is no whole number (a number for RequestSeconds) in its range:
    /// 1 to 256 workers, at most an hour for a request, at least 1 of every other.
    static HttpListenerSettings Of(const Json& config);

    /// The threads that answer; one more reads and writes every connection, so a slow client holds none of them.
    size_t Workers = 4;
    /// A request must have come whole this long after its connection opened, and its answer must have left this
    /// long after it was ready; else the connection is closed.
    double RequestSeconds = 10;
    /// Open connections, in all and from one address; one more is answered 503 and closed. One address holds a
    /// quarter at most, so that two of them leave the others half.
    size_t MaxConnections = 512;
    size_t MaxConnectionsPerAddress = 128;
    /// The request line and the headers together.
    size_t MaxHeaderBytes = 16 * 1024;
    /// A longer body is answered 413 before it is read.
    size_t MaxBodyBytes = 64 << 20;
};

/// Reads one request from what its connection brings, in whatever pieces it comes: the head, within MaxHeaderBytes,
/// then the body that the head declares, unless that is longer than its route takes. What comes after the request is
/// dropped. How the bytes are cut into pieces changes nothing of what is read.
class HttpRequestReader {
public:
    /// The longest body that a request may bring, judged by its head alone; a longer one is not read, and the request
    /// comes without it (see ServerRequest::BodyLength).
    using BodyLimit = std::function<size_t(const ServerRequest&)>;

    /// Both are kept by reference.
    HttpRequestReader(const HttpListenerSettings& settings, const BodyLimit& limit)
        : _settings(settings), _limit(limit) {}

    /// Takes the next bytes. Gives the HTTP status that refuses the request, from then on, or 0.
    int Take(std::string_view bytes);
    /// Whether the head is in and its client waits to hear "100 Continue" before it sends the body.
    bool AwaitsContinue() const { return _hasHead && _expectsContinue && !_isComplete; }
    bool HasHead() const { return _hasHead; }
    bool IsComplete() const { return _isComplete; }
    /// The whole request, with the fields of its form and then those of its query. Once, when complete.
    ServerRequest Request();
    /// Refuses the request with this status from now on, and lets go of what was read of it. Gives the status.
    int Refuse(int status);

private:
    /// Reads the request line and the headers; the status that refuses them, or 0.
    int ReadHead(std::string_view text);

    const HttpListenerSettings& _settings;
    const BodyLimit& _limit;
    ServerRequest _request;
    std::string _query;
    /// The head until it is in, then the body.
    std::string _in;
    size_t _bodyToRead = 0;
    bool _hasHead = false;
    bool _expectsContinue = false;
    bool _isComplete = false;
    int _refusal = 0;
};

/// An HTTP/1.1 server on one port: one thread reads every request whole, within its time, and writes every answer,
/// while a few workers run the handler. Each connection carries one request and is closed after its answer.
class HttpListener {
public:
    /// Runs on a worker, several at once. An exception becomes status 500.
    using Handler = std::function<HttpResponse(ServerRequest)>;
    /// See HttpRequestReader: the handler gets a request over its limit without its body.
    using BodyLimit = HttpRequestReader::BodyLimit;

    /// Listens at once on the host, an IPv4 address; port 0 takes a free one. Throws when it cannot.
    HttpListener(const std::string& host, int port, const HttpListenerSettings& settings, Handler handler,
                 BodyLimit limit = {});
    ~HttpListener();

    int Port() const;
    /// Closes every connection and waits for the handlers that are running. Later calls do nothing.
    void Stop();

private:
    class Loop;

    std::unique_ptr<Loop> _loop;
};

} // namespace TansyBrook
