#include "engine/host/host_window.h"

#include <cmath>
#include <optional>

#include <SDL.h>
#include <dlfcn.h>
#include <epoxy/gl.h>
#include <fmt/format.h>
#include <link.h>

#include "engine/game.h"
#include "engine/host/gl_worker.h"

namespace Engine {
namespace {

constexpr float WidestAspect = 3.0f / 4;
constexpr float DesktopDpi = 96;
constexpr Vector2Int SmallestSize{270, 480};

Vector2Int SizeForDesktop() {
    SDL_Rect desktop{};
    const int height = SDL_GetDisplayUsableBounds(0, &desktop) == 0 ? desktop.h * 9 / 10 : 960;
    return {height * 9 / 16, height};
}

std::optional<HostEvent::Kind> KindOf(const SDL_WindowEvent& event) {
    using enum HostEvent::Kind;
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return FocusGained;
    case SDL_WINDOWEVENT_FOCUS_LOST: return FocusLost;
    case SDL_WINDOWEVENT_MINIMIZED: return Minimised;
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return Restored;
    case SDL_WINDOWEVENT_LEAVE: return MouseLeft;
    default: return std::nullopt;
    }
}

/// The graphics driver is slow to load and does not free everything when it is unloaded, which it would be with every
/// headless game of a process. This keeps it, and whatever else is loaded by now, until the process ends.
void KeepDriverLoaded() {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* found) {
            static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& library : libraries)
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

/// The GL functions are looked up as each is first called, and with each lookup the function loader asks whether the
/// desktop GL library is loaded, to tell a desktop context from an embedded one. Where the context was made through
/// EGL it is not, and each asking searches the library folders again, under the lock that the threads loading the
/// network's and the sound's libraries hold meanwhile: some 150 times before the start button. Loaded once, it is
/// found at the first asking and never looked for again; the context is still told apart by what is current.
void KeepDesktopGlLibraryLoaded() {
    dlopen("libGL.so.1", RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
}

} // namespace

HostWindow::HostWindow(const Options& options) {
    // Until the game asks for the display to stay awake (Screen::SetSleepTimeout).
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (options.Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself with no display, SDL would fall back to a window that nobody can see.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started)
        throw DisplayError(fmt::format("There is no display to open a window on: {}", SDL_GetError()));

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const Vector2Int size = options.Size.x > 0 && options.Size.y > 0 ? options.Size : SizeForDesktop();
    const Uint32 flags = options.Offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | flags);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context) {
        const DisplayError error(fmt::format("Cannot draw with OpenGL ES 3: {}", SDL_GetError()));
        Close();
        throw error;
    }
    KeepDesktopGlLibraryLoaded();
    KeepDriverLoaded();
    if (!options.Offscreen) {
        SDL_SetWindowMinimumSize(_window, SmallestSize.x, SmallestSize.y);
        SDL_GL_SetSwapInterval(_swapInterval);
    }
    _offscreen = options.Offscreen;
}

HostWindow::~HostWindow() {
    Close();
}

void HostWindow::Close() {
    EndWorker();
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Rect HostWindow::ContentArea(Vector2Int pixelSize) {
    const Vector2 size = glm::max(pixelSize, 1);
    const float width = std::min(size.x, std::round(size.y * WidestAspect));
    return {std::floor((size.x - width) / 2), 0, width, size.y};
}

Vector2Int HostWindow::PixelSize() const {
    Vector2Int size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

float HostWindow::Dpi() const {
    float dpi = 0;
    const bool known = SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), &dpi, nullptr, nullptr) == 0;
    return known && dpi > 0 ? dpi : DesktopDpi;
}

bool HostWindow::AllowsScreenSaver() const {
    return SDL_IsScreenSaverEnabled() == SDL_TRUE;
}

void HostWindow::AllowScreenSaver(bool allowed) {
    if (allowed)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

bool HostWindow::IsMinimised() const {
    return SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED;
}

Vector2 HostWindow::ToContent(int x, int y) const {
    Vector2Int points;
    SDL_GetWindowSize(_window, &points.x, &points.y);
    const Vector2Int pixels = PixelSize();
    const Vector2 fromLowerLeft(x + 0.5f, points.y - y - 0.5f);
    return fromLowerLeft * Vector2(pixels) / Vector2(glm::max(points, 1)) - ContentArea(pixels).Min();
}

std::vector<HostEvent> HostWindow::PollEvents() {
    using enum HostEvent::Kind;
    std::vector<HostEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button <= SDL_BUTTON_RIGHT)
                events.push_back({.Type = event.type == SDL_MOUSEBUTTONDOWN ? MouseDown : MouseUp,
                                  .Position = ToContent(event.button.x, event.button.y),
                                  .Button = HostEvent::MouseButton(event.button.button - SDL_BUTTON_LEFT)});
            break;
        case SDL_MOUSEMOTION:
            events.push_back({.Type = MouseMove, .Position = ToContent(event.motion.x, event.motion.y)});
            break;
        case SDL_MOUSEWHEEL:
            events.push_back({.Type = Wheel,
                              .Position = ToContent(event.wheel.mouseX, event.wheel.mouseY),
                              .Wheel = {event.wheel.preciseX, event.wheel.preciseY}});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            events.push_back({.Type = event.type == SDL_KEYDOWN ? KeyDown : KeyUp,
                              .Key = SDL_GetKeyName(event.key.keysym.sym),
                              .Shift = (event.key.keysym.mod & KMOD_SHIFT) != 0,
                              .Control = (event.key.keysym.mod & KMOD_CTRL) != 0,
                              .Repeat = event.key.repeat != 0});
            break;
        case SDL_TEXTINPUT: events.push_back({.Type = Text, .Text = event.text.text}); break;
        case SDL_WINDOWEVENT:
            if (const auto kind = KindOf(event.window))
                events.push_back({.Type = *kind});
            break;
        case SDL_QUIT: events.push_back({.Type = HostEvent::Kind::Close}); break;
        default: break;
        }
    }
    return events;
}

void HostWindow::MakeCurrent() {
    SDL_GL_MakeCurrent(_window, _context);
}

GlWorker* HostWindow::Worker() {
    if (std::exchange(_isWorkerTried, true))
        return _worker.get();
    // The window of the offscreen driver is a surface that only one thread may draw to at a time, so the worker gets a
    // hidden one of its own there. A desktop's window may be current on two threads at once, where the driver allows
    // it (where it does not, the worker is refused and the programs are built at their draws); a second window there
    // would keep the first one's closing from ending the program.
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
        _workerWindow = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!_workerWindow)
            return nullptr;
    }
    // A new context shares with the one that is current, and becomes current itself.
    MakeCurrent();
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    SDL_GLContext shared = SDL_GL_CreateContext(_workerWindow ? _workerWindow : _window);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    MakeCurrent();
    if (shared)
        _worker = std::make_unique<GlWorker>(_workerWindow ? _workerWindow : _window, shared);
    return _worker.get();
}

void HostWindow::Present() {
    // The game may ask for another count of vertical syncs a frame at any time; the driver is told once.
    if (const int wanted = Game::Current().VSyncCount(); _window && !_offscreen && wanted != _swapInterval) {
        SDL_GL_SetSwapInterval(wanted);
        _swapInterval = wanted;
    }
    SDL_GL_SwapWindow(_window);
    // With nothing to show it on, the swap does nothing, and undrawn frames would pile up in the driver.
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen"))
        glFinish();
    EndWorker();
}

void HostWindow::EndWorker() {
    // What the worker built is the first frame's, and the driver keeps memory of its own for its context and window.
    _worker.reset();
    if (_workerWindow)
        SDL_DestroyWindow(std::exchange(_workerWindow, nullptr));
}

std::string HostWindow::Clipboard() const {
    char* text = SDL_GetClipboardText();
    std::string copy = text;
    SDL_free(text);
    return copy;
}

void HostWindow::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

} // namespace Engine
