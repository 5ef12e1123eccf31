/*
 * Sends HTTP requests through libcurl on a background thread and hands the result back to the
 * coroutine that waits. Http::Send makes a Transfer on the calling thread, which settles the proxy
 * exceptions and the patience for in-game servers. Its Run then configures curl, drives it in
 * short polls and gathers headers and body into Response through two callbacks. Both threads share
 * the Transfer by shared_ptr, so Response must be left alone until Run has ended. A cancellation
 * reaches the polling loop through an atomic flag, which an Abort held by the coroutine sets.
 */
#include "engine/net/http.h"

#include <algorithm>
#include <cstdlib>

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include "engine/game.h"
#include "runtime/objects/game_local.h"
#include "runtime/text/text.h"
#include "runtime/values/numbers.h"

namespace Engine {
namespace {

constexpr long ConnectTimeoutSeconds = 15;
constexpr long StallTimeoutSeconds = 30;
constexpr long MaxRedirects = 8;
/// How soon a request notices that it is no longer wanted.
constexpr int PollMilliseconds = 5;

/// libcurl and the many libraries it needs would cost each start several milliseconds of loading before the game
/// could begin, so the first transfer loads it, on its background thread, and it stays until the process ends.
struct Curl {
    decltype(&curl_global_init) GlobalInit = nullptr;
    decltype(&curl_easy_init) EasyInit = nullptr;
    decltype(&curl_easy_setopt) EasySetOpt = nullptr;
    decltype(&curl_easy_getinfo) EasyGetInfo = nullptr;
    decltype(&curl_easy_strerror) EasyStrError = nullptr;
    decltype(&curl_easy_cleanup) EasyCleanup = nullptr;
    decltype(&curl_multi_init) MultiInit = nullptr;
    decltype(&curl_multi_add_handle) MultiAddHandle = nullptr;
    decltype(&curl_multi_perform) MultiPerform = nullptr;
    decltype(&curl_multi_poll) MultiPoll = nullptr;
    decltype(&curl_multi_info_read) MultiInfoRead = nullptr;
    decltype(&curl_multi_remove_handle) MultiRemoveHandle = nullptr;
    decltype(&curl_multi_cleanup) MultiCleanup = nullptr;
    decltype(&curl_slist_append) SlistAppend = nullptr;
    decltype(&curl_slist_free_all) SlistFreeAll = nullptr;
    /// Empty once it can be used.
    std::string WhyNot;

    // The static is initialized once even when several transfers start together; the others wait
    // for it. A failure is kept as well: WhyNot stays set, and no later request tries to load
    // again.
    static const Curl& Loaded() {
        static const Curl curl = Load();
        return curl;
    }

private:
    template <class T>
    static bool Find(void* library, T& function, const char* name) {
        function = reinterpret_cast<T>(dlsym(library, name));
        return function != nullptr;
    }

    static Curl Load() {
        Curl curl;
        void* const library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            curl.WhyNot = fmt::format("Cannot load libcurl: {}", dlerror());
            return curl;
        }
        const bool found =
            Find(library, curl.GlobalInit, "curl_global_init") && Find(library, curl.EasyInit, "curl_easy_init") &&
            Find(library, curl.EasySetOpt, "curl_easy_setopt") &&
            Find(library, curl.EasyGetInfo, "curl_easy_getinfo") &&
            Find(library, curl.EasyStrError, "curl_easy_strerror") &&
            Find(library, curl.EasyCleanup, "curl_easy_cleanup") && Find(library, curl.MultiInit, "curl_multi_init") &&
            Find(library, curl.MultiAddHandle, "curl_multi_add_handle") &&
            Find(library, curl.MultiPerform, "curl_multi_perform") &&
            Find(library, curl.MultiPoll, "curl_multi_poll") &&
            Find(library, curl.MultiInfoRead, "curl_multi_info_read") &&
            Find(library, curl.MultiRemoveHandle, "curl_multi_remove_handle") &&
            Find(library, curl.MultiCleanup, "curl_multi_cleanup") &&
            Find(library, curl.SlistAppend, "curl_slist_append") &&
            Find(library, curl.SlistFreeAll, "curl_slist_free_all");
        if (!found)
            curl.WhyNot = "libcurl lacks a function it should have";
        else if (const CURLcode result = curl.GlobalInit(CURL_GLOBAL_DEFAULT); result != CURLE_OK)
            curl.WhyNot = fmt::format("libcurl could not start: {}", curl.EasyStrError(result));
        return curl;
    }
};

// A unique_ptr deleter that names a member of Curl and looks up the function when it runs.
// unique_ptr skips it for null, so destroying a Transfer that never ran does not load libcurl.
template <auto Free>
struct Freeing {
    void operator()(auto* handle) const { (Curl::Loaded().*Free)(handle); }
};

/// The hosts reached without a proxy: this machine, and those the user has listed.
std::string DirectHosts() {
    std::string hosts = "127.0.0.1,localhost";
    for (const char* variable : {"no_proxy", "NO_PROXY"}) {
        if (const char* listed = std::getenv(variable); listed && *listed)
            return std::string_view(listed) == "*" ? listed : hosts + ',' + listed;
    }
    return hosts;
}

/// The servers that the game runs itself.
struct InGameServers {
    std::vector<Http::InGameServer> Servers;
};

/// Whether a request waits for its answer as long as the machine takes: one to a server of a stepped game's own.
bool WaitsForTheMachine(const std::string& url) {
    const auto* game = dynamic_cast<const Game*>(Runtime::TryCurrent());
    return game && game->IsStepped() &&
           std::ranges::any_of(GameLocal<InGameServers>().Servers, [&](const auto& serves) { return serves(url); });
}

/// One exchange. The main thread makes it and reads its response; in between it belongs to a background thread.
class Transfer {
public:
    // _request is declared before _waitsForTheMachine, so the URL has been moved in by the time it
    // is tested; swapping the two members would test an unbuilt string.
    explicit Transfer(HttpRequest request)
        : _request(std::move(request)), _waitsForTheMachine(WaitsForTheMachine(_request.Url)) {}

    // Turns a failed load, a curl error and a thrown std::exception alike into Response.Error,
    // since a non-empty Error is what marks a failure. Status is read even after a failed
    // transfer, so an answer that grew too large may carry 200 together with an error.
    void Run(const std::atomic<bool>& stop) {
        if (!Library().WhyNot.empty()) {
            Response.Error = Library().WhyNot;
            return;
        }
        try {
            Configure();
            const CURLcode result = Perform(stop);
            long status = 0;
            Library().EasyGetInfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
            Response.Status = static_cast<int>(status);
            // curl reports a write error when a callback refuses its bytes, so this is tested
            // before the general text. A 404 is CURLE_OK to curl here, and its status line, such
            // as HTTP/1.1 404 Not Found, becomes the error.
            if (result == CURLE_WRITE_ERROR)
                Response.Error = "The answer is too large";
            else if (result != CURLE_OK)
                Response.Error = _errorText[0] ? _errorText : Library().EasyStrError(result);
            else if (status >= 400)
                Response.Error = _statusLine;
        } catch (const std::exception& error) {
            Response.Error = error.what();
        }
        _easy.reset();
    }

    HttpResponse Response{.Status = 0};
    std::atomic<bool> IsCancelled = false;

private:
    /// Loaded by the first transfer's background thread.
    static const Curl& Library() { return Curl::Loaded(); }

    template <class Value>
    void Set(CURLoption option, Value value) {
        if (const CURLcode result = Library().EasySetOpt(_easy.get(), option, value); result != CURLE_OK)
            throw std::runtime_error(Library().EasyStrError(result));
    }

    void Configure() {
        _easy.reset(Library().EasyInit());
        const double asked = _request.TimeoutSeconds > 0 ? _request.TimeoutSeconds : HttpRequest::DefaultTimeoutSeconds;
        // The patience only lengthens a time-out: for an in-game server, 60 seconds asked become
        // 600, and 900 stay 900.
        const double timeout = _waitsForTheMachine ? std::max(asked, Http::InGamePatienceSeconds) : asked;
        const long connecting = _waitsForTheMachine ? CeilToInt(Http::InGamePatienceSeconds) : ConnectTimeoutSeconds;
        const long stalling = _waitsForTheMachine ? CeilToInt(Http::InGamePatienceSeconds) : StallTimeoutSeconds;
        Set(CURLOPT_URL, _request.Url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_NOPROXY, _directHosts.c_str());
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L); // Or an abort would wait for the name lookup.
        // Rounded up because curl reads 0 as no limit: 0.0004 seconds are 0.4 ms and go out as 1.
        Set(CURLOPT_TIMEOUT_MS, long{CeilToInt(timeout * 1000)});
        Set(CURLOPT_CONNECTTIMEOUT, connecting);
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, stalling);
        Set(CURLOPT_ERRORBUFFER, _errorText);
        Set(CURLOPT_HEADERFUNCTION, &Receive<&Transfer::OnHeaderLine>);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Receive<&Transfer::OnBody>);
        Set(CURLOPT_WRITEDATA, this);

        if (_request.Method == HttpMethod::Head) {
            Set(CURLOPT_NOBODY, 1L);
        } else if (_request.Method != HttpMethod::Get) {
            // curl keeps this pointer without copying, so the body must stay unchanged in _request
            // until the transfer ends. The explicit size lets it hold zero bytes. PUT reuses the
            // POST setup and changes just the verb.
            Set(CURLOPT_POSTFIELDS, _request.Body.data());
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body.size()));
            if (_request.Method == HttpMethod::Put)
                Set(CURLOPT_CUSTOMREQUEST, "PUT");
        }
        for (const auto& [name, value] : _request.Headers) {
            // A line break in a name or value would end the header early and make the rest count
            // as further headers, so such a request fails before it is sent.
            const std::string line = std::string(name).append(": ").append(value);
            if (line.find_first_of("\r\n") != std::string::npos)
                throw std::invalid_argument("A request header holds a line break");
            // Released first, because appending to a list that has entries returns the same head,
            // and reset would otherwise free the list it is about to hold.
            _headers.reset(Library().SlistAppend(_headers.release(), line.c_str()));
        }
        Set(CURLOPT_HTTPHEADER, _headers.get());
    }

    // Drives the one transfer until nothing is running, and wakes at least every PollMilliseconds
    // to look at both flags. When it is stopped midway there is no finished message, and the
    // result is CURLE_ABORTED_BY_CALLBACK.
    CURLcode Perform(const std::atomic<bool>& stop) {
        const std::unique_ptr<CURLM, Freeing<&Curl::MultiCleanup>> multi(Library().MultiInit());
        Library().MultiAddHandle(multi.get(), _easy.get());
        int count = 0;
        while (!stop && !IsCancelled && Library().MultiPerform(multi.get(), &count) == CURLM_OK && count > 0)
            Library().MultiPoll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);
        // The message belongs to the multi handle and does not survive the removal below, so its
        // result is copied out first.
        const CURLMsg* outcome = Library().MultiInfoRead(multi.get(), &count);
        const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
        Library().MultiRemoveHandle(multi.get(), _easy.get());
        return result;
    }

    // curl needs a plain function, and passes the Transfer back as the last argument. The element
    // size is 1 for both callbacks, so it is ignored. Returning 0 for a chunk that is not empty
    // makes curl end the transfer.
    template <auto Handler>
    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        return (static_cast<Transfer*>(self)->*Handler)({bytes, count}) ? count : 0;
    }

    // _headerBytes is not reset with the headers, so the limit covers the whole chain of
    // redirects. The blank line that ends a header block has no colon and is skipped.
    bool OnHeaderLine(std::string_view line) {
        if (line.starts_with("HTTP/")) { // Each redirect begins another answer.
            _statusLine = Trim(line);
            Response.Headers.clear();
        } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
            Response.Headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
            _headerBytes += line.size();
        }
        return _headerBytes <= CURL_MAX_HTTP_HEADER;
    }

    bool OnBody(std::string_view bytes) {
        // Tested before appending, so the body never passes the limit: with 8 bytes held and a
        // limit of 10, a chunk of 3 is refused and 8 remain.
        if (Response.Body.size() + bytes.size() > _request.MaxResponseBytes)
            return false;
        Response.Body += bytes;
        if (_request.Progress) {
            // curl gives -1 for an unknown length, which becomes 0. Total is stored before
            // Received, so a reader that sees the first bytes can already see the total.
            curl_off_t total = 0;
            Library().EasyGetInfo(_easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
            _request.Progress->Total = std::max<int64_t>(total, 0);
            _request.Progress->Received = std::ssize(Response.Body);
        }
        return true;
    }

    HttpRequest _request;
    bool _waitsForTheMachine;
    std::string _directHosts = DirectHosts();
    std::string _statusLine;
    size_t _headerBytes = 0;
    char _errorText[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, Freeing<&Curl::SlistFreeAll>> _headers;
    // Declared last so that it is destroyed first, before the header list, the error buffer and
    // the request that curl points into.
    std::unique_ptr<CURL, Freeing<&Curl::EasyCleanup>> _easy;
};

/// Aborts a transfer when the token is cancelled, or when the task that waits for it is ended.
class Abort final : public virtual Object {
public:
    explicit Abort(std::shared_ptr<Transfer> transfer) : _transfer(std::move(transfer)) {}
    ~Abort() override { Trigger(); }

    void Trigger() { _transfer->IsCancelled = true; }

private:
    std::shared_ptr<Transfer> _transfer;
};

} // namespace

std::string FindHeader(const HttpHeaders& headers, std::string_view name) {
    const auto found = std::ranges::find_if(headers, [&](const auto& it) { return EqualsIgnoreCase(it.first, name); });
    return found == headers.end() ? "" : found->second;
}

HttpRequest HttpRequest::Form(std::string url, const FormFields& fields, HttpMethod method) {
    return {.Method = method,
            .Url = std::move(url),
            .Headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
            .Body = EncodeForm(fields)};
}

void Http::ServeInGame(InGameServer server) {
    // Counts for requests sent from now on, as a Transfer asks the servers once, when it is made.
    GameLocal<InGameServers>().Servers.push_back(std::move(server));
}

Task<HttpResponse> Http::Send(HttpRequest request, CancellationToken token) {
    token.ThrowIfCancelled();
    const auto transfer = std::make_shared<Transfer>(std::move(request));
    const Ref<Abort> abort = New<Abort>(transfer);
    token.Register({abort, &Abort::Trigger});
    // The lambda's own copy of the pointer keeps the Transfer alive for the background thread if
    // the coroutine is destroyed midway.
    co_await RunInBackground([transfer](const std::atomic<bool>& stop) { transfer->Run(stop); });
    // An abort through the token also ends Run, with an error in Response; this check turns it
    // into the cancellation exception instead.
    token.ThrowIfCancelled();
    co_return std::move(transfer->Response);
}

} // namespace Engine
