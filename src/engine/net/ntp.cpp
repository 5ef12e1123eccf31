/*
 * Asks an NTP server for the time with a single UDP datagram and converts the transmit time in its
 * reply. The wait is cut into short polls, and giveUp is asked after each one that brings nothing.
 * The name lookup comes before that loop and blocks without asking.
 */
#include "engine/net/ntp.h"

#include <array>
#include <memory>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Engine {
namespace {

using Packet = std::array<uint8_t, 48>;

/// No leap warning, version 3, client mode.
constexpr uint8_t ClientHeader = 0x1B;
constexpr size_t TransmitSecondsAt = 40;
constexpr size_t TransmitFractionAt = 44;
constexpr int PollMilliseconds = 5;

struct UdpSocket {
    ~UdpSocket() { close(Handle); }

    const int Handle = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
};

// Widens four bytes to 64 bits, so that multiplying the result by 1000 cannot overflow.
uint64_t BigEndianAt(const Packet& packet, size_t offset) {
    uint64_t value = 0;
    for (size_t index = offset; index < offset + 4; ++index)
        value = value << 8 | packet[index];
    return value;
}

} // namespace

std::optional<DateTime> QueryNtpServer(const std::string& host, int port, const std::function<bool()>& giveUp) {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0)
        return std::nullopt;
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, freeaddrinfo);

    const UdpSocket udp;
    Packet packet{ClientHeader};
    // Connecting a UDP socket sends nothing; it fixes the peer, so datagrams from other senders
    // are not received.
    if (connect(udp.Handle, address->ai_addr, address->ai_addrlen) != 0 ||
        send(udp.Handle, packet.data(), packet.size(), 0) < 0)
        return std::nullopt;
    for (pollfd readable{udp.Handle, POLLIN}; poll(&readable, 1, PollMilliseconds) <= 0;) {
        if (giveUp())
            return std::nullopt;
    }
    if (recv(udp.Handle, packet.data(), packet.size(), MSG_DONTWAIT) != std::ssize(packet))
        return std::nullopt;

    // The fraction counts 2^32nds of a second: 0x80000000 * 1000 >> 32 is 500 ms.
    const uint64_t milliseconds =
        BigEndianAt(packet, TransmitSecondsAt) * 1000 + (BigEndianAt(packet, TransmitFractionAt) * 1000 >> 32);
    return DateTime(1900, 1, 1) + TimeSpan::FromMilliseconds(static_cast<double>(milliseconds));
}

} // namespace Engine
