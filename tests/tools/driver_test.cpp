/*
 * Plays short scripts through the driver on tiny games and checks its last answer. Drive gives
 * nearly every script a new data folder and one of the launch functions, which set up a screen
 * with a dialog, a game that quits, a stalled start, a world or fading UI. The handlers leave
 * traces in StoredSettings, which scripts read back with `expect setting`, even after a restart.
 * The last test stands apart and covers the command line and the lock on a data folder.
 */
#include "drive/driver.h"

#include <sstream>

#include "app/data_folder.h"
#include "app/root_installer.h"
#include "core/queues/initialization_queue.h"
#include "engine/animation/tweens.h"
#include "engine/game.h"
#include "engine/host/stored_settings.h"
#include "engine/physics/collider_raycaster.h"
#include "engine/scene/template.h"
#include "engine/ui/events/handlers.h"
#include "engine/ui/graphics/canvas_group.h"
#include "runtime/data/json.h"
#include "runtime/types/describe.h"
#include "services/localization/localization_loaders.h"
#include "services/localization/localization_service.h"
#include "support/game_test.h"
#include "support/temp_folder.h"
#include "ui/elements/highlighter.h"
#include "ui/input/input_service.h"
#include "ui/windows/window_background.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {
namespace {

using testing::HasSubstr;

/// The kit's screen, whose Continue opens the kit's dialog, whose Continue logs an error.
class DrivenWindow : public Window {
public:
    explicit DrivenWindow(std::string path) : Window(std::move(path)) {}
    // Reached through the dialog, which is a plain DrivenWindow; both screens override it. The
    // logged error is what the scripts on errors wait for.
    virtual void OnPress() { Console::Error("pressed twice"); }
};
class DrivenScreen : public DrivenWindow {
public:
    DrivenScreen() : DrivenWindow("Gallery/KitScreen") {}
    void OnPress() override {
        // The scripts look into this value by path: `All.Id=a.Count` and `All.0.Count` both lead
        // to 2, and `All.0.At` to the date.
        StoredSettings::Current().SetString("presses",
                                            R"({"All": [{"Id": "a", "Count": 2, "At": "2025-01-01T12:00:00"}]})");
        New<DrivenWindow>("Gallery/KitDialog")->Activate();
    }
};

/// The kit's screen, whose Continue ends the game, as a command that ends it does.
class QuittingScreen : public DrivenWindow {
public:
    QuittingScreen() : DrivenWindow("Gallery/KitScreen") {}
    void OnPress() override { Game::Current().RequestQuit(); }
};

// The command is described once, on the base. As OnPress is virtual, the same command runs the
// override of whichever window is open, and the derived classes need no entry of their own.
DESCRIBE(DrivenWindow, Window) {
    COMMAND(OnPress);
}
DESCRIBE(DrivenScreen, DrivenWindow) {}
DESCRIBE(QuittingScreen, DrivenWindow) {}

Task<> LaunchGallery() {
    Container& root = RootContainer();
    InstallGame(root);
    // Awaited before the screen opens, because a script finds the button by its text, "Continue".
    co_await root.Resolve<ILocalizationLoader>()->LoadAsync(root.Resolve<ILocalizationService>());
    root.Resolve<WindowManager>()->AddResolver(root.Resolve<WindowBackgroundResolver>());
    New<DrivenScreen>()->Activate();
}

Task<> LaunchQuitting() {
    // No texts are loaded here: the scripts for this game go by object names alone.
    InstallGame(RootContainer());
    New<QuittingScreen>()->Activate();
    co_return;
}

/// The kit's screen, behind a start whose second step waits, with the player's input locked, for what does not come.
Task<> LaunchStalled() {
    co_await LaunchGallery();
    // The lock is never lifted, so the report of a wait that runs out can name it beside the
    // unfinished step.
    RootContainer().Resolve<IInputService>()->SetLocked(true);
    // The queue's name and the label of the waiting step appear in the driver's report as Loading
    // 'Wait for the post'.
    const auto loading = RootContainer().Create<InitializationQueue>(false, "Loading");
    loading->Add(loading, [] {}, "Read the texts");
    // 1 << 30 is about a billion frames, some 207 days at 60 a second, so this step outlasts any
    // wait in a script.
    loading->Add(loading, [] { return DelayFrames(1 << 30); }, "Wait for the post");
    // Not awaited, so the launch itself returns while the queue stays under way.
    loading->RunAsync();
}

/// Counts the clicks and drags on its object of the world in a setting of the object's name.
class Counter : public Component, public IPointerClickHandler, public IBeginDragHandler, public IDragHandler {
    void Count(const std::string& what) {
        // A click on Chest adds one to the setting `Chest.clicks`. Being stored, the count can be
        // read by a script without a way into the object.
        const std::string key = Node()->Name() + "." + what;
        StoredSettings::Current().SetInt(key, StoredSettings::Current().GetInt(key) + 1);
    }
    void OnPointerClick(const Ref<PointerEventData>&) override { Count("clicks"); }
    // A drag counts once, at its start. The moves that follow add nothing, so a long drag still
    // gives 1.
    void OnBeginDrag(const Ref<PointerEventData>&) override { Count("drags"); }
    void OnDrag(const Ref<PointerEventData>&) override {}
};

DESCRIBE(Counter, Component) {}

/// A camera over two chests, one of them behind a strip of UI, and a lamp that takes no taps.
Task<> LaunchWorld() {
    InstallGame(RootContainer());
    // Chest has the handler but its child Lid the collider, so a hit on the child must be traced
    // up to its parent. Hidden has both, yet lies behind Cover; Lamp has a collider and no
    // handler.
    New<Template>("World", Json::Parse(R"({"children": [
        {"name": "Eye", "position": [0, 0, -10], "Camera": {"Orthographic": false}, "ColliderRaycaster": {}},
        {"name": "Chest", "position": [-2, 0, 0], "Counter": {}, "children": [{"name": "Lid", "BoxCollider": {}}]},
        {"name": "Hidden", "position": [2, 0, 0], "BoxCollider": {}, "Counter": {}},
        {"name": "Lamp", "position": [0, 3, 0], "BoxCollider": {}},
        {"name": "Strip", "Canvas": {}, "children": [
            {"name": "Cover", "anchor": "right-edge", "size": [400, 0], "Image": {}}]}]})"))
        ->Instantiate();
    co_return;
}

/// A plain button, one fading in with its group as a window does, a picture drawn all but clear by its own colour, and
/// a catcher of taps that is clear by design.
Task<> LaunchFading() {
    InstallGame(RootContainer());
    // Ghost and Catcher are both nearly or wholly clear. Catcher takes taps all the same, while
    // Ghost is no raycast target, and the driver has to tell the two apart.
    const Ref<SceneObject> screen = New<Template>("Buttons", Json::Parse(R"({"Canvas": {}, "children": [
        {"name": "Plain", "anchor": "top-left", "position": [60, -60], "size": [200, 200], "Image": {}, "Counter": {}},
        {"name": "Window", "anchor": "top-right", "position": [-60, -60], "size": [200, 200],
         "CanvasGroup": {"Alpha": 0}, "children": [{"name": "Fading", "anchor": "fill", "Image": {}, "Counter": {}}]},
        {"name": "Ghost", "anchor": "left", "size": [200, 200], "Image": {"Color": "#FFFFFF10", "RaycastTarget": false}},
        {"name": "Catcher", "anchor": "bottom", "size": [400, 200], "Image": {"Color": "#FFFFFF00"}, "Counter": {}}]})"))
                                        ->Instantiate();
    // The group goes from 0 to 1 in a second, so a script that looks after 0.05 s finds it hardly
    // begun.
    Tweens::Fade(screen->Find("Window")->GetComponent<CanvasGroup>(), 1, 1);
    co_return;
}

/// The same, with a lesson's dim fading in over them.
Task<> LaunchUnderALessonsDim() {
    co_await LaunchFading();
    HighlighterFadeScreen::Use();
}

/// The last answer, after "ok" when the whole script passed.
std::string Drive(const std::string& text, std::function<void()> launch = LaunchGallery) {
    // Made once for the whole script, so what the game stored is still there after each `restart`.
    const TempFolder data;
    GameOptions options;
    options.DataFolder = data.Path();
    options.ContentOverlays = {ProjectFolder() / "tests/content"};
    options.PrintConsole = false;
    std::string last;
    std::istringstream script(text);
    // `launch` is held as a function without a result, so the Task of a launch coroutine is
    // dropped and not awaited. Scripts therefore begin with a wait. The name "test" returns in
    // errors as the place, such as `test:1`.
    const bool passed = Driver(options, launch, [&](const Json& answer) { last = answer.Dump(); }).Play(script, "test");
    // A test that parses the answer has to cut off these three characters first.
    return (passed ? "ok " : "") + last;
}

// One script goes through each way to aim: a path, a quoted text and a point. The dialog is closed
// once by the escape key and once by a tap at 5,5. The setting written by the presses must then
// survive a crash, and `dump` comes last so that its answer is the one returned.
TEST(Driver, PlaysByPathTextAndPoint) {
    EXPECT_THAT(Drive(R"(
        until KitScreen/Press = Continue
        expect Pill[1] = 7   # counted from the left
        tap "Continue"
        until KitDialog/Close
        expect not KitScreen/Press
        key escape
        until not KitDialog
        until KitScreen/Press
        tap KitScreen/Press
        until KitDialog
        tap 5,5
        until not KitDialog
        restart crash after 60
        expect setting presses at All.Id=a.Count > 1
        until KitScreen/Press
        dump)"),
                testing::AllOf(testing::StartsWith("ok "), HasSubstr(R"(Press/Label","text":"Continue","rect":[)")));
}

TEST(Driver, StopsAtTheFirstFailureAndSaysWhy) {
    // `until` waits for the button to be unlocked as well as in sight, whereas `tap` fails at
    // once; the case that taps after 0.1 s shows the difference.
    const std::string openDialog = "until Press\ntap Press\nuntil KitDialog\n";
    // Each script is paired with a part of the reason it must give. The first also pins the line
    // and the command, and that `quit` after the failure is not reached.
    const std::pair<std::string, const char*> cases[] = {
        {"hop\nquit", R"("line":"test:1","command":"hop","error":"there is no command 'hop'")"},
        {"wait soon", "must be a number"},
        {"tap \"Open", "a quote is not closed"},
        {"until Nothing within 1", "after 1 s"},
        {"wait 0.1\ntap Press", "it is locked"},
        {openDialog + "tap KitScreen/Back", "is not in sight"},
        {openDialog + "tap KitDialog/Press", "the game logged an error: pressed twice"},
        {"expect error twice\nwait 1", "never came"},
        {"expect not hero Fox", "there is no hero 'Fox'"},
        {"leaderboard floods", "the leaderboard serves, refuses, hangs or garbles, not 'floods'"},
        {"expect leaderboard /leagues > 0", R"(the requests to /leagues is \"0\")"},
    };
    for (const auto& [script, reason] : cases)
        EXPECT_THAT(Drive(script), testing::AllOf(testing::StartsWith(R"({"ok":false)"), HasSubstr(reason)));
    // The same error that fails a script in the cases above passes here, because it was announced
    // before the tap.
    EXPECT_THAT(Drive(openDialog + "expect error twice\ntap KitDialog/Press"), testing::StartsWith("ok "));
}

TEST(Driver, AWaitThatRunsOutNamesTheStepsStillUnderWay) {
    // The finished step, 'Read the texts', does not show in the report: the waiting one follows
    // the name of the queue directly.
    EXPECT_THAT(Drive("until Nothing within 1", LaunchStalled),
                testing::AllOf(HasSubstr("after 1 s, Nothing, in sight and unlocked, is not there; still under way: "
                                         "Loading 'Wait for the post' since frame "),
                               testing::EndsWith(R"(; the player's input is locked"})")));
    // In a game that has started normally the same failure must mention neither steps nor input.
    // The second of waiting lets the start finish first.
    EXPECT_THAT(Drive("wait 1\nuntil Nothing within 1"),
                testing::AllOf(HasSubstr("is not there"), testing::Not(HasSubstr("under way")),
                               testing::Not(HasSubstr("input"))));
}

TEST(Driver, ComparesWithTheValuesItKept) {
    // Pressing writes the setting, and `keep` stores its count, 2, under the name `count`.
    const std::string pressed = "until Press\ntap Press\nuntil KitDialog\nkeep count setting presses at All.0.Count\n";
    // With 2 kept, `$count+1` is 3 and `$count-1` is 1, while `All.$count-2.At` becomes
    // `All.0.At`. On a date the offset is in seconds: `$at-1` is 11:59:59. The restart shows that
    // kept values belong to the script and outlive a run of the game.
    EXPECT_THAT(Drive(pressed + "restart\nexpect setting presses at All.Id=a.Count = $count\n"
                                "expect setting presses at All.Id=a.Count = $count+0\n"
                                "expect setting presses at All.Id=a.Count < $count+1\n"
                                "expect setting presses at All.Id=a.Count > $count-1\n"
                                "keep at setting presses at All.$count-2.At\n"
                                "expect setting presses at All.0.At = $at+0\n"
                                "expect setting presses at All.0.At > $at-1\n"
                                "expect setting presses at All.0.At < 2025-01-01T12:00:01"),
                testing::StartsWith("ok "));
    // The near misses: 2 is not 2 + 1, and 12:00:00 is not later than itself plus 3600 seconds,
    // 13:00:00. The kept id is "a", to which no offset can be added.
    const std::pair<std::string, const char*> cases[] = {
        {pressed + "expect setting presses at All.0.Count = $count+1", R"(presses is \"2\")"},
        {pressed + "expect setting presses at All.0.Count = $total", "no value was kept as total"},
        // A price names nothing kept, and is compared as it is written.
        {pressed + "expect setting presses at All.0.Count = \"$ 4.99\"", R"(presses is \"2\")"},
        {pressed + "keep at setting presses at All.0.At\nexpect setting presses at All.0.At > $at+3600",
         R"(presses is \"2025-01-01T12:00:00\")"},
        {pressed + "keep id setting presses at All.0.Id\nexpect setting presses at All.0.Count = $id+1",
         "needs a whole number or a date and time kept"},
        {"keep count setting presses", "presses is not there"},
        {"keep $count setting presses", "cannot name a kept value"},
    };
    for (const auto& [script, reason] : cases)
        EXPECT_THAT(Drive(script), testing::AllOf(testing::StartsWith(R"({"ok":false)"), HasSubstr(reason)));
}

TEST(Driver, WaitsForAGameThatQuitsByItself) {
    // The quit is an expected state here, and `restart` brings the game back by calling the launch
    // function again.
    EXPECT_THAT(Drive("until Press\ntap Press\nuntil not running within 1\nrestart\nuntil Press", LaunchQuitting),
                testing::StartsWith("ok "));
    // Once the game has quit, even `expect not KitScreen` must fail, though no such screen is
    // left; otherwise a script would pass on a game that is gone.
    const std::pair<std::string, const char*> cases[] = {
        {"until Press\nuntil not running within 1", "after 1 s, it is so"},
        {"until Press\ntap Press\nexpect not KitScreen", "the game has quit"},
        {"until Press\ntap Press\ntap Press", "the game has quit"},
    };
    for (const auto& [script, reason] : cases) {
        EXPECT_THAT(Drive(script, LaunchQuitting),
                    testing::AllOf(testing::StartsWith(R"({"ok":false)"), HasSubstr(reason)));
    }
}

TEST(Driver, SeesTheObjectsOfTheWorldThatTakeThePointer) {
    const std::string dump = Drive("wait 0.1\ndump", LaunchWorld);
    // The path is that of Chest, which handles the pointer, and not of the Lid that is hit.
    EXPECT_THAT(dump, testing::AllOf(testing::StartsWith("ok "), HasSubstr(R"({"path":"World/Chest","rect":[)")));
    EXPECT_THAT(dump, testing::Not(HasSubstr("Hidden")));
    EXPECT_THAT(dump, testing::Not(HasSubstr("Lamp")));
    // The tap must count as a click and no drag, and the drag as a drag and no second click.
    EXPECT_THAT(Drive(R"(
        until Chest
        tap Chest
        drag Chest by 200,0
        expect setting Chest.clicks = 1
        expect setting Chest.drags = 1)",
                      LaunchWorld),
                testing::StartsWith("ok "));
    EXPECT_THAT(Drive("wait 0.1\ntap Hidden", LaunchWorld), HasSubstr("is not in sight"));
    // Random input for 600 frames has to hit Chest at least once.
    EXPECT_THAT(Drive("monkey 600\nexpect setting Chest.clicks > 0", LaunchWorld), testing::StartsWith("ok "));
    // Played until its goal holds, it stops then; a goal it does not reach fails, naming the seed.
    const std::string reached = Drive("monkey 6000 until setting Chest.clicks > 0\nframes", LaunchWorld);
    ASSERT_THAT(reached, testing::StartsWith("ok "));
    // The answer to `frames` must stay below the limit, which proves that the run ended when its
    // goal held.
    EXPECT_LT(Json::Parse(reached.substr(3)).At("frames").AsInt(), 6000);
    // 100000 clicks cannot happen within 60 frames, so this goal is sure to fail.
    EXPECT_THAT(Drive("monkey 60 until setting Chest.clicks > 100000", LaunchWorld),
                testing::AllOf(HasSubstr(R"("ok":false)"), HasSubstr("after 60 frames"), HasSubstr("(seed 0, ")));
    // Each restart moves the game's seed on, but the seed named is still the one that replays the run.
    EXPECT_THAT(Drive("restart\nrestart crash\nmonkey 60 until setting Chest.clicks > 100000", LaunchWorld),
                HasSubstr("(seed 0, "));
}

TEST(Driver, FindsOnlyWhatIsDrawnPlainlyEnoughToTap) {
    // At 0.05 s the window's group is too faint to be found; within a second it can be tapped.
    // Catcher is wholly clear throughout and still takes its tap.
    EXPECT_THAT(Drive(R"(
        wait 0.05
        expect Plain
        expect not Window/Fading
        expect not Ghost
        until Window/Fading within 1
        tap Window/Fading
        tap Catcher
        expect setting Fading.clicks = 1
        expect setting Catcher.clicks = 1)",
                      LaunchFading),
                testing::StartsWith("ok "));
    // A tap is refused for the same reason that `expect not` holds above.
    const std::pair<std::string, const char*> cases[] = {
        {"wait 0.05\ntap Window/Fading", "is not in sight"},
        {"wait 0.05\ntap Ghost", "is not in sight"},
    };
    for (const auto& [script, reason] : cases)
        EXPECT_THAT(Drive(script, LaunchFading), HasSubstr(reason));
    // What a lesson's dim has only begun to darken still shows, but the dim takes its taps.
    EXPECT_THAT(Drive("wait 0.05\nexpect Plain\nuntil Plain within 0.2", LaunchUnderALessonsDim),
                HasSubstr("after 0.2 s, Plain, in sight and unlocked, is not there"));
    // Plain is still found under the dim, so the refusal must say that it is locked, and not that
    // it is out of sight.
    EXPECT_THAT(Drive("wait 0.05\ntap Plain", LaunchUnderALessonsDim), HasSubstr("cannot touch Plain: it is locked"));
}

TEST(Launching, RefusesWhatItCannotUse) {
    // In turn: an unknown option, a size without a height, a size of zero, a seed that is no
    // number, an option without its value and a content folder that does not exist.
    const std::vector<std::string> cases[] = {{"--fast"},      {"--size", "540"}, {"--size", "0x0"},
                                              {"--seed", "x"}, {"--data-dir"},    {"--content-dir", "/nowhere"}};
    for (const auto& arguments : cases)
        EXPECT_THROW(CommandLine().Parse(arguments), std::invalid_argument) << arguments.front();

    const TempFolder folder;
    // `first` must stay alive through the next check, since it is what holds the folder against
    // the second DataFolder.
    const DataFolder first(folder.Path());
    EXPECT_THAT([&] { DataFolder{folder.Path()}; },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
    // A folder that cannot be written gets a message of its own, so it is not mistaken for one in
    // use.
    EXPECT_THAT([&] { DataFolder{folder.Path() / "lock/below"}; },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("cannot write")));
}

} // namespace
} // namespace TansyBrook
