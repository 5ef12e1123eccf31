#pragma once

#include <functional>
#include <optional>
#include <string>

#include "runtime/values/date_time.h"

namespace Engine {

constexpr int NtpPort = 123;

/// Asks an NTP server for the time, and blocks until it answers or `giveUp` says so. None for any failure.
std::optional<DateTime> QueryNtpServer(const std::string& host, int port, const std::function<bool()>& giveUp);

} // namespace Engine
