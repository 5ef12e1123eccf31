/*
 * Sends each message down one path: the public writers choose a type, and Write prints the line to
 * standard error, then passes the bare message to the running game's listeners. Exceptions are
 * turned into text first. Listeners belong to the Runtime, so adding or removing one needs a
 * running game, while writing does not.
 */
#include "runtime/objects/console.h"

#include <cstdio>

#include <fmt/format.h>

#include "runtime/objects/runtime.h"

namespace Engine::Console {
namespace {

void Write(LogType type, std::string_view message) {
    Runtime* runtime = Runtime::TryCurrent();
    // With no game there are no options to ask, so the line is printed regardless.
    if (!runtime || runtime->Options().PrintConsole) {
        std::fputs(Line(type, message).c_str(), stderr);
    }
    if (!runtime)
        return;
    Runtime::ConsoleListeners& listeners = runtime->Listeners();
    // Held for the whole walk, so a RemoveListener on another thread returns only once no listener
    // is being called.
    const std::lock_guard lock(listeners.Mutex);
    for (const auto& [id, listener] : listeners.ById)
        listener(type, message);
}

} // namespace

void Log(std::string_view message) {
    Write(LogType::Log, message);
}

void Notice(std::string_view message) {
    Write(LogType::Notice, message);
}

void Warning(std::string_view message) {
    Write(LogType::Warning, message);
}

void Error(std::string_view message) {
    Write(LogType::Error, message);
}

void Exception(const std::exception& error) {
    Write(LogType::Exception, Describe(error));
}

void Exception(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        Exception(known);
    } catch (...) {
        Write(LogType::Exception, "Unknown error");
    }
}

std::string Line(LogType type, std::string_view message) {
    const bool isPlain = type == LogType::Log || type == LogType::Notice;
    return fmt::format("{}{}\n", isPlain ? "" : type == LogType::Warning ? "warning: " : "error: ", message);
}

std::string Describe(const std::exception& error) {
    return fmt::format("{}: {}", ShortTypeName(typeid(error)), error.what());
}

int AddListener(Listener listener) {
    Runtime::ConsoleListeners& listeners = Runtime::Current().Listeners();
    const std::lock_guard lock(listeners.Mutex);
    // The id is raised before use and not given back on removal, so an old id cannot remove a
    // newer listener.
    listeners.ById[++listeners.LastId] = std::move(listener);
    return listeners.LastId;
}

void RemoveListener(int id) {
    Runtime::ConsoleListeners& listeners = Runtime::Current().Listeners();
    const std::lock_guard lock(listeners.Mutex);
    listeners.ById.erase(id);
}

} // namespace Engine::Console
