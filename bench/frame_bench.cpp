#include <epoxy/gl.h>

#include "../tests/support/temp_folder.h"
#include "bench_game.h"
#include "drive/pointer.h"
#include "engine/host/display.h"
#include "engine/host/host_window.h"
#include "engine/host/screen.h"
#include "engine/render/render_device.h"
#include "figures.h"

using namespace TansyBrook;

namespace {

constexpr std::string_view FillShader = R"(
#ifdef VERTEX
void main() { gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0, 0.0, 1.0); }
#else
out vec4 fragment;
void main() { fragment = vec4(0.2, 0.4, 0.6, 0.5); }
#endif
)";

/// Follows each frame of the game with one of four blended quads of a plain colour, in the same window. Either counts
/// until the driver has drawn its last pixel.
class FramesAgainstFill {
public:
    void Run(const std::function<void()>& frame) {
        _frames.push_back(SecondsToDraw(frame));
        _fills.push_back(SecondsToDraw([this] { Fill(); }));
    }

    void Report(benchmark::State& state) const {
        state.counters["DrawCalls"] = Display::Current().DrawCalls();
        ReportRatio(state, "frame_vs_fill", _frames, _fills);
    }

private:
    static double SecondsToDraw(const std::function<void()>& frame) {
        glFinish();
        return SecondsOf([&] {
            frame();
            glFinish();
        });
    }

    void Fill() const {
        RenderDevice::Get().SetTarget(nullptr);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(_program.Id());
        glBindVertexArray(0);
        for (int quad = 0; quad < 4; ++quad)
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        Screen::AttachedWindow()->Present();
    }

    const GlProgram _program{RenderDevice::Get().Names(), FillShader};
    std::vector<double> _frames, _fills;
};

void PaintingFrame(benchmark::State& state) {
    const TempFolder home;
    BenchGame::AddPicture(home.Path(), 100);
    BenchGame::TurnRocketsOff(home.Path());
    BenchGame game(home.Path(), BenchGame::Drawing::On);
    game.Play(100);
    FramesAgainstFill frames;
    for (auto _ : state)
        game.Stroke([&](const auto& step) { frames.Run(step); });
    frames.Report(state);
}

/// A finger drags the pictures up and down over half of the screen.
void LibraryFrame(benchmark::State& state) {
    const TempFolder home;
    BenchGame game(home.Path(), BenchGame::Drawing::On);
    game.OpenLibrary();
    const Vector2 size = Screen::Size();
    FramesAgainstFill frames;
    Pointer::Press(size * Vector2(0.25f, 0.1f));
    int frame = 0;
    for (auto _ : state)
        frames.Run([&] { Pointer::MoveTo(size * Vector2(0.25f, 0.4f - 0.3f * std::cos(++frame * 0.1f))); });
    frames.Report(state);
}

BENCHMARK(PaintingFrame)->Iterations(1);
BENCHMARK(LibraryFrame)->Iterations(120);

} // namespace
