/*
 * Prepares the painting screen for tests and plays a finger on it. StartPainting loads the
 * definitions and the catalogue before the game data, and puts a collector where the finish
 * commands arrive. A test then adds pictures, opens one, brings the camera to a cell and taps or
 * strokes. Cells become screen points through the placement's camera, so a point holds only while
 * the camera rests.
 */
#include "support/painting_test.h"

#include "catalogue/formats/painting_file.h"
#include "catalogue/pictures/levels_data.h"
#include "catalogue/pictures/load_paintings_task.h"
#include "core/application_state.h"
#include "core/commands/command_executor.h"
#include "defs/records/runtime_core_def.h"
#include "drive/pointer.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "model/boosters/boosters_data.h"
#include "model/resources/resources_controller.h"
#include "painting/screen/pixel_screen.h"
#include "persistence/game_data.h"
#include "support/definitions.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {

namespace {

// StartPainting registers this as the executor's handler. It keeps the commands in the order they
// arrive and acts on none of them.
struct FinishCollector final : CommandHandler<FinishGameCommand> {
    void Handle(Ref<FinishGameCommand> command) override { Commands.push_back(command); }

    std::vector<Ref<FinishGameCommand>> Commands;
};

} // namespace

void PaintingTest::Restart() {
    WindowsTest::Restart();
    StartPainting();
}

void PaintingTest::StartPainting() {
    Screen::SetSize({1080, 1920});
    Resolve<WindowManager>()->SetCameraMode(CameraClear::Depth);
    LoadDefinitions();
    Await(New<LoadPaintingsTask>()->RunAsync({}, {}));
    Resolve<GameData>()->Initialize();
    Resolve<ResourcesController>()->Initialize();
    // Finishes resolves the collector again later and must get the very object that the executor
    // was given, so this binding has to yield one shared instance.
    RootContainer().Bind<FinishCollector>();
    Resolve<CommandExecutor>()->SetHandler(Resolve<FinishCollector>());
    ApplicationState::MarkInitComplete();
}

void PaintingTest::AddPicture(const std::string& id, const CellImage& image, int gold) {
    // The segment count leaves out empty cells: a 3 x 3 image with two empty ones counts 9 - 2 =
    // 7.
    const PaintingMetadata metadata{
        .Reward = R"({"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Tags": ["Core"], "Amount": )" +
                  std::to_string(gold) + "}",
        .SegmentsCount = static_cast<int>(std::ssize(image.Cells) - std::ranges::count(image.Cells, CellImage::Empty))};
    const Ref<LevelsData> levels = Resolve<LevelsData>();
    // The new index follows the last one, so 11 gives 12. The catalogue must already hold a level,
    // because back() on an empty list is undefined; LoadPaintingsTask has filled it by then.
    levels->Add(levels->Levels().back()->Idx + 1, LoadPaintingsTask::FromMetadata(id, metadata),
                BinaryPaintingSerializer::TrySerialize(metadata, image).value());
}

void PaintingTest::AddPlainPicture(const std::string& id, int side, const std::vector<Vector2Int>& otherCells) {
    CellImage image = CellImage::Filled(side, side, {200, 40, 40, 255});
    for (const Vector2Int& cell : otherCells)
        image.At(cell.x, cell.y) = {40, 40, 200, 255};
    AddPicture(id, image);
}

Ref<LevelData> PaintingTest::Open(const std::string& id) {
    const Ref<LevelData> picture = Resolve<LevelsData>()->GetLevel(id);
    // Saved progress is read before the state is set and the screen is initialised with the
    // picture.
    picture->RestoreFromDisk();
    picture->SetProgressState(ProgressStateType::InProgress);
    const auto def = New<RuntimeCoreDef>();
    const Ref<BoostersData> boosters = Resolve<BoostersData>();
    def->Boosters = boosters->Boosters();
    def->BrushBoosterDef = boosters->GetBooster(BoosterType::Brush)->Def().As<BrushBoosterDef>();
    def->SearchBoosterDef = boosters->GetBooster(BoosterType::Search)->Def().As<SearchBoosterDef>();
    Await(Gameplay()->InitializeAsync(picture, def));
    Await(Gameplay()->SetUIVisible(true));
    return picture;
}

void PaintingTest::Close() {
    Gameplay()->StopPainting();
    Await(Gameplay()->DisposeAsync());
    RunFrames();
}

void PaintingTest::LookAt(Vector2Int cell, float distance) {
    // The move is awaited to its end, so that OnScreen gives points for a camera at rest.
    Await(Placement()->FocusOnAsync(Placement()->ConvertPixelPositionToWorld(cell), distance, {}, {.Duration = 0.1f}));
    RunFrames();
}

Ref<IImagePlacement> PaintingTest::Placement() {
    return Gameplay()->Screen()->Placement();
}

const std::vector<Ref<FinishGameCommand>>& PaintingTest::Finishes() {
    // This is the live list, which grows as commands arrive. Fetch it again after Restart, which
    // binds the collector anew.
    return Resolve<FinishCollector>()->Commands;
}

Vector2 PaintingTest::OnScreen(Vector2Int cell) {
    return Placement()->Camera()->WorldToScreenPoint({Placement()->ConvertPixelPositionToWorld(cell), 0});
}

void PaintingTest::TapCell(Vector2Int cell) {
    Pointer::Tap(OnScreen(cell));
    // Long enough for the next tap not to be the second of a pair.
    RunSeconds(0.2);
}

void PaintingTest::PaintStroke(Vector2Int from, Vector2Int to, int frames) {
    Pointer::Press(OnScreen(from));
    RunSeconds(0.3);
    // A real finger starts slowly, so its first step is still on the cell.
    Pointer::MoveTo(OnScreen(from) + Vector2(3, 0));
    // The target is projected here, after the hold, and reached over `frames` steps.
    Pointer::MoveTo(OnScreen(to), frames);
    Pointer::Release();
}

} // namespace TansyBrook
