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
    static HttpListenerSettings Of(const Json& config);

    /// The threads that answer; one more reads and writes every connection, so a slow client holds none of them.
    size_t Workers = 4;
    /// A request must have come whole this long after its connection opened, and its answer must have left this
    /// long after it was ready; else the connection is closed.
    double RequestSeconds = 10;
    /// Open connections, in all and from one address; one more is answered 503 and closed.
    size_t MaxConnections = 512;
    size_t MaxConnectionsPerAddress = 256;
    /// The request line and the headers together.
    size_t MaxHeaderBytes = 16 * 1024;
    /// A longer body is answered 413 before it is read.
    size_t MaxBodyBytes = 64 << 20;
};

/// An HTTP/1.1 server on one port: one thread reads every request whole, within its time, and writes every answer,
/// while a few workers run the handler. Each connection carries one request and is closed after its answer.
class HttpListener {
public:
    /// Runs on a worker, several at once. An exception becomes status 500.
    using Handler = std::function<HttpResponse(ServerRequest)>;
    /// The longest body that a request may bring, judged by its head alone; a longer one is not read, and the handler
    /// gets the request without it (see ServerRequest::BodyLength).
    using BodyLimit = std::function<size_t(const ServerRequest&)>;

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
