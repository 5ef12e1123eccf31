/*
 * Checks that an address is http or https, logs it, and passes it to SDL only when a window is
 * attached and, on Linux, xdg-open is found in a folder of PATH.
 */
#include "engine/host/browser.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include <SDL.h>

#include "engine/host/screen.h"
#include "runtime/objects/console.h"

namespace Engine {
namespace {

/// SDL hands the address to this program on Linux and reports success whether or not it exists.
bool HasUrlOpener() {
#ifdef __linux__
    const char* path = std::getenv("PATH");
    for (std::string_view rest = path ? path : ""; !rest.empty();) {
        const size_t end = rest.find(':');
        const std::filesystem::path folder(rest.substr(0, end));
        // The last folder has no colon after it, so the rest becomes empty and ends the loop:
        // "/usr/bin:/bin" gives "/usr/bin", then "/bin".
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        // With an error code to fill, a folder that cannot be looked into counts as a miss instead
        // of throwing.
        std::error_code error;
        if (!folder.empty() && std::filesystem::exists(folder / "xdg-open", error))
            return true;
    }
    return false;
#else
    return true;
#endif
}

} // namespace

bool OpenInBrowser(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        Console::Error("Not a web address: " + url);
        return false;
    }
    Console::Log("Opening " + url);
    if (!Screen::AttachedWindow() || !HasUrlOpener())
        return false;
    if (SDL_OpenURL(url.c_str()) != 0) {
        Console::Warning(std::string("The browser could not be started: ") + SDL_GetError());
        return false;
    }
    return true;
}

} // namespace Engine
