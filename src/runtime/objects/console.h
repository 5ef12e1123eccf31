#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "runtime/types/type_id.h"

namespace Engine {

enum class LogType { Log, Notice, Warning, Error, Exception };

/// The engine's console. It may be written from any thread, and prints to the standard error stream.
namespace Console {

using Listener = std::function<void(LogType type, std::string_view message)>;

void Log(std::string_view message);
/// A line for the person who started the program, such as a missing device. A desktop program shows these on its
/// terminal, where the rest of the console would be noise.
void Notice(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Exception(const std::exception& error);
void Exception(const std::exception_ptr& error);

/// The message as the console prints it: after "warning: " or "error: " unless it is plain, and ending the line.
std::string Line(LogType type, std::string_view message);
/// "TypeName: message", the form in which an exception is written.
std::string Describe(const std::exception& error);

/// Calls the listener, on the writer's thread, for every line until it is removed or the game ends.
int AddListener(Listener listener);
void RemoveListener(int id);

/// Runs `action`; an error it throws is written here instead of reaching the caller. True when there was none.
template <class Action>
bool Guard(Action&& action) {
    try {
        action();
        return true;
    } catch (...) {
        Exception(std::current_exception());
        return false;
    }
}

} // namespace Console
} // namespace Engine
