#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/queues/initialization_queue.h"
#include "engine/render/render_times.h"

namespace TansyBrook {

class LaunchScreen;

/// What `--trace-start` prints: the real time that each part of a start takes, from the program's beginning until the
/// launch screen's start button has been drawn and takes taps, and the frames drawn on the way (docs/startup.md). It
/// reads the machine's own clock, which a stepped game leaves alone, so the scripted player's starts are timed too.
class StartTrace final : public virtual Object {
public:
    /// `begun` is when the start began, in seconds of Now(); `isProgramStart` when that was the program's beginning.
    StartTrace(std::FILE* output, double begun, bool isProgramStart);

    static double Now();
    /// How long the process ran before `begun`, loading the program and its libraries; to a hundredth of a second, the
    /// finest that the system keeps of a process's start. None when the system does not say.
    static std::optional<double> SecondsBefore(double begun);

    /// Ends the part of the start that has run since the last part or step ended, now or at `end`.
    void EndPart(std::string name, double end = 0);
    /// The game's first frame begins now.
    void BeginFrames();
    /// Times each step of the queue, and prints the trace once the screen's start button has been drawn.
    void Follow(const Ref<InitializationQueue>& queue, Weak<LaunchScreen> screen);

    /// The trace as it is printed.
    std::string Text() const;

private:
    struct Part {
        std::string Name;
        double Start = 0;
        double End = 0;
        /// Only a queue's steps.
        std::string Queue;
        int64_t FirstFrame = 0;
        int64_t LastFrame = 0;
    };
    struct Frame {
        int64_t Number = 0;
        double End = 0;
        double Work = 0;
        double Waited = 0;
        /// The frame's share of the driver's time on the main thread.
        RenderTimes::Spent Driver;
    };

    Task<> WatchFrames();
    Task<> PrintWhenReady(Weak<LaunchScreen> screen);
    void OnStepStarted(const std::string& queue, const std::string& step);
    void OnStepEnded(const std::string& step);
    double Since(double moment) const { return (moment - _begun) * 1000; }

    std::FILE* _output;
    double _begun;
    bool _isProgramStart;
    double _lastEnd;
    double _framesBegun = 0;
    double _sleptBefore = 0;
    RenderTimes::Spent _driverBefore;
    std::vector<Part> _parts;
    std::vector<Part> _running;
    std::vector<Frame> _frames;
    double _ready = 0;
    bool _isDone = false;
};

} // namespace TansyBrook
