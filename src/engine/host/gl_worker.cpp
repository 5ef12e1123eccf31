#include "engine/host/gl_worker.h"

#include <stdexcept>
#include <string>

#include <SDL.h>
#include <epoxy/gl.h>

namespace Engine {

GlWorker::GlWorker(SDL_Window* window, void* context)
    : _window(window), _context(context), _thread([this](const std::stop_token& stop) { Serve(stop); }) {}

GlWorker::~GlWorker() {
    _thread.request_stop();
    _thread.join();
    SDL_GL_DeleteContext(_context);
}

std::future<void> GlWorker::Run(std::function<void()> work) {
    std::promise<void> answer;
    std::future<void> future = answer.get_future();
    {
        const std::scoped_lock lock(_mutex);
        _waiting.push_back({std::move(work), std::move(answer)});
    }
    _wake.notify_one();
    return future;
}

void GlWorker::Serve(const std::stop_token& stop) {
    for (;;) {
        std::vector<Work> taken;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, stop, [this] { return !_waiting.empty(); });
            taken.swap(_waiting);
        }
        if (taken.empty()) {
            // The system's window library keeps the context's current window for each thread that makes one
            // current, and frees it only for its own threads.
            SDL_TLSCleanup();
            return;
        }
        // The context is current only while there is work, so that it holds nothing of the window's surface between.
        // A driver that lets no second context use that surface refuses here; each piece of work is then answered with
        // the refusal, and its owner does it on the main thread instead.
        const bool isCurrent = SDL_GL_MakeCurrent(_window, _context) == 0;
        const std::string refusal = isCurrent ? "" : SDL_GetError();
        for (Work& work : taken) {
            try {
                if (!isCurrent)
                    throw std::runtime_error("The worker's OpenGL context cannot be made current: " + refusal);
                work.Do();
                glFinish();
                work.Answer.set_value();
            } catch (...) {
                work.Answer.set_exception(std::current_exception());
            }
        }
        if (isCurrent)
            SDL_GL_MakeCurrent(_window, nullptr);
    }
}

} // namespace Engine
