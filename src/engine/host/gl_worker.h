#pragma once

#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

struct SDL_Window;

namespace Engine {

/// A thread of its own with an OpenGL context that shares its objects (programs, buffers, textures) with the window's,
/// for work that would otherwise hold up the main thread before a frame. It does one piece of work after another.
class GlWorker {
public:
    /// Takes over `context`, made for `window` to share the objects of the window's context.
    GlWorker(SDL_Window* window, void* context);
    GlWorker(const GlWorker&) = delete;
    GlWorker& operator=(const GlWorker&) = delete;
    /// Does the work still waiting, then lets the context go. The window's context must not be current on the worker.
    ~GlWorker();

    /// Does `work` on the worker's thread with its context current, and waits there for the driver to complete all
    /// that it asked for, so that what it made is whole for every context once the answer is ready. The answer throws
    /// what the work threw, and a runtime_error where the context could not be made current on the thread.
    std::future<void> Run(std::function<void()> work);

private:
    struct Work {
        std::function<void()> Do;
        std::promise<void> Answer;
    };

    void Serve(const std::stop_token& stop);

    SDL_Window* _window;
    void* _context;
    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::vector<Work> _waiting;
    std::jthread _thread;
};

} // namespace Engine
