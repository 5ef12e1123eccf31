#include <cmath>

#include "../tests/support/temp_folder.h"
#include "bench_game.h"
#include "core/service_locator.h"
#include "defs/rooms/slots_def.h"
#include "drive/pointer.h"
#include "engine/host/screen.h"
#include "frames_against_fill.h"
#include "model/rooms/slots_data.h"
#include "rooms/slots_controller.h"

using namespace TansyBrook;

namespace {

/// Every slot of the cottage shows its last item, each one a gift, so that nothing is left out of the picture.
void DecorateEverySlot() {
    const Ref<SlotsController> controller = ServiceLocatorHack::Resolve<SlotsController>();
    for (const auto& [id, slot] : ServiceLocatorHack::Resolve<SlotsData>()->Slots()) {
        controller->UnlockSlot(id);
        const std::string& last = slot->Def->Items.back()->Id;
        slot->Acquire(last);
        controller->InstallSlotItem(last);
    }
}

/// The main screen over the cottage, every slot decorated, while a finger pans the rooms from side to side, against
/// the fill in the game's own window.
void RoomsFrame(benchmark::State& state) {
    const TempFolder home;
    BenchGame game(home.Path(), BenchGame::Drawing::On);
    DecorateEverySlot();
    for (int i = 0; i < 30; ++i)
        game.RunFrame();
    const Vector2 size = Screen::Size();
    FramesAgainstFill frames;
    Pointer::Press(size * Vector2(0.5f, 0.55f));
    int frame = 0;
    for (auto _ : state)
        frames.Run([&] { Pointer::MoveTo(size * Vector2(0.5f - 0.3f * std::sin(++frame * 0.05f), 0.55f)); });
    Pointer::Release();
    frames.Report(state, "rooms_frame_vs_fill");
}

BENCHMARK(RoomsFrame)->Iterations(120);

} // namespace
