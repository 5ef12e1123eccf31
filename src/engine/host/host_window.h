#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/host/host_event.h"

struct SDL_Window;

namespace Engine {

class GlWorker;

/// No window or no drawing context could be made. The message is one line, fit to show to the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A desktop window with an OpenGL ES 3 context. It belongs to the program rather than to a game, so it stays open
/// while the game reloads.
class HostWindow {
public:
    struct Options {
        std::string Title;
        /// Zero picks a portrait size that suits the desktop.
        Vector2Int Size;
        /// Only a context, which needs no display.
        bool Offscreen = false;
    };

    /// Throws a DisplayError.
    explicit HostWindow(const Options& options);
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;
    ~HostWindow();

    /// The part of a window of that many pixels that the game fills: all of it, or a centred column of 3:4 when the
    /// window is wider than that.
    static Rect ContentArea(Vector2Int pixelSize);

    Vector2Int PixelSize() const;
    float Dpi() const;
    bool IsMinimised() const;
    /// What happened since the last call, with positions measured in the content area.
    std::vector<HostEvent> PollEvents();
    void MakeCurrent();
    /// A thread with a context that shares the window's objects, made at the first call, for building what the first
    /// frames draw with beside the main thread; none where the driver cannot make such a context. It leaves the
    /// window's context current. It ends after the first frame is shown, which has waited for all it built.
    GlWorker* Worker();
    /// Shows what was drawn, in step with the monitor where the driver allows it.
    void Present();

    /// Whether the desktop may blank the display, start its screensaver or lock while the window is open. A new
    /// window allows it.
    bool AllowsScreenSaver() const;
    void AllowScreenSaver(bool allowed);

    std::string Clipboard() const;
    void SetClipboard(const std::string& text);

private:
    void Close();
    Vector2 ToContent(int x, int y) const;

    SDL_Window* _window = nullptr;
    int _swapInterval = 1;
    bool _offscreen = false;
    void* _context = nullptr;
    std::unique_ptr<GlWorker> _worker;
    /// Where the window itself cannot be current on the worker's thread too.
    SDL_Window* _workerWindow = nullptr;
    bool _isWorkerTried = false;

    void EndWorker();
};

} // namespace Engine
