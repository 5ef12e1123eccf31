#pragma once

#include <string_view>

#include "runtime/objects/object.h"

namespace TansyBrook {

enum class LogMessageType { Trace, Warning, Error, Exception };
enum class LogMessageImportance { Low, Normal, High };

/// Where the messages of Log go.
class ILogger : public virtual Object {
public:
    virtual void Log(std::string_view message, LogMessageType type, LogMessageImportance importance) = 0;
};

/// The game's messages. All reach the console; important ones, errors and exceptions are also kept in the log file,
/// with their time. For the main thread: other threads write to Console.
namespace Log {

void Trace(std::string_view message);
void TraceImportant(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Exception(std::string_view message);

/// Until there is a logger, messages go to the console alone.
void SetLogger(Ref<ILogger> logger);

} // namespace Log
} // namespace TansyBrook
