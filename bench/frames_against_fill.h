#pragma once

#include <filesystem>
#include <functional>
#include <optional>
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

    /// The first frame is not timed: it counts the pixels that its draws shade.
    void Run(const std::function<void()>& frame);
    /// Reports the ratio of the medians under that name, and the last frame's draw calls; and under `overdraw`, when it
    /// is given, the pixels that the first frame shaded over the window's pixels.
    void Report(benchmark::State& state, const std::string& figure, const std::string& overdraw = "") const;
    /// How long the work takes, up to the driver's last pixel.
    static double SecondsToDraw(const std::function<void()>& frame);
    /// Has each of these benchmarks draw a few more frames before its first, with each draw call timed on the driver,
    /// and print the dearest draws and shaders when it reports, each draw at the median of its times.
    static void TimeDraws(bool on);
    /// Has each of these benchmarks print the draws of its first frame that shade the most pixels, and each shader's
    /// sum, in pixels of the window.
    static void ListOverdraw(bool on);
    /// Has each of these benchmarks save the scene as its last measured frame left it, drawn once more, in the folder:
    /// as FIGURE.png, and FIGURE.2.png and so on for later benchmarks that report the same figure.
    static void SaveFramesTo(std::filesystem::path folder);

private:
    void Fill() const;
    void PrintDrawTimes(const std::string& figure) const;
    void PrintOverdraw(const std::string& figure) const;
    static void SaveFrame(const std::string& figure);

    Engine::GlProgram _program;
    std::vector<double> _frames, _fills;
    std::vector<Engine::TimedDraw> _timed;
    /// The first frame's draws, each with the pixels it shaded, and their sum over the window's pixels.
    std::vector<Engine::TimedDraw> _counted;
    std::optional<double> _overdraw;
};

} // namespace TansyBrook
