#include "../tests/support/temp_folder.h"
#include "bench_game.h"
#include "catalogue/pictures/level_data.h"
#include "defs/records/runtime_core_def.h"
#include "engine/graphs/state_machine.h"
#include "engine/scene/template.h"
#include "figures.h"
#include "model/boosters/boosters_data.h"
#include "painting/gameplay/core_gameplay.h"
#include "runtime/data/json.h"
#include "runtime/types/container.h"

using namespace TansyBrook;

namespace {

/// A lesson's step as the first ones are written: the play button dimmed around and pointed at, everything else locked,
/// the picture's cells included.
constexpr std::string_view Lesson = R"({"StateMachine": {"States": {"Point": {"Actions": [
    {"$Type": "HightlightElementAction", "Regexp": "^MainScreen/PlayButton$", "Settings": {"ArrowAlignment": "Top"}}]}}}})";

/// Opening a picture of 100 x 100 cells, each of which is an element, while a lesson holds a highlight and a lock on
/// all else, against opening it with no lesson.
void TutorialOpen(benchmark::State& state) {
    constexpr int Side = 100;
    const TempFolder home;
    BenchGame::TurnRocketsOff(home.Path());
    BenchGame::AddPicture(home.Path(), Side);
    BenchGame game(home.Path());
    const auto gameplay = RootContainer().Resolve<ICoreGameplayController>();
    const auto boosters = RootContainer().Resolve<BoostersData>();
    const auto def = New<RuntimeCoreDef>();
    def->Boosters = boosters->Boosters();
    def->BrushBoosterDef = boosters->GetBooster(BoosterType::Brush)->Def().As<BrushBoosterDef>();
    def->SearchBoosterDef = boosters->GetBooster(BoosterType::Search)->Def().As<SearchBoosterDef>();
    const Ref<Template> lesson = New<Template>("Bench/Lesson", Json::Parse(Lesson));

    const auto open = [&](bool inLesson) {
        const Ref<SceneObject> machine = inLesson ? lesson->Instantiate() : nullptr;
        game.RunFrame();
        const double seconds = SecondsOf([&] {
            game.Await(gameplay->InitializeAsync(BenchGame::Picture(Side), def));
            game.RunFrame();
        });
        gameplay->StopPainting();
        game.Await(gameplay->DisposeAsync());
        if (machine)
            machine->Destroy();
        game.RunFrame();
        return seconds;
    };
    ReportRatio(state, "tutorial_open_vs_plain", std::bind_front(open, true), std::bind_front(open, false));
}

BENCHMARK(TutorialOpen)->Iterations(9);

} // namespace
