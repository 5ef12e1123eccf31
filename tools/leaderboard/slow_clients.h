#pragma once

#include <string>

#include "runtime/data/json.h"

namespace TansyBrook {

/// A bounded run against a server on 127.0.0.1: connections from another address of the loopback each send a request
/// one byte a second, opening again whenever the server closes one, while ordinary requests from 127.0.0.1 are timed.
struct SlowClientRun {
    /// The slow connections, all open at once.
    int SlowClients = 200;
    /// The ordinary requests, each on a connection of its own, and how many are on their way at once.
    int Requests = 1000;
    int Concurrency = 10;
    /// An ordinary request that gets no answer in this time is counted as unanswered.
    double RequestTimeoutSeconds = 10;
    /// The slow connections drip this long before the ordinary requests begin.
    double HeadStartSeconds = 2;
    /// Where the slow connections come from.
    std::string SlowAddress = "127.0.0.2";

    /// Times `Requests` asks of `path` on the port: a GET, or a form POST of `form` when it is not empty. An answer
    /// counts when its status is 200. Gives the figures and "failures", each a sentence.
    Engine::Json Run(int port, const std::string& path, const std::string& form = "") const;
};

} // namespace TansyBrook
