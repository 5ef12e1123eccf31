#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "../tests/support/temp_folder.h"
#include "bench_game.h"
#include "core/service_locator.h"
#include "defs/rooms/slots_def.h"
#include "drive/pointer.h"
#include "engine/animation/animator/animator.h"
#include "engine/host/screen.h"
#include "frames_against_fill.h"
#include "heroes/controller/heroes_controller.h"
#include "heroes/view/hero_view.h"
#include "model/rooms/slots_data.h"
#include "rooms/slots_controller.h"
#include "runtime/data/files.h"
#include "runtime/types/registry.h"

using namespace TansyBrook;

namespace {

constexpr HeroType Heroes[] = {HeroType::Tansy, HeroType::Cat, HeroType::Dog};

/// The cat and the dog in the cottage from the first start, as the hedgehog is, at a place of the kitchen and of the
/// parlour, so that all three stroll about their rooms.
void BringEveryHero(const std::filesystem::path& home) {
    WriteFileAtomically(home / "content/Defs/Heroes.json", R"({"Heroes": [
        {"Id": "Tansy", "Name": "character.hedgehog.name", "Prefab": "Heroes/Tansy"},
        {"Id": "Cat", "Name": "character.cat.name", "Prefab": "Heroes/Cat", "FirstPosition": [1.2, 0, -1.3]},
        {"Id": "Dog", "Name": "character.dog.name", "Prefab": "Heroes/Dog", "FirstPosition": [5.8, 0, -0.7]}]})");
}

Ref<HeroView> HeroOf(HeroType type) {
    const Ref<HeroView> hero = ServiceLocatorHack::Resolve<HeroesController>()->FindHero(type);
    if (!hero)
        throw std::runtime_error(fmt::format("The hero {} is not in the cottage", EnumName(type)));
    return hero;
}

std::vector<Vector3> HeroPlaces() {
    std::vector<Vector3> places;
    for (const HeroType type : Heroes)
        places.push_back(HeroOf(type)->Node()->Position());
    return places;
}

/// Until all three are on their way at once, which their pauses put off a while.
void WaitForEveryHeroToWalk(BenchGame& game) {
    const auto isWalking = [](HeroType type) {
        const Ref<Engine::Animator> animator = HeroOf(type)->Animator;
        return animator && animator->GetBool("IsWalking");
    };
    for (int frame = 0; !std::ranges::all_of(Heroes, isWalking); ++frame) {
        if (frame == 60 * 60)
            throw std::runtime_error("The three heroes are never on their way at once");
        game.RunFrame();
    }
}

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

/// The main screen over the cottage, every slot decorated and the three heroes walking about, while a finger pans
/// the rooms from side to side, against the fill in the game's own window.
void RoomsFrame(benchmark::State& state) {
    const TempFolder home;
    BringEveryHero(home.Path());
    BenchGame::TurnLessonsOff(home.Path());
    BenchGame game(home.Path(), BenchGame::Drawing::On);
    DecorateEverySlot();
    for (int i = 0; i < 30; ++i)
        game.RunFrame();
    WaitForEveryHeroToWalk(game);
    const std::vector<Vector3> before = HeroPlaces();
    const Vector2 size = Screen::Size();
    FramesAgainstFill frames;
    Pointer::Press(size * Vector2(0.5f, 0.55f));
    int frame = 0;
    for (auto _ : state)
        frames.Run([&] { Pointer::MoveTo(size * Vector2(0.5f - 0.3f * std::sin(++frame * 0.05f), 0.55f)); });
    Pointer::Release();
    const std::vector<Vector3> after = HeroPlaces();
    for (size_t hero = 0; hero < after.size(); ++hero)
        if (glm::distance(before[hero], after[hero]) < 0.3f)
            throw std::runtime_error(fmt::format("The hero {} stood still", EnumName(Heroes[hero])));
    frames.Report(state, "rooms_frame_vs_fill", "rooms_overdraw");
}

BENCHMARK(RoomsFrame)->Iterations(120);

} // namespace
