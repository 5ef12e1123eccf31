#include "frames_against_fill.h"

#include <epoxy/gl.h>

#include "engine/host/display.h"
#include "engine/host/host_window.h"
#include "engine/host/screen.h"
#include "engine/render/render_device.h"
#include "figures.h"

namespace TansyBrook {
namespace {

constexpr std::string_view FillShader = R"(
#ifdef VERTEX
void main() { gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0, 0.0, 1.0); }
#else
out vec4 fragment;
void main() { fragment = vec4(0.2, 0.4, 0.6, 0.5); }
#endif
)";

} // namespace

FramesAgainstFill::FramesAgainstFill() : _program(RenderDevice::Get().Names(), FillShader) {}

void FramesAgainstFill::Run(const std::function<void()>& frame) {
    _frames.push_back(SecondsToDraw(frame));
    _fills.push_back(SecondsToDraw([this] { Fill(); }));
}

void FramesAgainstFill::Report(benchmark::State& state, const std::string& figure) const {
    state.counters["DrawCalls"] = Display::Current().DrawCalls();
    ReportRatio(state, figure, _frames, _fills);
}

double FramesAgainstFill::SecondsToDraw(const std::function<void()>& frame) {
    glFinish();
    return SecondsOf([&] {
        frame();
        glFinish();
    });
}

void FramesAgainstFill::Fill() const {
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

} // namespace TansyBrook
