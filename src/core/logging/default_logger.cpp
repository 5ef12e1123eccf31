/*
 * Sends every message to the console by type and copies the important ones, with the device's
 * local time in front, to a writer when there is one.
 */
#include "core/logging/default_logger.h"

#include <fmt/format.h>

#include "core/logging/log_writer.h"
#include "core/time/date_time_utility.h"
#include "runtime/objects/console.h"

namespace TansyBrook {

void DefaultLogger::Log(std::string_view message, LogMessageType type, LogMessageImportance importance) {
    WriteToConsole(message, type);
    // Importance alone decides this, so an Error of Low importance stays out of the writer.
    if (importance == LogMessageImportance::High && _writer)
        _writer->Write(fmt::format("{}: {}", DateTimeUtility::DeviceLocalNow().ToString(), message));
}

void DefaultLogger::WriteToConsole(std::string_view message, LogMessageType type) {
    switch (type) {
    case LogMessageType::Trace: Console::Log(message); break;
    case LogMessageType::Warning: Console::Warning(message); break;
    case LogMessageType::Error: Console::Error(message); break;
    case LogMessageType::Exception: Console::Exception(std::runtime_error(std::string(message))); break;
    // A value outside the four types throws before the writer is reached.
    default: throw std::out_of_range("type");
    }
}

} // namespace TansyBrook
