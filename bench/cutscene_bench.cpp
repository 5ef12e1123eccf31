#include "../tests/support/temp_folder.h"
#include "bench_game.h"
#include "catalogue/assets/addressables_utils.h"
#include "core/service_locator.h"
#include "drive/script_line.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "figures.h"
#include "frames_against_fill.h"
#include "main_screen/main_screen.h"
#include "quests/scenarios/scenario_player.h"
#include "quests/scenarios/scenarios_controller.h"
#include "rooms/timeline/skip_control.h"
#include "runtime/data/files.h"
#include "runtime/types/container.h"
#include "ui/visibility/elements_controller.h"
#include "ui/windows/window_manager.h"

using namespace TansyBrook;

namespace {

constexpr const char* CutsceneKey = "Scenarios/Bench/Cutscene";

/// A stage as the story tells one: the hedgehog and the cat as busts on either side, the cat's line in the dialog
/// panel, and the view closing round them in a hole, all one skippable span.
constexpr std::string_view Cutscene = R"({
  "layer": 5, "anchor": "fill",
  "TimelineScenario": {}, "QuestController": {}, "TimelineReferenceBinder": {},
  "PlayableDirector": {
    "Timeline": {
      "Duration": 60,
      "Tracks": [
        { "$Type": "SkipControlTrack", "Clips": [{ "Start": 0, "Duration": 60, "Asset": { "$Type": "SkipTrackAsset" } }] },
        { "$Type": "BustTrack", "Clips": [
          { "Start": 0, "Duration": 60, "Asset": { "$Type": "BustAsset", "Position": "Left",
            "Bust": { "DataAsset": "Busts/Portraits/Hedgehog", "Selected": "Happy" },
            "Background": { "DataAsset": "Busts/Backgrounds/Panels", "Selected": "Meadow" },
            "Bubble": { "DataAsset": "Busts/Bubbles/Bubbles", "Selected": "Talk" } } },
          { "Start": 0, "Duration": 60, "Asset": { "$Type": "BustAsset", "Position": "Right",
            "Bust": { "DataAsset": "Busts/Portraits/Cat", "Selected": "Calm" },
            "Background": { "DataAsset": "Busts/Backgrounds/Panels", "Selected": "Brook" },
            "Bubble": { "DataAsset": "Busts/Bubbles/Bubbles", "Selected": "Exclaim" } } } ] },
        { "$Type": "DialogTrack", "Name": "Cat", "Clips": [{ "Start": 0, "Duration": 60, "Asset": { "$Type": "DialogAsset",
          "Position": "Right", "Messages": ["The kettle is singing on the stove, and somebody has left the garden gate open."] } }] },
        { "$Type": "EffectControlTrack", "Name": "WorldCamera", "Clips": [{ "Start": 0, "Duration": 60,
          "Asset": { "$Type": "HoleEffectAsset", "X": 0.2, "Y": -0.1, "HoleClose": 0.6 } }] }
      ]
    },
    "Bindings": { "Cat": "Cat" }
  },
  "children": [{ "name": "Cat", "Speaker": { "SpeechPoint": "SpeechPoint" },
    "SideCharacter": { "Name": "character.cat.name", "Color": "#F4B63F" },
    "children": [{ "name": "SpeechPoint", "position": [0, 0.9, 0] }] }]
})";

const std::filesystem::path& WithCutscene(const std::filesystem::path& home) {
    BenchGame::TurnLessonsOff(home);
    WriteFileAtomically(home / "content/Templates" / (std::string(CutsceneKey) + ".json"), std::string(Cutscene));
    return home;
}

/// The bench's cutscene, played as a quest's stage.
class Stage final : public virtual Object {
public:
    explicit Stage(BenchGame& game) : _game(game) {
        _player->OnScenarioStarted.Subscribe(this, [this] { _hasStarted = true; });
    }

    /// Schedules it as a quest schedules a stage, with the main screen's elements hidden as they are while a quest
    /// plays, and draws frames up to its first.
    void Start() {
        _hasStarted = false;
        if (const Ref<MainScreen> mainScreen = ServiceLocatorHack::Resolve<WindowManager>()->GetWindow<MainScreen>())
            _elements = mainScreen->Elements()->VisibilityScope(false);
        _controller->ScheduleScenario(CutsceneKey, false, "BenchStage", nullptr);
        RunWhile([this] { return !_hasStarted; }, "the stage did not start");
        _game.RunFrame();
    }
    /// Through the skip button, and on until the rooms are back.
    void Skip() {
        ServiceLocatorHack::Resolve<SkipTrackDispatcher>()->Skip();
        RunWhile([this] { return _controller->IsPlaying(); }, "the skipped stage did not end");
        _elements.Dispose();
        _game.RunFrame();
    }

private:
    static constexpr int PatienceFrames = 600;

    void RunWhile(const std::function<bool()>& condition, const char* failure) {
        for (int frame = 0; condition(); ++frame) {
            if (frame == PatienceFrames)
                throw DriveError(failure);
            _game.RunFrame();
        }
    }

    BenchGame& _game;
    Ref<IScenariosController> _controller = ServiceLocatorHack::Resolve<IScenariosController>();
    Ref<IScenarioPlayer> _player = ServiceLocatorHack::Resolve<IScenarioPlayer>();
    bool _hasStarted = false;
    ChangeVisibilityScope _elements;
};

/// The game drawn, with the stage to play.
struct StageGame {
    const TempFolder Home;
    BenchGame Game{WithCutscene(Home.Path()), BenchGame::Drawing::On};
    const Ref<Stage> Played = New<Stage>(Game);
};

/// A frame of the cutscene once the busts have come in and the line has typed out, against the fill.
void CutsceneFrame(benchmark::State& state) {
    StageGame setup;
    BenchGame& game = setup.Game;
    const Ref<Stage>& stage = setup.Played;
    stage->Start();
    for (int i = 0; i < 300; ++i)
        game.RunFrame();
    FramesAgainstFill frames;
    for (auto _ : state)
        frames.Run([&] { game.RunFrame(); });
    frames.Report(state, "cutscene_vs_fill", "cutscene_overdraw");
    stage->Skip();
}

/// From scheduling the stage to its first drawn frame, against loading its template, making it and drawing a frame
/// with it.
void ScenarioStart(benchmark::State& state) {
    StageGame setup;
    BenchGame& game = setup.Game;
    const Ref<Stage>& stage = setup.Played;
    const Ref<Container> container(&RootContainer());
    std::vector<double> starts, loads;
    const auto sample = [&] {
        starts.push_back(FramesAgainstFill::SecondsToDraw([&] { stage->Start(); }));
        stage->Skip();
        loads.push_back(FramesAgainstFill::SecondsToDraw([&] {
            const Ref<SceneObject> made =
                AddressablesUtils::Load<Template>(CutsceneKey)->Instantiate(nullptr, container);
            game.RunFrame();
            made->Destroy();
        }));
        game.RunFrame();
    };
    sample();
    starts.clear();
    loads.clear();
    for (auto _ : state)
        sample();
    ReportRatio(state, "scenario_start_vs_load", starts, loads);
}

BENCHMARK(CutsceneFrame)->Iterations(120);
BENCHMARK(ScenarioStart)->Iterations(20);

} // namespace
