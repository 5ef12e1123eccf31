/*
 * Measures the start of the game and prints a report once the start button is ready. Launch code
 * closes parts one after another with EndPart, while Follow listens to a queue and records each of
 * its steps as a part. From BeginFrames on, a coroutine also records every frame's work, waiting
 * and driver time. PrintWhenReady ends the recording and writes out Text(). All times are seconds
 * of the same monotonic clock, turned into milliseconds only for printing.
 */
#include "app/start_trace.h"

#include <fmt/format.h>
#include <unistd.h>

#include "engine/frame_pacing.h"
#include "launch/launch_screen.h"
#include "runtime/data/files.h"
#include "runtime/tasks/clock.h"
#include "runtime/tasks/time.h"
#include "runtime/text/text.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {

// The last end starts out as the beginning, so the first part reaches back to it.
StartTrace::StartTrace(std::FILE* output, double begun, bool isProgramStart)
    : _output(output), _begun(begun), _isProgramStart(isProgramStart), _lastEnd(begun) {}

double StartTrace::Now() {
    return SystemClock().MonotonicSeconds();
}

// Gives how long before `begun` the process started, or nothing when the system does not tell.
// With 100 ticks a second, a start at tick 12345 is 123.45 s; a `begun` of 123.60 then gives 0.15.
std::optional<double> StartTrace::SecondsBefore(double begun) {
    // The 22nd field of the process's status is when it started, in ticks of the boot clock, which Now() reads too.
    // The name in the second field may hold spaces, so the fields are counted after its closing bracket.
    std::string status;
    try {
        status = ReadFile("/proc/self/stat");
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const size_t bracket = status.rfind(')');
    if (bracket == std::string::npos || bracket + 2 > status.size())
        return std::nullopt;
    const std::vector<std::string> fields = Split(status.substr(bracket + 2), ' ');
    // The text left after the bracket begins with the 3rd field, so the 22nd has index 19.
    constexpr size_t StartField = 22 - 3;
    const std::optional<int64_t> ticks =
        fields.size() > StartField ? TryParse<int64_t>(fields[StartField]) : std::nullopt;
    const long perSecond = sysconf(_SC_CLK_TCK);
    if (!ticks || perSecond <= 0)
        return std::nullopt;
    // The start is known only to a whole tick, so a tiny negative difference is taken as 0.
    return std::max(0.0, begun - static_cast<double>(*ticks) / perSecond);
}

// Parts follow each other without gaps: each starts where the last ended. An `end` of 0 means now.
void StartTrace::EndPart(std::string name, double end) {
    const double now = end > 0 ? end : Now();
    _parts.push_back({.Name = std::move(name), .Start = _lastEnd, .End = now});
    _lastEnd = now;
}

// The sleep and driver counters are running totals. Their present values are kept so that the
// first frame is not charged with what came before it.
void StartTrace::BeginFrames() {
    _framesBegun = Now();
    _sleptBefore = FramePacing::SleptSeconds();
    _driverBefore = RenderTimes::SoFar();
    WatchFrames();
}

void StartTrace::Follow(const Ref<InitializationQueue>& queue, Weak<LaunchScreen> screen) {
    queue->StepStarted.Subscribe(
        this, [this, name = queue->QueueName()](const std::string& step) { OnStepStarted(name, step); });
    queue->StepEnded.Subscribe(this, &StartTrace::OnStepEnded);
    PrintWhenReady(std::move(screen));
}

void StartTrace::OnStepStarted(const std::string& queue, const std::string& step) {
    _running.push_back({.Name = step, .Start = Now(), .Queue = queue, .FirstFrame = Time::Frame()});
}

void StartTrace::OnStepEnded(const std::string& step) {
    // Running steps form a stack, and only the innermost can end. An end that does not match it is
    // ignored.
    if (_running.empty() || _running.back().Name != step)
        return;
    Part part = std::move(_running.back());
    _running.pop_back();
    // Moves the shared end too, so that a later EndPart does not count this step's time again.
    part.End = _lastEnd = Now();
    part.LastFrame = Time::Frame();
    _parts.push_back(std::move(part));
}

Task<> StartTrace::WatchFrames() {
    while (!_isDone) {
        co_await EndOfFrame();
        const double now = Now();
        const double slept = FramePacing::SleptSeconds();
        const double begun = _frames.empty() ? _framesBegun : _frames.back().End;
        // A frame lasts from the previous frame's end to its own. If that is 16 ms and 10 of them
        // were slept, its work is 6 ms.
        const double waited = slept - _sleptBefore;
        _sleptBefore = slept;
        const RenderTimes::Spent driver = RenderTimes::SoFar();
        _frames.push_back({.Number = Time::Frame(),
                           .End = now,
                           .Work = now - begun - waited,
                           .Waited = waited,
                           .Driver = {.Programs = driver.Programs - _driverBefore.Programs,
                                      .Draws = driver.Draws - _driverBefore.Draws,
                                      .Presents = driver.Presents - _driverBefore.Presents}});
        _driverBefore = driver;
    }
}

Task<> StartTrace::PrintWhenReady(Weak<LaunchScreen> screen) {
    // The weak reference lets the screen go while this waits. The wait then ends as well, and
    // nothing is printed.
    co_await WaitUntil([screen] { return !screen || screen->IsReady->GetValue(); });
    if (!screen)
        co_return;
    // The frame that draws the start button.
    co_await EndOfFrame();
    _ready = Now();
    _isDone = true;
    std::fputs(Text().c_str(), _output);
    std::fflush(_output);
}

std::string StartTrace::Text() const {
    // Before the button is ready, the report counts up to now.
    const double ready = _ready > 0 ? _ready : Now();
    std::string text = fmt::format("Start to the start button: {:.0f} ms since the {} began", Since(ready),
                                   _isProgramStart ? "program" : "launch");
    if (const std::optional<double> before = _isProgramStart ? SecondsBefore(_begun) : std::nullopt)
        text += fmt::format(" and {:.0f} ms after the process did (to {:.0f} ms)", *before * 1000,
                            1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK)));
    text += ".\n";
    text += "    at  took  part (a step of a queue: its frames)\n";
    std::string queue;
    for (const Part& part : _parts) {
        // A queue's name is printed once above its run of steps, and again if other parts came in
        // between.
        if (part.Queue != queue && !part.Queue.empty())
            text += fmt::format("{:>6}{:>6}  {}\n", "", "", part.Queue);
        queue = part.Queue;
        const std::string frames = part.Queue.empty() ? ""
                                   : part.FirstFrame == part.LastFrame
                                       ? fmt::format(" ({})", part.FirstFrame)
                                       : fmt::format(" ({}-{})", part.FirstFrame, part.LastFrame);
        text += fmt::format("{:6.0f}{:6.1f}  {}{}{}\n", Since(part.Start), (part.End - part.Start) * 1000,
                            part.Queue.empty() ? "" : "  ", part.Name, frames);
    }
    double work = 0, waited = 0;
    for (const Frame& frame : _frames) {
        work += frame.Work;
        waited += frame.Waited;
    }
    text += fmt::format("Frames: {}, their work {:.0f} ms, and {:.0f} ms waited for their time.\n", _frames.size(),
                        work * 1000, waited * 1000);
    text += "Of each frame's work, the driver's: building programs, issuing draws, handing the frame over.\n";
    text += "    at  work  programs  draws  handing  waited before  frame\n";
    // A frame's wait is taken to come before its work, so "at" is its end less its work.
    for (const Frame& frame : _frames)
        text += fmt::format("{:6.0f}{:6.1f}{:10.1f}{:7.1f}{:9.1f}{:15.1f}  {}\n", Since(frame.End - frame.Work),
                            frame.Work * 1000, frame.Driver.Programs * 1000, frame.Driver.Draws * 1000,
                            frame.Driver.Presents * 1000, frame.Waited * 1000, frame.Number);
    return text;
}

} // namespace TansyBrook
