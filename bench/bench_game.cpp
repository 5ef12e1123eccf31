/*
 * Prepares a home folder for a game, then drives that game through its own screens frame by frame.
 * The static functions that add pictures or change definitions write under the home's content
 * folder, which OptionsAt hands to the game as an overlay, so they belong before the construction
 * of a BenchGame on that home. The constructor ends at the main screen, and the other methods go
 * on from there by taps or through the game's services. A wait for a condition throws a DriveError
 * once its patience runs out, so a benchmark stops there and does not measure the wrong screen.
 */
#include "bench_game.h"

#include <set>

#include <fmt/format.h>

#include "adventures/loading/adventure_loader.h"
#include "app/launch.h"
#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/formats/painting_file.h"
#include "catalogue/pictures/levels_data.h"
#include "core/commands/command_executor.h"
#include "defs/records/runtime_core_def.h"
#include "drive/conditions.h"
#include "drive/painter.h"
#include "drive/pointer.h"
#include "drive/screen_view.h"
#include "engine/host/host_window.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "level/level_commands.h"
#include "level/story_game_mode.h"
#include "liveops/events/events_controller.h"
#include "model/boosters/boosters_data.h"
#include "painting/gameplay/core_gameplay.h"
#include "painting/screen/pixel_screen.h"
#include "painting/surface/pixel_image_view.h"
#include "painting/view/image_placement.h"
#include "probe_answer.h"
#include "quests/scenarios/quest_player.h"
#include "runtime/data/files.h"
#include "runtime/types/container.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {
namespace {

namespace fs = std::filesystem;

// The limit of one wait; EnterAdventure allows twice as much, as it sits through cutscenes.
constexpr double PatienceSeconds = 60;
constexpr const char* OwnedTag = "Starter";
/// Past the indexes of the shipped pictures.
constexpr int FirstAddedIdx = 100'000;
/// Past those of the copies that grow the catalogue.
constexpr int FirstSetPictureIdx = 200'000;
// Stroke paints a square of 10 x 10 cells, one step for each.
constexpr int StrokeSide = 10;

// Shared by the whole process and copied by OptionsAt, so a change reaches only the options made
// after it.
Vector2Int windowSize{BenchWindowWidth, BenchWindowHeight};
// Leaves a margin round the stroke, so that the press one cell to the left of it still lands on
// the patch's colour.
constexpr int PatchSide = StrokeSide + 4;

fs::path Shipped(const fs::path& name) {
    return ExecutableFolder() / "../content" / name;
}

// With the name left out this is the overlay folder itself, as OptionsAt needs it.
fs::path Added(const fs::path& home, const fs::path& name = {}) {
    return home / "content" / name;
}

// Ties AddPicture, which names the file so, to Picture, which looks the level up by the same id: a
// side of 100 gives square100.
std::string PictureId(int side) {
    return fmt::format("square{}", side);
}

// The id becomes the file's name. The bytes are appended to that file, so use an id once per home.
// A picture that cannot be serialized throws at value().
void WritePicture(const fs::path& home, const std::string& id, const PaintingMetadata& metadata,
                  const CellImage& image) {
    AppendToFile(Added(home, "Paintings") / (id + ".bytes"),
                 BinaryPaintingSerializer::TrySerialize(metadata, image).value());
}

// The tags whose pictures GrowCatalogue counts as owned already. An album without IsOwnedByDefault
// counts as not owned.
std::set<std::string> TagsOwnedFromTheStart() {
    const Json collection = Json::Parse(ReadFile(Shipped("Defs/LevelsCollection.json")));
    std::set<std::string> tags;
    for (const Json& album : collection.At("CollectionsSetsDefs").AsArray())
        if (const Json* owned = album.Find("IsOwnedByDefault"); owned && owned->AsBool())
            tags.insert(album.At("InitialLevelsTag").AsText());
    return tags;
}

using ShippedPicture = std::pair<PaintingMetadata, CellImage>;

std::vector<ShippedPicture> ShippedPictures() {
    std::vector<ShippedPicture> pictures;
    // The set sorts the paths, since a directory is listed in no particular order. Copy number n
    // is then made from the same shipped picture on every run.
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(Shipped("Paintings")), {})) {
        if (file.extension() != ".bytes")
            continue;
        const std::string bytes = ReadFile(file);
        pictures.emplace_back(BinaryPaintingDeserializer::TryDeserializeMetadata(bytes).value(),
                              BinaryPaintingDeserializer::TryDeserializeTexture(bytes).value());
    }
    return pictures;
}

/// The shipped definitions of the file, changed by `change` and written over them in the home's content.
void ChangeDefinitions(const fs::path& home, const fs::path& file, const std::function<void(Json&)>& change) {
    // Starts from the shipped file and not from the home's, so a second change to the same file
    // would replace the first. The callers here each change files of their own.
    Json definitions = Json::Parse(ReadFile(Shipped(file)));
    change(definitions);
    WriteFileAtomically(Added(home, file), definitions.Dump());
}

// Returns a reference into `definitions`, so callers edit the array in place. A missing array
// throws, so that no benchmark runs on definitions that were never changed.
Json::Items& ArrayIn(Json& definitions, std::string_view name) {
    Json* array = definitions.Find(name);
    if (!array || !array->IsArray())
        throw std::runtime_error(fmt::format("The shipped definitions have no {}", name));
    return array->AsArray();
}

// The window is attached before the launch, and its size is read from the current game when the
// closure runs, so the game has to exist by then. With drawing off no window is attached here.
std::function<void()> Launcher(BenchGame::Drawing drawing) {
    return [drawing] {
        if (drawing == BenchGame::Drawing::On) // Offscreen, so that no frame waits for a monitor.
            Screen::Attach(std::make_shared<HostWindow>(
                HostWindow::Options{.Size = Game::Current().Options().WindowSize, .Offscreen = true}));
        LaunchGame();
    };
}

// Callers use the result unchecked, so the painting screen has to be open, as it is between Play
// and Leave.
Ref<PixelScreen> PaintingScreen() {
    return RootContainer().Resolve<WindowManager>()->GetWindow<PixelScreen>();
}

} // namespace

void BenchGame::SetWindowSize(Vector2Int size) {
    windowSize = size;
}

GameOptions BenchGame::OptionsAt(const fs::path& home) {
    GameOptions options;
    options.PrintConsole = false;
    options.DataFolder = home / "data";
    options.ContentOverlays = {Added(home)};
    options.WindowSize = windowSize;
    // Both folders are created here, so a home to which nothing was added still has an overlay
    // folder to offer.
    fs::create_directories(options.DataFolder);
    fs::create_directories(Added(home));
    return options;
}

void BenchGame::AddPicture(const fs::path& home, int side) {
    CellImage image = CellImage::Filled(side, side, {});
    // Doubling the distance from the middle keeps it in whole numbers. For a side of 100 the
    // places 43 to 56 pass, which makes 14 cells: 2 * 43 + 1 - 100 is -13, while place 42 gives
    // -15.
    const auto inPatch = [side](int place) { return std::abs(2 * place + 1 - side) < PatchSide; };
    // Outside the patch, red steps from 0 to 234 in 40 values along the diagonals. The patch's red
    // of 0 is one of them, so it adds no further colour.
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.At(x, y) = {static_cast<uint8_t>(inPatch(x) && inPatch(y) ? 0 : (x + y) % 40 * 6), 90, 160, 255};
    PaintingMetadata metadata =
        BinaryPaintingDeserializer::TryDeserializeMetadata(ReadFile(Shipped("Paintings/watermill.bytes"))).value();
    // The side keeps the indexes of different squares apart: 100 gives 100100. Members not set
    // here stay as the borrowed picture has them.
    metadata.Idx = FirstAddedIdx + side;
    metadata.SegmentsCount = side * side;
    metadata.Tag = OwnedTag;
    WritePicture(home, PictureId(side), metadata, image);
}

// Both counts are totals that include the shipped pictures. With 30 shipped, 10 of them owned, a
// call for 100 and 40 writes 70 copies and gives the first 30 the owned tag.
void BenchGame::GrowCatalogue(const fs::path& home, int pictures, int owned) {
    const std::set<std::string> ownedTags = TagsOwnedFromTheStart();
    std::vector<ShippedPicture> shipped = ShippedPictures();
    for (const auto& [metadata, image] : shipped)
        owned -= ownedTags.contains(metadata.Tag);
    // std::ssize keeps the subtraction signed, so a total below the shipped count gives a negative
    // bound and no copies.
    for (int copy = 0; copy < pictures - std::ssize(shipped); ++copy) {
        // Changes the loaded picture in place. That works because the owned tags were counted
        // above, and each round sets the index and the tag anew.
        auto& [metadata, image] = shipped[copy % shipped.size()];
        metadata.Idx = FirstAddedIdx + copy;
        metadata.Tag = copy < owned ? OwnedTag : "";
        WritePicture(home, fmt::format("copy{}", copy), metadata, image);
    }
}

void BenchGame::TurnRocketsOff(const fs::path& home) {
    ChangeDefinitions(home, "Defs/CoreMechanics.json", [](Json& definitions) {
        // Goes by type, so several entries of that type would all be removed.
        std::erase_if(ArrayIn(definitions, "Mechanics"), [](const Json& mechanic) {
            return mechanic.At("$Type").AsText() == "TargetRocketCoreMechanicDef";
        });
    });
}

// Names made from the set's number hold each offer together. The id serves as the album's Id and
// its pictures' tag, and the product name links the purchase to the Mall's offer. Set 0 has
// BenchSet0, collection_set_bench_0 and, as its first picture, bench_set_0_0.
void BenchGame::AddSetOffers(const fs::path& home, int sets, int pictures) {
    const std::vector<ShippedPicture> shipped = ShippedPictures();
    const auto id = [](int set) { return fmt::format("BenchSet{}", set); };
    const auto product = [](int set) { return fmt::format("collection_set_bench_{}", set); };
    const auto picture = [](int set, int place) { return fmt::format("bench_set_{}_{}", set, place); };
    std::string texts;
    for (int set = 0; set < sets; ++set) {
        for (int place = 0; place < pictures; ++place) {
            // Sets take the shipped pictures in turn and wrap round. With 3 shipped and 2 to a
            // set, set 1 gets pictures 2 and 0.
            auto [metadata, image] = shipped[(set * pictures + place) % shipped.size()];
            // Unique for each set and place: place 1 of set 2, with 5 pictures a set, gives
            // 200011.
            metadata.Idx = FirstSetPictureIdx + set * pictures + place;
            metadata.Tag = id(set);
            WritePicture(home, picture(set, place), metadata, image);
        }
        // Two rows for each set, its name and its description. The numbers shown start at 1, while
        // those in the ids start at 0.
        texts += fmt::format("ui.collection.{0},Set {1},Набор {1}\nui.collection.desc.{0},Pictures of set {1}.,Картины "
                             "набора {1}.\n",
                             id(set), set + 1);
    }
    // The game's tables of texts, each with the sets' names at its end.
    for (const char* table : {"Localization/Texts.csv", "Localization/AddressablessFallback/Texts.csv"})
        WriteFileAtomically(Added(home, table), ReadFile(Shipped(table)) + texts);
    // The cover is the picture at place 0, so a set needs at least one picture for it to exist.
    ChangeDefinitions(home, "Defs/LevelsCollection.json", [&](Json& definitions) {
        for (int set = 0; set < sets; ++set)
            ArrayIn(definitions, "CollectionsSetsDefs")
                .push_back(Json::Parse(fmt::format(
                    R"({{"$Type": "DefaultLevelsCollectionSetDef", "Id": "{0}", "InitialLevelsTag": "{0}",
                        "IsOwnedByDefault": false, "CoverLevelId": "{1}",
                        "Rewards": [{{"$Type": "ResourceRewardDef", "ResourceType": "PixelBucks", "Amount": 5}}]}})",
                    id(set), picture(set, 0))));
    });
    // Buying the product grants the album by its Id, with gold on top. The doubled braces are
    // fmt's escape for single ones in the JSON.
    ChangeDefinitions(home, "Defs/InApps.json", [&](Json& definitions) {
        for (int set = 0; set < sets; ++set)
            ArrayIn(definitions, "Products")
                .push_back(Json::Parse(fmt::format(
                    R"({{"Id": "{0}", "Type": "NonConsumable", "Cost": 299, "Sku": {{"Android": [{{"Sku": "{0}"}}]}},
                        "Rewards": [{{"$Type": "LevelsCollectionSetRewardDef", "Id": "{1}", "Amount": 1,
                                      "Context": "MallCollectionSet", "Icon": "Icons/Album"}},
                                    {{"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 500,
                                      "Tags": ["Bonus"]}}]}})",
                    product(set), id(set))));
    });
    ChangeDefinitions(home, "Defs/Mall.json", [&](Json& definitions) {
        for (Json& store : ArrayIn(definitions, "Stores")) {
            if (store.At("$Type").AsText() != "PicturesStoreDef")
                continue;
            for (int set = 0; set < sets; ++set)
                ArrayIn(store, "Offers")
                    .push_back(Json::Parse(fmt::format(
                        R"({{"$Type": "CollectionSetOfferDef", "ProductId": "{}", "Discount": 40}})", product(set))));
            // Only the first pictures store gets the offers. This leaves just the lambda, and
            // ChangeDefinitions still writes the file.
            return;
        }
        throw std::runtime_error("The Mall has no pictures store");
    });
}

void BenchGame::TurnLessonsOff(const fs::path& home) {
    WriteFileAtomically(Added(home, "Defs/Tutorials.json"), R"({"Tutorials": []})");
}

// Each tap waits for its target, so the home has to be one whose start shows the consent window
// and then the launch screen.
BenchGame::BenchGame(const fs::path& home, Drawing drawing) : _game(OptionsAt(home), Launcher(drawing)) {
    _game.RunFrame();
    Tap("AskGdprWindow/Accept");
    Tap("LaunchScreen/Start");
    Until("MainScreen/PlayButton");
    Until("not FadeLoadingScreen");
    // A fresh game opens with the prologue's first cutscene, which has the main screen to itself until it has played.
    if (!_game.RunUntil(
            [] {
                // A player that is not registered counts as one that is not playing.
                const Ref<IQuestPlayer> player = RootContainer().TryResolve<IQuestPlayer>();
                return !player || !player->IsPlaying();
            },
            PatienceSeconds))
        throw DriveError("the prologue's first cutscene does not end");
    _game.RunSeconds(2);
}

void BenchGame::OpenLibrary() {
    Tap("MainScreen/PlayButton");
    Until("LevelsFeedWindow/Tile");
    _game.RunSeconds(1);
}

void BenchGame::OpenBank() {
    Tap("ResourceBar/Gold");
    Until("BankWindow");
    _game.RunSeconds(1);
}

void BenchGame::OpenStarterPack() {
    // Stands in for painting three pictures. The count has to be set before UpdateEvents, so that
    // the events are worked out with it.
    RootContainer().Resolve<LevelsCollectionData>()->Stats.Completed = 3;
    RootContainer().Resolve<IEventsController>()->UpdateEvents();
    Until("MainScreen/StarterPackWidget");
    _game.RunSeconds(1);
    Tap("MainScreen/StarterPackWidget");
    Until("StarterPackOfferWindow/Buy");
    _game.RunSeconds(1);
}

void BenchGame::OpenMall() {
    Tap("MainScreen/MallButton");
    Until("MallWindow/Stores/List/1");
    _game.RunSeconds(1);
}

// Starts from the list of stores, where OpenMall and BackToMallStores end. `shown` is a script
// condition, as Until takes it.
void BenchGame::OpenMallStore(int place, std::string_view shown) {
    Tap(fmt::format("MallWindow/Stores/List/{}", place));
    Until(shown);
}

void BenchGame::BackToMallStores() {
    Tap("MallWindow/Back");
    Until("MallWindow/Stores/List/1");
    _game.RunSeconds(0.5);
}

void BenchGame::CloseLibrary() {
    Tap("LevelsFeedWindow/Close");
    Until("not LevelsFeedWindow");
}

// Reads the running game's services, so a BenchGame has to be alive although the method is static.
Ref<RuntimeCoreDef> BenchGame::PaintingDef() {
    const auto boosters = RootContainer().Resolve<BoostersData>();
    const auto def = New<RuntimeCoreDef>();
    def->Boosters = boosters->Boosters();
    def->BrushBoosterDef = boosters->GetBooster(BoosterType::Brush)->Def().As<BrushBoosterDef>();
    def->SearchBoosterDef = boosters->GetBooster(BoosterType::Search)->Def().As<SearchBoosterDef>();
    return def;
}

Ref<LevelData> BenchGame::Picture(int side) {
    return RootContainer().Resolve<LevelsData>()->GetLevel(PictureId(side));
}

void BenchGame::Play(int side) {
    Container& services = RootContainer();
    // Stroke checks the picture's whole count of painted cells, so progress from an earlier round
    // has to be gone.
    Picture(side)->Reset(true, true);
    services.Resolve<CommandExecutor>()->Execute<StartLevelCommand>(
        services.Resolve<StoryGameModeFactory>()->Create(Picture(side)));
    Until("DrawingScreen/Pause");
    Until("not CurtainsLoadingScreen");
    // Comes before the focus below, which sets the view that Stroke paints in, so that the game's
    // own focus does not move it.
    services.Resolve<ICoreGameplayController>()->DisableInitialFocus();
    Await(PaintingScreen()->Placement()->FocusOutAsync({0, 0}, 12, 0.1f));
    if (!_game.RunUntil(Painter::CanStart, PatienceSeconds))
        throw DriveError("the picture stays locked");
}

void BenchGame::Leave() {
    RootContainer().Resolve<CommandExecutor>()->Execute<AbortGameCommand>();
    Until("not DrawingScreen");
    Until("MainScreen/PlayButton");
    Until("not CurtainsLoadingScreen");
}

// Runs to and fro over the rows, so that each step goes to a neighbouring cell and no jump crosses
// the square. `runStep` has to call the step it is given, or the pointer does not move to that
// cell.
void BenchGame::Stroke(const std::function<void(const std::function<void()>&)>& runStep) {
    const Ref<PixelImageView> image = PaintingScreen()->Image();
    const Ref<IImagePlacement> placement = PaintingScreen()->Placement();
    // Takes the picture to be square, with the root of its cell count as the side. A side of 100
    // puts the corner at (100 - 10) / 2 = 45.
    const Vector2Int corner((static_cast<int>(std::sqrt(image->Pixels().size())) - StrokeSide) / 2);
    const auto onScreen = [&](Vector2Int cell) -> Vector2 {
        return placement->Camera()->WorldToScreenPoint({placement->ConvertPixelPositionToWorld(corner + cell), 0});
    };

    Pointer::Press(onScreen({-1, 0}));
    _game.RunSeconds(0.3);
    for (int step = 0; step < StrokeSide * StrokeSide; ++step) {
        // Odd rows run backwards. Step 9 ends row 0 at x 9 and step 10 starts row 1 at x 9; step
        // 13 is row 1, along 3, so x is 10 - 1 - 3 = 6.
        const auto [row, along] = std::div(step, StrokeSide);
        const Vector2 point = onScreen({row % 2 ? StrokeSide - 1 - along : along, row});
        runStep([point] { Pointer::MoveTo(point); });
    }
    Pointer::Release();
    // Before the count, so that an error in the game is reported as itself and not as a wrong
    // number of cells.
    _game.CheckErrors();
    // Accepts 99 to 101, as the press began on a cell outside the square.
    if (const int painted = image->NumPaintedFragments(); std::abs(painted - StrokeSide * StrokeSide) > 1)
        throw DriveError(fmt::format("the stroke painted {} cells", painted));
}

void BenchGame::OpenAdventure(const std::string& adventureId) {
    // The task is not awaited; the Continue button in sight is taken as the end of the load.
    RootContainer().Resolve<AdventureLoader>()->LoadAsync(adventureId);
    Until("AdventureLoadingScreen/Panel/Continue");
}

void BenchGame::EnterAdventure() {
    Tap("AdventureLoadingScreen/Panel/Continue");
    // The first time in, the level's first two quests each open with a cutscene, one soon after the other; the
    // adventure screen is up for good once it has stayed in sight for a while.
    ScriptLine line("AdventureScreen/Quests/QuestsButton");
    // A condition returns the reason it fails, or nothing once it holds, so a value means the
    // button is out of sight. That puts the count below back to 0, and only 90 checks in a row
    // with the button in sight end the wait.
    const Condition hidden = ReadCondition(line, _game, true);
    int framesInSight = 0;
    if (!_game.RunUntil([&] { return (hidden() ? framesInSight = 0 : ++framesInSight) >= 90; }, 2 * PatienceSeconds))
        throw DriveError("the adventure screen did not come up to stay");
}

void BenchGame::LeaveAdventure() {
    Await(RootContainer().Resolve<AdventureLoader>()->UnloadAsync());
    Until("MainScreen/PlayButton");
}

void BenchGame::Await(const Task<>& task) {
    if (!_game.RunUntil([&] { return task.IsCompleted(); }, PatienceSeconds))
        throw DriveError("a task did not end");
    task.Result();
}

void BenchGame::Until(std::string_view condition) {
    ScriptLine line(condition);
    const Condition failure = ReadCondition(line, _game, true);
    // A failed wait evaluates the condition once more for its message, and the fallback covers one
    // that has come to hold by then.
    if (!_game.RunUntil([&] { return !failure(); }, PatienceSeconds))
        throw DriveError(fmt::format("waited in vain for {}: {}", condition, failure().value_or("")));
}

void BenchGame::Tap(const std::string& target) {
    // The look-up below is dereferenced unchecked and relies on this wait having found the target.
    Until(target);
    Pointer::Tap(ScreenView().Find({target})->Point);
}

} // namespace TansyBrook
