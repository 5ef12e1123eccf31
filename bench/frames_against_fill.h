#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/render/gl/gl_program.h"
#include "engine/render/render_device.h"

namespace TansyBrook {

/// Follows each frame of the game with one of four blended quads of a plain colour, in the same window. Either counts
/// until the driver has drawn its last pixel.
class FramesAgainstFill {
public:
    /// Has every frame drawn until it is gone, however still the screen holds.
    FramesAgainstFill();
    ~FramesAgainstFill();
    FramesAgainstFill(const FramesAgainstFill&) = delete;
    FramesAgainstFill& operator=(const FramesAgainstFill&) = delete;

    /// The first frame, and each `CountEvery`th after it up to `CountedFrames` in all, is not timed: it counts the
    /// pixels that its draws shade.
    void Run(const std::function<void()>& frame);
    /// Reports the ratio of the medians under that name, and the last frame's draw calls; and under `overdraw`, when it
    /// is given, the median of the counted frames' pixels over the window's pixels.
    void Report(benchmark::State& state, const std::string& figure, const std::string& overdraw = "") const;
    /// How long the work takes, up to the driver's last pixel.
    static double SecondsToDraw(const std::function<void()>& frame);
    /// Has each of these benchmarks draw a few more frames before its first, with each draw call timed on the driver,
    /// and print the dearest draws and shaders when it reports, each draw at the median of its times.
    static void TimeDraws(bool on);
    /// Has each of these benchmarks print the draws of its median counted frame that shade the most pixels, and each
    /// shader's sum, in windows of pixels.
    static void ListOverdraw(bool on);

    static constexpr int CountEvery = 24;
    static constexpr size_t CountedFrames = 5;
    /// Has each of these benchmarks save the scene as its last measured frame left it, drawn once more, in the folder:
    /// as FIGURE.png, and FIGURE.2.png and so on for later benchmarks that report the same figure.
    static void SaveFramesTo(std::filesystem::path folder);

private:
    void Fill() const;
    void PrintDrawTimes(const std::string& figure) const;
    /// A frame whose pixels were counted: each draw with the pixels it shaded, and their sum over the window's.
    struct CountedFrame {
        double Overdraw = 0;
        std::vector<Engine::TimedDraw> Draws;
    };

    void PrintOverdraw(const std::string& figure, const CountedFrame& frame) const;
    /// The counted frame whose overdraw is the median, if any was counted.
    const CountedFrame* MedianCount() const;
    static void SaveFrame(const std::string& figure);

    Engine::GlProgram _program;
    std::vector<double> _frames, _fills;
    std::vector<Engine::TimedDraw> _timed;
    int _runs = 0;
    std::vector<CountedFrame> _counted;
};

} // namespace TansyBrook
