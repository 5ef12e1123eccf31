/*
 * Routes the game's messages to the current logger. The text functions differ only in the type and
 * importance they hand to Send, which picks between the game's logger and the bare console. Error
 * objects skip Send and go straight to Console, so they need neither a game nor a logger.
 */
#include "core/logging/log.h"

#include "core/logging/default_logger.h"
#include "runtime/objects/console.h"
#include "runtime/objects/game_local.h"
#include "runtime/objects/runtime.h"

namespace TansyBrook::Log {
namespace {

// Starts with a logger that has no writer, so that Send can use Logger without a null check before
// SetLogger is called.
struct Facade {
    Ref<ILogger> Logger = New<DefaultLogger>(nullptr);
};

void Send(std::string_view message, LogMessageType type, LogMessageImportance importance) {
    // Code that also runs with no game, such as reading a painting file, writes to the console alone.
    if (!Runtime::TryCurrent())
        return DefaultLogger::WriteToConsole(message, type);
    GameLocal<Facade>().Logger->Log(message, type, importance);
}

} // namespace

void Trace(std::string_view message) {
    Send(message, LogMessageType::Trace, LogMessageImportance::Low);
}

void TraceImportant(std::string_view message) {
    Send(message, LogMessageType::Trace, LogMessageImportance::High);
}

// Low importance keeps a warning out of the log file under DefaultLogger, while the plain Error
// below is High and is kept.
void Warning(std::string_view message) {
    Send(message, LogMessageType::Warning, LogMessageImportance::Low);
}

void Error(std::string_view message) {
    Send(message, LogMessageType::Error, LogMessageImportance::High);
}

void Exception(std::string_view message) {
    Send(message, LogMessageType::Exception, LogMessageImportance::High);
}

void Error(std::string_view message, LogMessageImportance importance) {
    Send(message, LogMessageType::Error, importance);
}

void Exception(const std::exception& error) {
    Console::Exception(error);
}

void Exception(const std::exception_ptr& error) {
    Console::Exception(error);
}

std::string Describe(const std::exception& error) {
    return Console::Describe(error);
}

// Replaces the logger of the current game only; messages sent earlier are not passed on to the new
// one.
void SetLogger(Ref<ILogger> logger) {
    GameLocal<Facade>().Logger = std::move(logger);
}

} // namespace TansyBrook::Log
