// Entering and leaving an adventure's level in the launched game, over small level scenes written here: the loading
// screen waits for the player, the quests start only after it, leaving brings the cottage back, and a level that
// cannot be loaded is undone with a word to the player; once the level is up, the quest changes of a frame bring the
// offers and the tutorial up to date once.
#include <algorithm>
#include <map>
#include <regex>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "adventures/adventure_cheats.h"
#include "adventures/controller/adventure_controller.h"
#include "adventures/loading/adventure_initializer.h"
#include "adventures/loading/adventure_loader.h"
#include "adventures/windows/adventure_loading_screen.h"
#include "adventures/windows/adventures_screen.h"
#include "catalogue/assets/scene_loader.h"
#include "core/events/global_events.h"
#include "core/service_locator.h"
#include "defs/adventures/adventures_def.h"
#include "engine/game.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/text.h"
#include "main_screen/main_screen.h"
#include "model/adventures/adventures_data.h"
#include "rooms/world/world_view.h"
#include "support/launched_game_test.h"
#include "support/sent_events.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

/// "First" starts as soon as the quests look.
constexpr std::string_view Adventures = R"({"Adventures": [{"Id": "Brook", "Quests": [{"Id": "First"}]},
    {"Id": "Broken"}, {"Id": "Garbled"}]})";

// Fixture that launches the game to the cottage and writes the loader's state changes, its own
// events and two global events into one shared log. A single ElementsAre on that log therefore
// checks the order between the three sources as well as their presence.
class AdventureLoaderTest : public LaunchedGameTest {
protected:
    AdventureLoaderTest() {
        WriteContent("Defs/Adventures.json", Adventures);
        // Brook is the template with both the level and its installer. Broken leaves out
        // AdventureLevel, and Garbled stops after a colon, so its text is not valid JSON.
        WriteContent("Templates/Brook.json", R"({"AdventureLevel": {}, "AdventureSceneInstaller": {}})");
        WriteContent("Templates/Broken.json", R"({"AdventureSceneInstaller": {}})");
        WriteContent("Templates/Garbled.json", R"({"AdventureLevel": {}, "AdventureSceneInstaller": )");
        // The defs and templates are written before the restart and the launch, so the game that
        // comes up starts with them already in place.
        Restart();
        LaunchToTheCottage();

        const Ref<AdventureLoader> loader = Loader();
        // Subscribed once the cottage is up, so the log holds nothing from the launch itself. The
        // handler reads the state back from the loader.
        loader->LoadStateProperty->OnChange.Subscribe(loader, [this] {
            // Indexed by the number behind the load state, so the names must stay in the enum's
            // order: 0 Unloaded, 1 Loading, 2 Loaded, 3 Unloading. A state added or moved in the
            // enum needs the same change here.
            static constexpr const char* Names[] = {"Unloaded", "Loading", "Loaded", "Unloading"};
            _log.push_back(Names[static_cast<int>(Loader()->LoadState())]);
        });
        loader->OnAdventureLoadingStarted.Subscribe(
            loader, [this](const std::string& id) { _log.push_back("loading started " + id); });
        loader->OnAdventureLoadingEnded.Subscribe(
            loader, [this](const std::string& id) { _log.push_back("loading ended " + id); });
        const Ref<IGlobalEventsService> global = Resolve<IGlobalEventsService>();
        for (const char* key : {"adventure_started", "adventure_ended"}) {
            // The key is captured by value because the handler outlives the loop's variable. The
            // cast expects the event's data to carry a string, which the tests read as the
            // adventure's id.
            global->Subscribe(key, loader, [this, key](const Ref<GlobalEventData>& data) {
                _log.push_back(std::string(key) + " " + data.As<StringGlobalEventData>()->Value);
            });
        }
    }

    static Ref<AdventureLoader> Loader() { return Resolve<AdventureLoader>(); }
    static Ref<AdventureController> Controller() { return Resolve<AdventureController>(); }
    static Ref<AdventureLoadingScreen> Screen() { return Open<AdventureLoadingScreen>(); }
    static int FrameRate() { return Game::Current().TargetFrameRate(); }
    // The screen object may exist while its node is switched off, so both are checked; a missing
    // screen counts as not showing.
    static bool MainScreenShows() {
        const Ref<MainScreen> main = Open<MainScreen>();
        return main && main->Node()->ActiveInHierarchy();
    }
    // False as well when there is no current adventure, so it can be asked before anything has
    // been loaded.
    static bool QuestStarted() {
        const Ref<AdventureData> adventure = Resolve<AdventuresData>()->CurrentAdventure();
        return adventure && adventure->FindQuest("First");
    }
    /// The text of the toast on screen; empty without one.
    static std::string Toast() {
        const Ref<SceneObject> toast = Resolve<WindowManager>()->Node()->Find("Toast");
        return toast ? toast->GetComponentInChildren<Text>()->GetText() : std::string();
    }
    // Hands over the entries and leaves the log empty, so each check covers just what happened
    // since the previous take.
    std::vector<std::string> TakeLog() { return std::exchange(_log, {}); }
    /// How many times the console's lines show the queue of that name starting.
    static int RunsOf(const std::vector<std::string>& lines, std::string_view queue) {
        // A queue logs a line per step, so its runs are counted by the start of step 1. For
        // "Update Offers" the text sought is "[Update Offers] <b>[1/", which fits a first step
        // whatever the total, while a step 11 would read "[11/" and not match.
        const std::string first = fmt::format("[{}] <b>[1/", queue);
        return static_cast<int>(std::ranges::count_if(lines, [&](const std::string& line) {
            return line.find(first) != std::string::npos && line.find(" started.") != std::string::npos;
        }));
    }

    std::vector<std::string> _log;
};

TEST_F(AdventureLoaderTest, TheLevelShowsOnceThePlayerContinuesAndLeavingBringsTheCottageBack) {
    EXPECT_EQ(FrameRate(), AdventureLoader::MetaFrameRate);
    Resolve<IWindowsService>()->GetScreen<AdventuresScreen>()->Activate();
    RunUntil([] { return static_cast<bool>(Open<AdventuresScreen>()); });
    const Ref<AdventuresScreen> list = Open<AdventuresScreen>();
    // Throws away what the launch and the list have sent, so the events checked further down
    // belong to this visit.
    TakeSentEvents();

    // The load is not awaited: the frame rate and the first two log entries are checked with no
    // frame run in between, so they must be set before the call returns.
    Loader()->LoadAsync("Brook");
    EXPECT_EQ(FrameRate(), AdventureLoader::AdventureFrameRate);
    // Holds a value from the start of the load and is empty again after the unload, as the check
    // near the end shows.
    EXPECT_TRUE(Loader()->IfUnloadingStarted().has_value());
    Loader()->LoadAsync("Brook");
    EXPECT_THAT(TakeLog(), ElementsAre("Loading", "loading started Brook")) << "a second tap does nothing";
    RunUntil([] { return Screen() && Screen()->IsReady(); });
    EXPECT_FLOAT_EQ(Screen()->Progress(), 1);
    EXPECT_TRUE(list->IsDestroyed()) << "the list goes once the loading screen shows";
    EXPECT_FALSE(MainScreenShows());
    EXPECT_FALSE(Resolve<WorldView>()->SceneView());
    EXPECT_TRUE(Controller()->IsAdventureLoaded());
    // Services are now looked up in the level scene's own container; leaving has to put the root
    // container back.
    EXPECT_EQ(ServiceLocatorHack::ActiveContainer(), Loader()->LoadedScene()->Services);

    // Two seconds without a tap: the scene has finished loading, yet "Loaded" must not be in the
    // log, because that state waits for Continue.
    RunSeconds(2);
    EXPECT_THAT(TakeLog(), ElementsAre("loading ended Brook")) << "the level waits for the player";
    EXPECT_FALSE(QuestStarted()) << "the quests start behind the loading screen only once it is dismissed";
    Tap<AdventureLoadingScreen>("Continue");
    RunSeconds(1);
    // The state turns to Loaded before the global event goes out, so a listener of
    // adventure_started already finds the level loaded.
    EXPECT_THAT(TakeLog(), ElementsAre("Loaded", "adventure_started Brook"));
    EXPECT_TRUE(QuestStarted());
    const std::vector<std::string> events = TakeSentEvents();
    EXPECT_THAT(events, Contains(HasSubstr("adventure_start")));
    EXPECT_THAT(events, Contains(HasSubstr("adventure_loaded")));
    // Both words must be in the same event, so a quest event without its adventure part would not
    // pass.
    EXPECT_THAT(events, Contains(AllOf(HasSubstr("First"), HasSubstr("adventure"))));

    Await(Loader()->UnloadAsync());
    // The global event falls between the two states: the adventure has ended before the loader
    // reports Unloaded.
    EXPECT_THAT(TakeLog(), ElementsAre("Unloading", "adventure_ended Brook", "Unloaded"));
    EXPECT_EQ(FrameRate(), AdventureLoader::MetaFrameRate);
    RunSeconds(1);
    EXPECT_FALSE(Screen());
    EXPECT_TRUE(MainScreenShows());
    EXPECT_TRUE(Resolve<WorldView>()->SceneView());
    EXPECT_FALSE(Controller()->IsAdventureLoaded());
    // The loader still returns the scene of the visit just ended, so callers have to ask whether
    // it is valid and not merely whether it is there.
    EXPECT_FALSE(Loader()->LoadedScene()->IsValid());
    EXPECT_EQ(ServiceLocatorHack::ActiveContainer(), &RootContainer());
    EXPECT_FALSE(Loader()->IfUnloadingStarted().has_value());
    Await(Loader()->UnloadAsync());
    EXPECT_THAT(TakeLog(), IsEmpty()) << "nothing is loaded, so nothing is left";

    // Again, past the scene of the first visit, which is gone already.
    Loader()->LoadAsync("Brook");
    RunUntil([] { return Screen() && Screen()->IsReady(); });
    Tap<AdventureLoadingScreen>("Continue");
    RunUntil([] { return Loader()->LoadState() == AdventureLoadState::Loaded; });
    Await(Loader()->UnloadAsync());
    EXPECT_TRUE(MainScreenShows());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// Covers both sides of the initializer's gate: a quests update asked for before the level is up
// must run neither queue, and two asked for in one frame afterwards must run each queue once.
TEST_F(AdventureLoaderTest, QuestChangesBringTheOffersAndTheTutorialUpToDateOnceAFrameAfterTheLevelIsUp) {
    Loader()->LoadAsync("Brook");
    RunUntil([] { return Screen() && Screen()->IsReady(); });
    const Ref<Container> level = Loader()->LoadedScene()->Services;
    const Ref<AdventureInitializer> initializer = level->Resolve<AdventureInitializer>();
    // Drops the console lines of the load, so the zeros below speak of the update call alone.
    TakeMessages();
    initializer->RunQuestsUpdate();
    RunSeconds(1);
    EXPECT_FALSE(initializer->IsInitialized()) << "the level waits for the player";
    std::vector<std::string> lines = TakeMessages();
    EXPECT_EQ(RunsOf(lines, "Update Offers"), 0) << "a change before the level is up updates nothing";
    EXPECT_EQ(RunsOf(lines, "Update Quests"), 0);

    Tap<AdventureLoadingScreen>("Continue");
    RunUntil([&] { return initializer->IsInitialized(); });
    RunSeconds(1);
    // Whatever the level logged while coming up is dropped too; otherwise a queue run at that time
    // would be added to the counts of 1 below.
    TakeMessages();
    // Two objectives completed in one frame: the second change takes over from the first.
    initializer->RunQuestsUpdate();
    // No frame runs between the two calls, so they fall in the same frame; a run for each call
    // would give 2.
    initializer->RunQuestsUpdate();
    RunSeconds(1);
    lines = TakeMessages();
    EXPECT_EQ(RunsOf(lines, "Update Offers"), 1);
    EXPECT_EQ(RunsOf(lines, "Update Quests"), 1);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(AdventureLoaderTest, TheTestersLoadCommandEntersThroughTheLoaderFromTheMainScreen) {
    // The container builds the command with the adventure's id as an extra argument, and the id
    // also ends up in the command's name.
    const Ref<LoadAdventureCheat> load = RootContainer().Create<LoadAdventureCheat>(std::string("Brook"));
    EXPECT_EQ(load->Name(), "Load: Brook");
    load->Execute();
    // Executed again while the state is still Loading, so the loader has to ignore it, just as it
    // does a second LoadAsync.
    load->Execute();
    EXPECT_THAT(TakeLog(), ElementsAre("Loading", "loading started Brook")) << "a second tap does nothing";
    RunUntil([] { return Screen() && Screen()->IsReady(); });
    Tap<AdventureLoadingScreen>("Continue");
    RunUntil([] { return Loader()->LoadState() == AdventureLoadState::Loaded; });
    EXPECT_TRUE(QuestStarted());
    Await(Loader()->UnloadAsync());
    EXPECT_TRUE(MainScreenShows());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// The steps of the way in, the level's first moments and the way out, each queue's in the order they start.
TEST_F(AdventureLoaderTest, TheQueuesInAndOutTakeTheirStepsInOrder) {
    TakeMessages();
    TakeSentEvents();
    Loader()->LoadAsync("Brook");
    RunUntil([] { return Screen() && Screen()->IsReady(); });
    Tap<AdventureLoadingScreen>("Continue");
    RunUntil([] { return Loader()->LoadState() == AdventureLoadState::Loaded; });
    RunSeconds(1);
    Await(Loader()->UnloadAsync());

    // Steps are grouped by queue name and keep the order of the console within each group. The way
    // in and the way out both log under "Queue", so their steps form one list of eight, the way in
    // first.
    std::map<std::string, std::vector<std::string>> started;
    // The first group is the queue and the second the step: "[Queue] <b>[1/4]</b> 'LoadSceneTask'
    // started." gives "Queue" and "LoadSceneTask". Lines that do not fit, such as those of a
    // step's end, are passed over.
    const std::regex step(R"(^\[(.+?)\] <b>\[\d+/\d+\]</b> '(.+?)' started\.)");
    for (const std::string& line : TakeMessages()) {
        if (std::smatch match; std::regex_search(line, match, step))
            started[match[1]].push_back(match[2]);
    }
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
        {"Queue",
         {"UnloadMainLocationTask", "UnloadSceneTask", "LoadSceneTask", "Show loading screen",
          "Releasing adventure if needed", "Raise AdventureEnded event.", "UnloadSceneTask", "LoadMainLocationTask"}},
        {"Adventure Initialization",
         {"FocusCameraOnCharacterTask", "WaitLoadingScreenTask", "Initialize quests", "UpdateEventsTask",
          "ShowOffersWindowTask", "Conditional [PlayTutorialTask]"}},
    };
    // Indexing the map with a queue that logged nothing creates an empty list, so a queue that did
    // not run fails the comparison instead of throwing.
    for (const auto& [queue, steps] : expected)
        EXPECT_THAT(started[queue], ElementsAreArray(steps)) << queue;
    // The adventure's regime changes before each queue runs, the cottage's inside it.
    EXPECT_THAT(TakeSentEvents("GameplayRegimeChanged"),
                ElementsAre("GameplayRegimeChanged regime=Adventure change=Started",
                            "GameplayRegimeChanged regime=Meta change=Ended",
                            "GameplayRegimeChanged regime=Adventure change=Ended",
                            "GameplayRegimeChanged regime=Meta change=Started"));
}

// A missing template, a level scene without a level, and one that does not parse.
TEST_F(AdventureLoaderTest, ALevelThatCannotBeLoadedIsUndoneAndThePlayerIsToldSo) {
    for (const char* id : {"Gone", "Broken", "Garbled"}) {
        Loader()->LoadAsync(id);
        // The state is already Loading when LoadAsync returns, so this wait cannot be met by the
        // Unloaded state from before the call.
        RunUntil([] { return Loader()->LoadState() == AdventureLoadState::Unloaded; });
        RunSeconds(1);
        // A failed load goes straight from Loading to Unloaded. It passes through neither Loaded
        // nor Unloading and raises none of the ended events, so listeners must not count on a
        // matching end for each start.
        EXPECT_THAT(TakeLog(), ElementsAre("Loading", std::string("loading started ") + id, "Unloaded")) << id;
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(std::string("could not be loaded")))) << id;
        EXPECT_EQ(FrameRate(), AdventureLoader::MetaFrameRate) << id;
        EXPECT_FALSE(Screen()) << id;
        EXPECT_TRUE(MainScreenShows()) << id;
        EXPECT_TRUE(Resolve<WorldView>()->SceneView()) << id;
        EXPECT_FALSE(Controller()->IsAdventureLoaded()) << id;
        EXPECT_EQ(ServiceLocatorHack::ActiveContainer(), &RootContainer()) << id;
        EXPECT_THAT(Toast(), HasSubstr("could not be loaded")) << id;
        // Gives this toast time to leave, so the next id's check is not met by the message of the
        // one before.
        RunSeconds(4);
    }
    Loader()->LoadAsync("Brook");
    RunUntil([] { return Screen() && Screen()->IsReady(); });
    EXPECT_TRUE(Controller()->IsAdventureLoaded()) << "a failure leaves the loader ready for the next";
}

} // namespace
} // namespace TansyBrook
