#include <cmath>

#include "engine/game.h"
#include "engine/host/host_window.h"
#include "engine/host/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "frames_against_fill.h"
#include "runtime/data/files.h"

using namespace TansyBrook;

namespace {

/// The lit room of the test content, its camera panning from side to side, against the fill in a window of 540 x 960.
void RoomsFrame(benchmark::State& state) {
    GameOptions options;
    options.DeviceClock = std::make_shared<SteppedClock>();
    options.ContentOverlays = {ExecutableFolder() / "../../../tests/content"};
    options.WindowSize = {540, 960};
    Game game(options);
    // Offscreen, so that no frame waits for a monitor.
    Screen::Attach(std::make_shared<HostWindow>(HostWindow::Options{.Size = options.WindowSize, .Offscreen = true}));
    const Ref<SceneObject> room = Template::Load("Rooms/Diorama")->Instantiate();
    const Ref<SceneObject> eye = room->Find("Camera");
    const Vector3 start = eye->LocalPosition();
    game.RunFrame();
    FramesAgainstFill frames;
    int frame = 0;
    for (auto _ : state)
        frames.Run([&] {
            eye->SetLocalPosition(start + Vector3(1.2f * std::sin(++frame * 0.05f), 0, 0));
            game.RunFrame();
        });
    frames.Report(state, "rooms_frame_vs_fill");
}

BENCHMARK(RoomsFrame)->Iterations(120);

} // namespace
