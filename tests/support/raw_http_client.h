#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

/// A client that writes its bytes by hand, from any address of the loopback, to a port of 127.0.0.1. Every read
/// gives up after five seconds.
class RawHttpClient {
public:
    explicit RawHttpClient(int port, const char* from = "127.0.0.1") : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in local{.sin_family = AF_INET}, remote{.sin_family = AF_INET, .sin_port = htons(port)};
        inet_pton(AF_INET, from, &local.sin_addr);
        inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
        const timeval timeout{.tv_sec = 5, .tv_usec = 0};
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        if (bind(_socket, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
            connect(_socket, reinterpret_cast<sockaddr*>(&remote), sizeof remote) != 0) {
            close(_socket);
            throw std::runtime_error("Cannot connect");
        }
    }
    RawHttpClient(const RawHttpClient&) = delete;
    ~RawHttpClient() { close(_socket); }

    /// False once the server no longer takes them.
    bool Send(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (count <= 0)
                return false;
            bytes.remove_prefix(static_cast<size_t>(count));
        }
        return true;
    }

    /// What has come, up to 4 KB; empty at the end or when nothing came in time.
    std::string ReadSome() const {
        char buffer[4096];
        const ssize_t count = recv(_socket, buffer, sizeof buffer, 0);
        if (count < 0 && errno == ECONNRESET)
            _isReset = true;
        return count > 0 ? std::string(buffer, static_cast<size_t>(count)) : std::string();
    }

    /// Everything until the server closes, or until nothing more comes in time.
    std::string ReadAll() const {
        std::string text;
        for (std::string part = ReadSome(); !part.empty(); part = ReadSome())
            text += part;
        return text;
    }

    /// Sends a request and reads its whole answer.
    std::string Ask(std::string_view request) const {
        Send(request);
        return ReadAll();
    }

    /// Whether the server reset the connection rather than closing it, which loses what the client had not read yet.
    bool IsReset() const { return _isReset; }

private:
    int _socket;
    mutable bool _isReset = false;
};
