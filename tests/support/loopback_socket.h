/*
 * Holds a local port for as long as the object lives, to test clients against a server that
 * refuses or stays silent.
 */
#pragma once

#include <stdexcept>
#include <string>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

/// A port of 127.0.0.1 with no server behind it. It refuses connections or, after Hang, takes them and never answers.
class LoopbackSocket {
public:
    explicit LoopbackSocket(int type = SOCK_STREAM) : _handle(socket(AF_INET, type, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        // Port 0 lets the system choose a free one, and getsockname then writes the chosen port
        // into the address.
        if (bind(_handle, generic, size) != 0 || getsockname(_handle, generic, &size) != 0)
            throw std::runtime_error("No free port");
        _port = ntohs(address.sin_port);
    }
    LoopbackSocket(const LoopbackSocket&) = delete;
    ~LoopbackSocket() { close(_handle); }

    // The system completes connections to a listening socket by itself, and nothing here accepts
    // or reads them.
    void Hang() const { listen(_handle, SOMAXCONN); }
    int Handle() const { return _handle; }
    int Port() const { return _port; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

private:
    int _handle;
    int _port = 0;
};
