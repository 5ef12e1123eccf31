#pragma once

#include "core/logging/log.h"

namespace TansyBrook {

class ILogWriter;

/// Sends every message to the console, and those of high importance to the writer, if there is one.
class DefaultLogger final : public ILogger {
public:
    explicit DefaultLogger(Weak<ILogWriter> writer) : _writer(std::move(writer)) {}

    void Log(std::string_view message, LogMessageType type, LogMessageImportance importance) override;
    static void WriteToConsole(std::string_view message, LogMessageType type);

private:
    Weak<ILogWriter> _writer;
};

} // namespace TansyBrook
