/*
 * Times frames of the game, each followed by a fixed fill, and reports the ratio of their medians.
 * Run either counts the pixels that a frame shades or times it, never both; with draw timing on,
 * it also draws extra frames ahead of the first timed one. Report only reads what the runs
 * gathered, so it comes after them. The switches for tables and pictures are shared by all
 * instances and have to be set before the benchmarks run.
 */
#include "frames_against_fill.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include <epoxy/gl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/host/display.h"
#include "engine/host/host_window.h"
#include "engine/host/screen.h"
#include "engine/render/render_device.h"
#include "figures.h"

namespace TansyBrook {
namespace {

// Needs no vertex data, because the corners come from the vertex's index: 0 to 3 become (-1, -1),
// (1, -1), (-1, 1) and (1, 1), a strip that covers the whole target. The alpha of 0.5 gives the
// blending something to mix.
constexpr std::string_view FillShader = R"(
#ifdef VERTEX
void main() { gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0, 0.0, 1.0); }
#else
out vec4 fragment;
void main() { fragment = vec4(0.2, 0.4, 0.6, 0.5); }
#endif
)";

bool timeDraws = false;
bool listOverdraw = false;
std::filesystem::path framesFolder;
/// How many frames each figure has saved.
std::map<std::string, int> savedFrames;

/// How many of the dearest draws are listed.
constexpr size_t ListedDraws = 15;
/// How many frames are timed draw by draw; on a busy machine one alone says little.
constexpr int TimedFrames = 9;

} // namespace

// The render device has to exist by now, since the program is built with its names.
FramesAgainstFill::FramesAgainstFill() : _program(RenderDevice::Get().Names(), FillShader) {
    // Every frame is drawn: a screen that holds still would otherwise be a copy of the frame before.
    Display::Current().KeepStillScreen(false);
}

FramesAgainstFill::~FramesAgainstFill() {
    Display::Current().KeepStillScreen(true);
}

void FramesAgainstFill::TimeDraws(bool on) {
    timeDraws = on;
}

void FramesAgainstFill::ListOverdraw(bool on) {
    listOverdraw = on;
}

void FramesAgainstFill::SaveFramesTo(std::filesystem::path folder) {
    framesFolder = std::move(folder);
}

// One call may run `frame` up to ten times when draws are timed, so a caller that animates has to
// advance its motion inside `frame`.
void FramesAgainstFill::Run(const std::function<void()>& frame) {
    if (timeDraws && _frames.empty()) {
        RenderDevice& device = RenderDevice::Get();
        device.TimeDraws(true);
        // Each draw takes the median of its times over several frames, while they draw the same calls.
        std::vector<std::vector<TimedDraw>> timed;
        // A round with another number of draws than the first ends the loop, because draws are
        // matched across rounds by their index alone.
        for (int round = 0; round < TimedFrames && (timed.empty() || timed.back().size() == timed.front().size());
             ++round) {
            frame();
            timed.push_back(device.TimedDraws());
        }
        device.TimeDraws(false);
        // Only the last round can differ, as the loop stops right after it. With 40, 40 and 41
        // draws the third is dropped and two remain. The first round equals itself, so `timed` is
        // never emptied.
        if (timed.back().size() != timed.front().size())
            timed.pop_back();
        // Shader, texture and blending are taken from the first round; only the times are replaced
        // by medians.
        _timed = timed.front();
        for (size_t draw = 0; draw < _timed.size(); ++draw) {
            std::vector<double> times;
            for (const std::vector<TimedDraw>& round : timed)
                times.push_back(double(round[draw].Nanoseconds));
            _timed[draw].Nanoseconds = uint64_t(Median(times));
        }
    }
    // Runs 0, 24, 48, 72 and 96 are counted, which leaves 115 of 120 to be timed. The increment
    // stands first in the condition so that it happens on every run, even once enough frames are
    // counted.
    if (_runs++ % CountEvery == 0 && _counted.size() < CountedFrames) {
        // Reading each draw's triangles back takes time of its own, so this frame is not timed.
        RenderDevice& device = RenderDevice::Get();
        device.CountPixels(true);
        frame();
        const Vector2Int window = Screen::WindowSize();
        // An overdraw of 2.5 means that each pixel of the window was shaded two and a half times
        // on average: 1,296,000 pixels in a window of 540 x 960.
        _counted.push_back({device.ShadedPixels() / (double(window.x) * window.y), device.CountedDraws()});
        device.CountPixels(false);
        return;
    }
    // Both lists grow together, so their medians cover the same stretch of the run.
    _frames.push_back(SecondsToDraw(frame));
    _fills.push_back(SecondsToDraw([this] { Fill(); }));
}

// Takes at least two runs: the first is only counted, and the median of an empty list throws.
void FramesAgainstFill::Report(benchmark::State& state, const std::string& figure, const std::string& overdraw) const {
    state.counters["DrawCalls"] = Display::Current().DrawCalls();
    ReportRatio(state, figure, _frames, _fills);
    const CountedFrame* counted = MedianCount();
    if (!overdraw.empty() && counted)
        ReportFigure(state, overdraw, counted->Overdraw);
    if (timeDraws)
        PrintDrawTimes(figure);
    if (listOverdraw && counted)
        PrintOverdraw(overdraw.empty() ? figure : overdraw, *counted);
    // Comes last because saving draws the scene again, after the draw calls have been read.
    if (!framesFolder.empty())
        SaveFrame(figure);
}

void FramesAgainstFill::SaveFrame(const std::string& figure) {
    const int count = ++savedFrames[figure];
    const std::string name = count == 1 ? figure : fmt::format("{}.{}", figure, count);
    std::filesystem::create_directories(framesFolder);
    Display::Current().SaveScreenshot(framesFolder / (name + ".png"));
}

// The fill's clear and present are spread over its four quads. If the median fill takes 2 ms, a
// quad is 500,000 ns, and a draw of 250,000 ns is listed as 0.50 quads.
void FramesAgainstFill::PrintDrawTimes(const std::string& figure) const {
    // Each draw also in blended full-screen quads of the fill, which draws four of them.
    const double quad = Median(_fills) / 4 * 1e9;
    const auto quads = [&](uint64_t nanoseconds) { return quad > 0 ? double(nanoseconds) / quad : 0.0; };
    uint64_t total = 0;
    std::map<std::string, std::pair<uint64_t, int>> byShader;
    for (const TimedDraw& draw : _timed) {
        total += draw.Nanoseconds;
        auto& [nanoseconds, calls] = byShader[draw.Shader];
        nanoseconds += draw.Nanoseconds;
        ++calls;
    }
    std::string table = fmt::format("{}: {} draw calls, {:.2f} ms on the driver, {:.2f} full-screen quads\n", figure,
                                    _timed.size(), double(total) / 1e6, quads(total));
    // A draw timed alone pays the driver's start and end of a frame's work; the cheapest shows at most how much.
    if (const auto cheapest = std::ranges::min_element(_timed, {}, &TimedDraw::Nanoseconds); cheapest != _timed.end())
        table += fmt::format("  the cheapest took {:.3f} ms, the most that each pays besides its pixels\n",
                             double(cheapest->Nanoseconds) / 1e6);
    // Sorts indices instead of the draws, so that the table can give each draw's place in the
    // frame. Being stable, the sort leaves equally dear draws in drawing order.
    std::vector<size_t> order(_timed.size());
    for (size_t draw = 0; draw < order.size(); ++draw)
        order[draw] = draw;
    std::ranges::stable_sort(order, std::greater{}, [&](size_t draw) { return _timed[draw].Nanoseconds; });
    table += "  draw     ms  quads  blended  shader  texture\n";
    for (size_t rank = 0; rank < std::min(ListedDraws, order.size()); ++rank) {
        const TimedDraw& draw = _timed[order[rank]];
        table += fmt::format("  {:4}  {:5.3f}  {:5.2f}  {:7}  {}  {}\n", order[rank], double(draw.Nanoseconds) / 1e6,
                             quads(draw.Nanoseconds), draw.Blended ? "yes" : "no", draw.Shader,
                             draw.Texture.empty() ? "-" : draw.Texture);
    }
    // A map stays ordered by its key, so the sums are copied to a list that can be sorted by time.
    // Shaders that tie stay in order of name.
    std::vector<std::pair<std::string, std::pair<uint64_t, int>>> shaders(byShader.begin(), byShader.end());
    std::ranges::stable_sort(shaders, std::greater{}, [](const auto& shader) { return shader.second.first; });
    table += "     ms  quads  calls  shader\n";
    for (const auto& [shader, spent] : shaders)
        table += fmt::format("  {:5.3f}  {:5.2f}  {:5}  {}\n", double(spent.first) / 1e6, quads(spent.first),
                             spent.second, shader);
    // Standard error keeps the tables apart from the figures, which go to standard output.
    std::fputs(table.c_str(), stderr);
}

// The result points into `_counted` and holds only until another frame is counted. Sorting
// pointers avoids copying the lists of draws and keeps the frames in the order they were counted,
// in which PrintOverdraw lists them.
const FramesAgainstFill::CountedFrame* FramesAgainstFill::MedianCount() const {
    if (_counted.empty())
        return nullptr;
    std::vector<const CountedFrame*> frames;
    for (const CountedFrame& frame : _counted)
        frames.push_back(&frame);
    std::ranges::sort(frames, {}, &CountedFrame::Overdraw);
    return frames[frames.size() / 2];
}

void FramesAgainstFill::PrintOverdraw(const std::string& figure, const CountedFrame& frame) const {
    const std::vector<TimedDraw>& draws = frame.Draws;
    const Vector2Int size = Screen::WindowSize();
    const double window = double(size.x) * size.y;
    double total = 0;
    std::map<std::string, std::pair<double, int>> byShader;
    for (const TimedDraw& draw : draws) {
        total += draw.Pixels;
        auto& [pixels, calls] = byShader[draw.Shader];
        pixels += draw.Pixels;
        ++calls;
    }
    // The overdraw of every counted frame goes in the heading, so that the spread around the
    // median can be seen.
    std::vector<double> each;
    for (const CountedFrame& counted : _counted)
        each.push_back(counted.Overdraw);
    std::string table = fmt::format("{}: the median of the frames counted ({:.2f}), {} draw calls and clears, shades "
                                    "{:.2f} windows of {} x {} pixels\n",
                                    figure, fmt::join(each, ", "), draws.size(), total / window, size.x, size.y);
    std::vector<size_t> order(draws.size());
    for (size_t draw = 0; draw < order.size(); ++draw)
        order[draw] = draw;
    std::ranges::stable_sort(order, std::greater{}, [&](size_t draw) { return draws[draw].Pixels; });
    table += "  draw  windows  blended  shader  texture\n";
    for (size_t rank = 0; rank < std::min(ListedDraws, order.size()); ++rank) {
        const TimedDraw& draw = draws[order[rank]];
        table += fmt::format("  {:4}  {:7.3f}  {:7}  {}  {}\n", order[rank], draw.Pixels / window,
                             draw.Blended ? "yes" : "no", draw.Shader, draw.Texture.empty() ? "-" : draw.Texture);
    }
    std::vector<std::pair<std::string, std::pair<double, int>>> shaders(byShader.begin(), byShader.end());
    std::ranges::stable_sort(shaders, std::greater{}, [](const auto& shader) { return shader.second.first; });
    table += "  windows  calls  shader\n";
    for (const auto& [shader, shaded] : shaders)
        table += fmt::format("  {:7.3f}  {:5}  {}\n", shaded.first / window, shaded.second, shader);
    std::fputs(table.c_str(), stderr);
}

double FramesAgainstFill::SecondsToDraw(const std::function<void()>& frame) {
    // Work still queued from before is finished first, or it would be charged to this frame. The
    // second call, inside the measured part, is needed because drawing commands can return before
    // the driver has carried them out.
    glFinish();
    return SecondsOf([&] {
        frame();
        glFinish();
    });
}

void FramesAgainstFill::Fill() const {
    // The game's frame ran just before, so the target, depth test, culling and blending are set
    // here and not taken as they were left.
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
    // Presenting is part of the fill's time, since Run measures this whole method.
    Screen::AttachedWindow()->Present();
}

} // namespace TansyBrook
