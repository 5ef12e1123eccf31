#include "core/logging/log.h"

#include "core/logging/default_logger.h"
#include "runtime/objects/game_local.h"

namespace TansyBrook::Log {
namespace {

struct Facade {
    Ref<ILogger> Logger = New<DefaultLogger>(nullptr);
};

void Send(std::string_view message, LogMessageType type, LogMessageImportance importance) {
    GameLocal<Facade>().Logger->Log(message, type, importance);
}

} // namespace

void Trace(std::string_view message) {
    Send(message, LogMessageType::Trace, LogMessageImportance::Low);
}

void TraceImportant(std::string_view message) {
    Send(message, LogMessageType::Trace, LogMessageImportance::High);
}

void Warning(std::string_view message) {
    Send(message, LogMessageType::Warning, LogMessageImportance::Low);
}

void Error(std::string_view message) {
    Send(message, LogMessageType::Error, LogMessageImportance::High);
}

void Exception(std::string_view message) {
    Send(message, LogMessageType::Exception, LogMessageImportance::High);
}

void SetLogger(Ref<ILogger> logger) {
    GameLocal<Facade>().Logger = std::move(logger);
}

} // namespace TansyBrook::Log
