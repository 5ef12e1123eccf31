#pragma once

#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/render/gl/gl_program.h"

namespace TansyBrook {

/// Follows each frame of the game with one of four blended quads of a plain colour, in the same window. Either counts
/// until the driver has drawn its last pixel.
class FramesAgainstFill {
public:
    FramesAgainstFill();

    void Run(const std::function<void()>& frame);
    /// Reports the ratio of the medians under that name, and the last frame's draw calls.
    void Report(benchmark::State& state, const std::string& figure) const;
    /// How long the work takes, up to the driver's last pixel.
    static double SecondsToDraw(const std::function<void()>& frame);

private:
    void Fill() const;

    Engine::GlProgram _program;
    std::vector<double> _frames, _fills;
};

} // namespace TansyBrook
