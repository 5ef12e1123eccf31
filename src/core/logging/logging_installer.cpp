#include "core/logging/logging_installer.h"

#include "core/logging/default_logger.h"
#include "core/logging/file_log_writer.h"
#include "engine/game.h"
#include "runtime/types/container.h"

namespace TansyBrook {
namespace {

constexpr size_t LogLengthLimit = 10240;
constexpr int PendingMessagesLimit = 10;

/// Copies the console's errors and exceptions, from whatever thread, into the log.
class EngineLogMessageReceiver final : public virtual Object {
public:
    void Dispose() override { Console::RemoveListener(_listener); }

private:
    void Setup() override {
        // The writer is made first and so disposed last: it outlives the listener.
        _listener = Console::AddListener([&writer = *_writer](LogType type, std::string_view message) {
            if (type == LogType::Error || type == LogType::Exception)
                writer.Write(message);
        });
    }

    Inject<ILogWriter> _writer;
    int _listener = 0;
};

} // namespace

void InstallLogging(Container& container) {
    Game& game = Game::Current();
    container.Bind<FileLogWriter>(game.DataFolder() / "log.txt", LogLengthLimit, PendingMessagesLimit).As<ILogWriter>();
    container.Bind<EngineLogMessageReceiver>();

    // Made now rather than with the eager services, so that the faults of those are on record.
    container.Resolve<EngineLogMessageReceiver>();
    const Ref<ILogWriter> writer = container.Resolve<ILogWriter>();
    writer->SetAutosave(true);
    game.Quitting.Subscribe(writer, &ILogWriter::Save);
    Log::SetLogger(New<DefaultLogger>(writer));
}

} // namespace TansyBrook
