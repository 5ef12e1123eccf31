#pragma once

#include <string>

#include "runtime/tasks/task.h"

namespace TansyBrook {

/// Stands in for the back end's installations service: it names this installation of the game with an id of its own,
/// made on first asking and kept in the stored settings, so that it stays until the game's data is wiped.
class Installations : public virtual Object {
public:
    static constexpr const char* IdKey = "installations.id";

    Task<std::string> GetIdAsync();
};

} // namespace TansyBrook
