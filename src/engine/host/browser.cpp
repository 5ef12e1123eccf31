#include "engine/host/browser.h"

#include <SDL.h>

#include "engine/host/screen.h"
#include "runtime/objects/console.h"

namespace Engine {

void OpenInBrowser(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        Console::Error("Not a web address: " + url);
        return;
    }
    Console::Log("Opening " + url);
    if (Screen::AttachedWindow() && SDL_OpenURL(url.c_str()) != 0)
        Console::Warning(std::string("The browser could not be started: ") + SDL_GetError());
}

} // namespace Engine
