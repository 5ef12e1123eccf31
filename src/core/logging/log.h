#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "runtime/objects/console.h"
#include "runtime/objects/object.h"

namespace TansyBrook {

enum class LogMessageType { Trace, Warning, Error, Exception };
enum class LogMessageImportance { Low, Normal, High };

/// Where the messages of Log go.
class ILogger : public virtual Object {
public:
    virtual void Log(std::string_view message, LogMessageType type, LogMessageImportance importance) = 0;
};

/// The game's messages; game code writes nowhere else. All reach the console; important ones, errors and exceptions
/// are also kept in the log file, with their time. The console itself copies every error and exception into the file,
/// without a time. The messages of text are for the main thread; an error object, and so Guard, may be logged from
/// any thread.
namespace Log {

void Trace(std::string_view message);
void TraceImportant(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Exception(std::string_view message);

/// An error of the given importance: one of low importance gets no line with its time.
void Error(std::string_view message, LogMessageImportance importance);
/// An error object, in the form "TypeName: message", without a line with its time.
void Exception(const std::exception& error);
void Exception(const std::exception_ptr& error);
/// "TypeName: message", the form in which an error object is logged.
std::string Describe(const std::exception& error);

/// Runs `action`; an error it throws is logged instead of reaching the caller. True when there was none.
template <class Action>
bool Guard(Action&& action) {
    return Console::Guard(std::forward<Action>(action));
}

/// Until there is a logger, and with no game running, messages go to the console alone.
void SetLogger(Ref<ILogger> logger);

} // namespace Log
} // namespace TansyBrook
