/*
 * Plays a drive script line by line: each command is looked up by name in a table of member
 * functions, run against one stepped game and answered with a JSON object. Commands take their
 * words from the line in a fixed order, act through the pointer or the game's services, and then
 * step frames so that the game sees the input. Failures are exceptions that the step runner turns
 * into an answer, and the failure flag it sets then stops every script on the include stack.
 * Screen views are built afresh for each use, since the nodes may have changed after any frame.
 * Waits go through the game's own stepping, so durations are turned into frame counts by the fixed
 * step length.
 */
#include "drive/driver.h"

#include <cctype>
#include <limits>
#include <sstream>

#include <fmt/format.h>

#include "drive/conditions.h"
#include "drive/heroes_view.h"
#include "drive/monkey.h"
#include "drive/painter.h"
#include "drive/pointer.h"
#include "engine/host/display.h"
#include "engine/host/screen.h"
#include "engine/net/http.h"
#include "heroes/wardrobe/wardrobe_window.h"
#include "runtime/data/files.h"
#include "runtime/text/text.h"
#include "runtime/types/container.h"
#include "runtime/types/registry.h"
#include "standins/leaderboard/leaderboard_server.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {
namespace {

namespace fs = std::filesystem;

// Seconds for an `until` without `within`, and for the waits that commands make on their own: a
// picture to open, a web answer, the wardrobe, a cutscene's beginning.
constexpr double DefaultPatience = 60;
constexpr double DefaultDragSeconds = 0.2;
// Counts includes below the outermost script: sixteen may be nested, the seventeenth is refused.
constexpr size_t DeepestInclude = 16;
/// The longest a cutscene may take to be read through.
constexpr double DefaultReading = 180;
/// A reader's pause between two taps on the dialog: the first shows the line whole, the next dismisses it.
constexpr double ReadingPause = 0.3;

// Zero is allowed, as a hold or rest of no length. The upper bound is far beyond any one drag, so
// Drag caps its own figure again before turning it into steps.
double TakeSeconds(ScriptLine& line) {
    const double seconds = line.TakeNumber("the seconds");
    if (seconds < 0 || seconds > 1e9)
        throw DriveError("the seconds are out of range");
    return seconds;
}

// The keyword is looked for only at the current place in the line, so a command with several such
// options takes them in the order of its calls.
double TakeSecondsAfter(ScriptLine& line, std::string_view keyword, double fallback) {
    return line.TakeIf(keyword) ? TakeSeconds(line) : fallback;
}

// Turns a missing target into a failure, but does not ask whether something covers it. Reach adds
// that check for targets that are touched.
ScreenView::Target Locate(const ScreenView& view, const Word& word) {
    const std::optional<ScreenView::Target> target = view.Find(word);
    if (!target)
        throw DriveError(word.Text + " is not in sight");
    return *target;
}

int TakeCount(ScriptLine& line, std::string_view things) {
    const std::string what = fmt::format("the number of {}", things);
    const double count = line.TakeNumber(what);
    // Refuses 0 and 2.5 alike. The limit of 1e9 lies below the largest 32-bit int, about 2.1e9, so
    // the cast below cannot overflow.
    if (count < 1 || count > 1e9 || count != std::floor(count))
        throw DriveError(what + " must be whole and above 0");
    return static_cast<int>(count);
}

/// Answers the game seconds that the painting took.
double RunPainter(DrivenGame& game, Painter::Aim aim, int cells, Json& answer, int paceFrames = 0) {
    // The condition also asks whether the game runs, because it is looked at once more after a
    // quit, when no picture could be painted.
    if (!game.RunUntil([&] { return game.IsRunning() && Painter::CanStart(); }, DefaultPatience))
        throw DriveError("no picture is open for painting");
    const int64_t start = game.Frames();
    const auto [painted, reason] = New<Painter>(aim, 180, paceFrames)->Paint(cells);
    // Time is counted in frames run, not on a wall clock, so a slow machine gives the same figure.
    const double seconds = static_cast<double>(game.Frames() - start) * Game::StepSeconds;
    answer.Set("cells", painted);
    // Rounds to tenths: 12.34 becomes 123.4, then 123, then 12.3. The unrounded value is what the
    // caller gets, so that sums do not gather rounding errors.
    if (paceFrames > 0)
        answer.Set("seconds", std::round(seconds * 10) / 10);
    if (reason != Painter::Stop::Done)
        answer.Set("stopped", reason == Painter::Stop::Finished ? "finished" : "interrupted");
    // An interruption after some cells is only reported in the answer, but one before the first
    // cell means that nothing could be painted at all, which fails. The fields set so far stay in
    // the failed answer.
    if (reason == Painter::Stop::Interrupted && painted == 0)
        throw DriveError("the picture is covered or locked");
    // This frame comes after the time was measured, so it is not counted as painting.
    game.RunFrame();
    return seconds;
}

} // namespace

// Looks at every line of the script, not just the top ones. The mark must stand at the very start
// of the line, and since it begins with '#', PlayLines later skips the same line as a comment.
// Options in included scripts are not gathered.
void Driver::ApplyScriptOptions(const fs::path& script, CommandLine& commandLine) {
    constexpr std::string_view Lead = "# options:";
    std::istringstream text(ReadFile(script));
    for (std::string line; std::getline(text, line);) {
        if (line.starts_with(Lead))
            commandLine.Parse(ScriptLine(line.substr(Lead.size())).TakeRest(), script.parent_path());
    }
}

// The closing step runs only when all lines passed. It quits first and then looks for the expected
// errors, so one that is written while the game shuts down still counts. It is answered only when
// it fails.
bool Driver::Play(std::istream& script, const fs::path& name) {
    const auto finish = [this](Json&) {
        _game.Quit();
        _game.CheckExpectedErrorsCame();
    };
    return PlayLines(script, name) && Attempt(Json::Object({{"command", "end"}}), finish, true);
}

bool Driver::PlayLines(std::istream& script, const fs::path& name) {
    // Include reads the top of this stack to find files beside the current script, and its size to
    // limit the depth.
    _scripts.push_back(name);
    std::string text;
    // The number goes up for blank and comment lines too, because `continue` still runs the
    // increment, so answers name the real line. Both flags belong to the driver, so a failure or a
    // `quit` inside an include also ends the scripts around it.
    for (int number = 1; !_hasFailed && !_hasQuit && std::getline(script, text); ++number) {
        const std::string command(Trim(text));
        if (command.empty() || command.starts_with('#'))
            continue;
        Attempt(Json::Object({{"line", fmt::format("{}:{}", name.filename().string(), number)}, {"command", command}}),
                [&](Json& answer) {
                    ScriptLine line(command);
                    Execute(line, answer);
                });
    }
    // Reached after a failed command as well, since Attempt catches its exception.
    _scripts.pop_back();
    return !_hasFailed;
}

bool Driver::Attempt(Json answer, const std::function<void(Json&)>& step, bool quietly) {
    // Put at the front so that each answer opens with its outcome, ahead of the line and the
    // command.
    answer.AsObject().emplace(answer.AsObject().begin(), "ok", true);
    try {
        step(answer);
        // An include whose inner command failed returns normally with the flag set. Returning here
        // keeps the failure to one answer, that of the innermost command.
        if (_hasFailed || quietly) // A failure within an include has been answered already.
            return !_hasFailed;
    } catch (const std::exception& error) {
        // Whatever the step had already set, such as the number of taps, is still sent along with
        // the error.
        _hasFailed = true;
        answer.Set("ok", false);
        answer.Set("error", error.what());
    }
    _answer(answer);
    return !_hasFailed;
}

void Driver::Execute(ScriptLine& line, Json& answer) {
    // A new command needs its entry here and a member function of the Command signature. Names
    // must match exactly.
    static const std::pair<std::string_view, Command> Commands[] = {
        {"wait", &Driver::Wait},         {"until", &Driver::Until},
        {"expect", &Driver::Expect},     {"tap", &Driver::Tap},
        {"drag", &Driver::Drag},         {"wheel", &Driver::Wheel},
        {"key", &Driver::Key},           {"type", &Driver::Type},
        {"focus", &Driver::Focus},       {"browse", &Driver::Browse},
        {"dump", &Driver::Dump},         {"shot", &Driver::Shot},
        {"draw", &Driver::Draw},         {"include", &Driver::Include},
        {"restart", &Driver::Restart},   {"quit", &Driver::Quit},
        {"paint", &Driver::Paint},       {"mispaint", &Driver::Mispaint},
        {"monkey", &Driver::RunMonkey},  {"frames", &Driver::Frames},
        {"mascot", &Driver::Mascot},     {"heroes", &Driver::Heroes},
        {"wardrobe", &Driver::Wardrobe}, {"push", &Driver::Push},
        {"middle", &Driver::Middle},     {"leaderboard", &Driver::Leaderboard},
        {"keep", &Driver::Keep},         {"read", &Driver::Read},
    };
    const std::string name = line.Take("the command").Text;
    const auto* command = std::ranges::find(Commands, name, [](const auto& entry) { return entry.first; });
    if (command == std::end(Commands))
        throw DriveError(fmt::format("there is no command '{}'", name));
    // A game that has quit by itself can still be asked about, as `expect not running` does, and started again.
    static constexpr std::string_view AfterQuitting[] = {"restart", "quit", "expect", "until", "keep"};
    // Listed are the commands that cope without a running game; the others would reach for screens
    // or services that are gone.
    if (!_game.IsRunning() && std::ranges::find(AfterQuitting, name) == std::end(AfterQuitting))
        throw DriveError("the game has quit");
    (this->*command->second)(line, answer);
    // Words left over are found only after the command has acted. Commands that may run long
    // therefore call RequireEnd themselves before they start, so that a mistyped ending fails at
    // once.
    line.RequireEnd();
    // Checking after each command pins an unexpected console error on the command during which it
    // appeared. It is skipped after a failed include, where a throw would produce a second answer
    // for the same failure.
    if (!_hasFailed)
        _game.CheckErrors();
}

ScreenView::Target Driver::Reach(ScriptLine& line) {
    // Past a lock or a cover, as the random player's own input goes, for tests of what such input must not change.
    const bool anyway = line.TakeIf("anyway");
    const Word word = line.Take("the target");
    const ScreenView view;
    ScreenView::Target target = Locate(view, word);
    // With `anyway` no obstacle is asked for, but the target must still have been found on the
    // screen.
    if (const std::optional<std::string> obstacle = anyway ? std::nullopt : view.Obstacle(target))
        throw DriveError(fmt::format("cannot touch {}: {}", word.Text, *obstacle));
    return target;
}

void Driver::Wait(ScriptLine& line, Json&) {
    _game.RunSeconds(TakeSeconds(line));
}

void Driver::Until(ScriptLine& line, Json&) {
    // A condition answers with nothing when it holds, and otherwise with a text that says what is
    // the case instead.
    const Condition condition = ReadCondition(line, _game, true);
    const double seconds = TakeSecondsAfter(line, "within", DefaultPatience);
    line.RequireEnd();
    // The negation turns "no complaint" into true, which is what RunUntil waits for.
    if (!_game.RunUntil([&] { return !condition(); }, seconds)) {
        // The condition is asked again for its latest complaint. Should it hold by now, there is
        // none, and the fallback text stands in.
        throw DriveError(
            fmt::format("after {} s, {}{}", seconds, condition().value_or("the time was up"), _game.WaitedOn()));
    }
}

void Driver::Expect(ScriptLine& line, Json&) {
    // `expect error` only registers the text for later, so it must come before the command that
    // causes the error. Any other expectation is judged at once, without running a frame.
    if (line.TakeIf("error"))
        _game.ExpectError(line.Take("the error's text").Text);
    else if (const std::optional<std::string> instead = ReadCondition(line, _game, false)())
        throw DriveError(*instead);
}

void Driver::Keep(ScriptLine& line, Json& answer) {
    std::string name = line.Take("the name to keep it as").Text;
    if (name.empty() || name.find_first_of("$+-") != std::string::npos)
        throw DriveError(fmt::format("'{}' cannot name a kept value", name));
    const Reading reading = ReadValue(line, _game, false);
    const std::optional<std::string> value = reading.Read();
    // A value that is absent fails here, while one that is present but empty is kept.
    if (!value)
        throw DriveError(reading.Subject + " is not there");
    answer.Set("value", *value);
    _game.Keep(std::move(name), *value);
}

void Driver::Tap(ScriptLine& line, Json&) {
    Pointer::Press(Reach(line).Point);
    _game.RunSeconds(TakeSecondsAfter(line, "hold", 0));
    Pointer::Release();
    // The game needs one more frame to notice the release before the next command looks at the
    // screen.
    _game.RunFrame();
}

void Driver::Drag(ScriptLine& line, Json&) {
    const Vector2 from = Reach(line).Point;
    const bool isRelative = line.TakeIf("by");
    // Only the starting point goes through Reach. The end of a drag may be covered or locked.
    Vector2 to = Locate(ScreenView(), line.Take("where to drag")).Point;
    // Subtracting where "0,0" lies leaves a pure offset. If that is (10, 20) and the word "30,40"
    // lies at (40, 60), a drag from (200, 300) ends at (230, 340).
    if (isRelative)
        to += from - Locate(ScreenView(), {"0,0"}).Point;
    // All durations are read before the press, in the order hold, over, rest, so a bad one fails
    // with the pointer still up.
    const double hold = TakeSecondsAfter(line, "hold", 0);
    const double seconds = TakeSecondsAfter(line, "over", DefaultDragSeconds);
    const double rest = TakeSecondsAfter(line, "rest", 0);
    Pointer::Press(from);
    _game.RunSeconds(hold);
    // Capping at an hour keeps the step count within an int, which the billion seconds that
    // TakeSeconds allows could exceed. At least one step is made, so `over 0` still moves. With
    // steps of 1/60 s, the default 0.2 s would give 12 moves.
    Pointer::MoveTo(to, std::max(1, static_cast<int>(std::lround(std::min(seconds, 3600.0) / Game::StepSeconds))));
    // The pointer stays down and still at the end of its way for this long before it is let go.
    _game.RunSeconds(rest);
    Pointer::Release();
    _game.RunFrame();
}

void Driver::Wheel(ScriptLine& line, Json&) {
    const Vector2 point = Reach(line).Point;
    Pointer::Wheel(point, static_cast<float>(line.TakeNumber("the notches")));
    _game.RunFrame();
}

void Driver::Middle(ScriptLine& line, Json&) {
    // Without a target the click goes to the centre of the screen, and no obstacle is looked for.
    const Vector2 point = line.AtEnd() ? Vector2(Screen::Size()) / 2.0f : Reach(line).Point;
    Pointer::MiddleClick(point);
    _game.RunFrame();
}

void Driver::Paint(ScriptLine& line, Json& answer) {
    // `all` asks for more cells than could be painted, so the painter stops for another reason,
    // which the answer then names.
    const int cells = line.TakeIf("all") ? std::numeric_limits<int>::max() : TakeCount(line, "cells");
    // The pace is a whole number of frames: with steps of 1/60 s, `every 0.5` would be 30. One
    // that rounds to 0 counts as no pace, and the answer then leaves out the times.
    const int paceFrames =
        line.TakeIf("every") ? static_cast<int>(std::lround(line.TakeNumber("the seconds") / Game::StepSeconds)) : 0;
    line.RequireEnd();
    // Unpaced painting is added to the total as well, though the total is only answered for paced
    // painting. Mispaint leaves it alone.
    _game.PaintingSeconds += RunPainter(_game, Painter::Aim::RightCells, cells, answer, paceFrames);
    if (paceFrames > 0)
        answer.Set("painting", std::round(_game.PaintingSeconds * 10) / 10);
}

void Driver::Mispaint(ScriptLine& line, Json& answer) {
    RunPainter(_game, Painter::Aim::WrongCells, TakeCount(line, "cells"), answer);
}

void Driver::RunMonkey(ScriptLine& line, Json& answer) {
    const int frames = TakeCount(line, "frames");
    // The random player gets the driven game itself, not just its screen, so it can restart it;
    // the tally says how often.
    Monkey monkey(_game);
    Monkey::Tally tally;
    if (line.TakeIf("until")) {
        const Condition goal = ReadCondition(line, _game, false);
        line.RequireEnd();
        tally = monkey.PlayUntil(goal, frames);
    } else {
        line.RequireEnd();
        tally = monkey.Play(frames);
    }
    answer.Set("frames", tally.Frames);
    answer.Set("controls", tally.Controls);
    answer.Set("cells", tally.Cells);
    answer.Set("pictures", tally.Pictures);
    answer.Set("restarts", tally.Restarts);
}

void Driver::Read(ScriptLine& line, Json& answer) {
    const std::string cutscene = line.Take("the cutscene").Text;
    const double seconds = TakeSecondsAfter(line, "within", DefaultReading);
    line.RequireEnd();
    // The cutscene counts as playing for as long as its node can be found on the screen.
    const auto isPlaying = [&] { return ScreenView().NodeAt(cutscene) != nullptr; };
    if (!_game.RunUntil(isPlaying, DefaultPatience))
        throw DriveError(fmt::format("after {} s, {} has not begun", DefaultPatience, cutscene));
    // Only what a reader touches: the dialog panel, which shows a line whole and then dismisses it, and a note's close
    // button. The skip button is never tapped, so the cutscene ends by itself or by being read on.
    static const Word Controls[] = {{"Note/Close"}, {"TapArea"}};
    // Counted in frames, as the wait below is: with steps of 1/60 s, 0.3 s would be 18.
    const int64_t pauseFrames = std::llround(ReadingPause / Game::StepSeconds);
    int64_t nextTap = 0;
    int taps = 0;
    // This condition does more than look: it makes the taps, and runs a frame of its own for each,
    // while RunUntil steps the game between its calls.
    const bool hasEnded = _game.RunUntil(
        [&] {
            // A game that has quit has to count as an end here, or RunUntil would throw its own
            // error. The check after the wait then gives a message that names the cutscene.
            if (!_game.IsRunning())
                return true;
            const ScreenView view;
            if (!view.NodeAt(cutscene))
                return true;
            if (_game.Frames() < nextTap)
                return false;
            // The note's button is tried first, and at most one control is tapped each time. One
            // that is missing or covered is passed over, and if neither can be touched the next
            // frame tries again.
            for (const Word& control : Controls) {
                const std::optional<ScreenView::Target> target = view.Find(control);
                if (!target || view.Obstacle(*target))
                    continue;
                Pointer::Press(target->Point);
                _game.RunFrame();
                Pointer::Release();
                // The pause begins after the frame that saw the press. The release is noticed in
                // the next frame that RunUntil runs.
                nextTap = _game.Frames() + pauseFrames;
                ++taps;
                break;
            }
            return false;
        },
        seconds);
    answer.Set("taps", taps);
    // This must precede the timeout check, since a quit also makes the wait report an end.
    if (!_game.IsRunning())
        throw DriveError(fmt::format("the game quit while {} played", cutscene));
    if (!hasEnded)
        throw DriveError(fmt::format("after {} s, {} still plays", seconds, cutscene));
}

void Driver::Frames(ScriptLine&, Json& answer) {
    answer.Set("frames", _game.Frames());
}

void Driver::Heroes(ScriptLine&, Json& answer) {
    answer.Set("heroes", HeroesView::ReadAll());
}

void Driver::Wardrobe(ScriptLine&, Json&) {
    // Opens it as the Mall's wardrobe store does, without going through the Mall and its store list.
    const Ref<IWindowsService> windows = RootContainer().TryResolve<IWindowsService>();
    if (!windows)
        throw DriveError("the game has no windows yet");
    const Task<> opening = windows->GetScreen<WardrobeWindow>()->SetActiveAsync(true);
    // Opening takes several frames, so the game is stepped until the task is done, and only then
    // is its result asked for.
    if (!_game.RunUntil([&] { return opening.IsCompleted(); }, DefaultPatience))
        throw DriveError("the wardrobe did not open");
    opening.Result();
}

void Driver::Leaderboard(ScriptLine& line, Json&) {
    // `serves` is the word that mends: it sets the fault back to none.
    static constexpr std::pair<std::string_view, LeaderboardFault> Faults[] = {{"serves", LeaderboardFault::None},
                                                                               {"refuses", LeaderboardFault::Refuses},
                                                                               {"hangs", LeaderboardFault::Hangs},
                                                                               {"garbles", LeaderboardFault::Garbles}};
    const std::string word = line.Take("what the leaderboard does").Text;
    const auto* fault = std::ranges::find(Faults, word, [](const auto& entry) { return entry.first; });
    if (fault == std::end(Faults))
        throw DriveError(fmt::format("the leaderboard serves, refuses, hangs or garbles, not '{}'", word));
    const Ref<LeaderboardOutage> outage = RootContainer().TryResolve<LeaderboardOutage>();
    if (!outage)
        throw DriveError("the game serves no leaderboard of its own");
    outage->SetFault(fault->second);
}

void Driver::Key(ScriptLine& line, Json&) {
    const std::string name = line.Take("the key").Text;
    const std::optional<KeyCode> key = ParseEnum<KeyCode>(name, true);
    if (!key)
        throw DriveError(fmt::format("there is no key '{}'", name));
    Pointer::PressKey(*key);
    _game.RunFrame();
}

void Driver::Type(ScriptLine& line, Json&) {
    // The text takes the whole rest of the line, so no option can follow it.
    Pointer::Type(Join(line.TakeRest(), " "));
    _game.RunFrame();
}

void Driver::Focus(ScriptLine& line, Json&) {
    const bool isOn = line.TakeIf("on");
    if (!isOn && !line.TakeIf("off"))
        throw DriveError("focus takes on or off");
    // As when the player puts the game away: it is paused as well.
    Game::Current().SetFocused(isOn);
    // Pausing is the opposite of focus: `focus off` takes the focus away and pauses, `focus on`
    // undoes both.
    Game::Current().SetPaused(!isOn);
    _game.RunFrame();
}

namespace {

/// The rest of the line as NAME=VALUE words.
FormFields TakeFields(ScriptLine& line) {
    FormFields fields;
    for (const std::string& field : line.TakeRest()) {
        // Splits at the first equals sign, so "a=b=c" gives the name "a" and the value "b=c", and
        // "a=" gives an empty value.
        const size_t equals = field.find('=');
        if (equals == std::string::npos)
            throw DriveError(fmt::format("'{}' is no NAME=VALUE", field));
        fields.emplace_back(field.substr(0, equals), field.substr(equals + 1));
    }
    return fields;
}

} // namespace

void Driver::Push(ScriptLine& line, Json& answer) {
    // The address is learned from the game's own log, where only lines since the latest start
    // count, so a restart does not leave an old address in use.
    const std::optional<std::string> address = _game.LastLogged("[PushInbox] Taking pushes at ");
    if (!address)
        throw DriveError("the game takes no pushes: the setting PushInbox is unset");
    const FormFields fields = TakeFields(line);
    const Task<HttpResponse> exchange = Http::Send(HttpRequest::Form(*address, fields));
    // Frames go on running while the request is out, so the game can play its part in the
    // exchange.
    if (!_game.RunUntil([&] { return exchange.IsCompleted(); }, DefaultPatience))
        throw DriveError(fmt::format("{} did not answer", *address));
    const HttpResponse response = exchange.Result();
    if (!response.IsSuccess())
        throw DriveError(fmt::format("{}: {}", *address, response.Error));
    answer.Set("id", *Json::Parse(response.Body).Find("id"));
}

void Driver::Browse(ScriptLine& line, Json& answer) {
    // Takes the page that was opened last when there were several.
    const std::optional<std::string> address = _game.LastLogged("Opening ");
    if (!address)
        throw DriveError("the game has opened no web page since it started");
    const FormFields fields = TakeFields(line);
    const Task<HttpResponse> exchange =
        Http::Send(fields.empty() ? HttpRequest{.Url = *address} : HttpRequest::Form(*address, fields));
    if (!_game.RunUntil([&] { return exchange.IsCompleted(); }, DefaultPatience))
        throw DriveError(fmt::format("{} did not answer", *address));
    const HttpResponse page = exchange.Result();
    if (!page.IsSuccess())
        throw DriveError(fmt::format("{}: {}", *address, page.Error));
    // What a reader sees of it: the words between the tags.
    std::string text;
    bool inTag = false;
    // Each tag or run of white space becomes one space, and none is put at the start. "<p>Hello
    // <b>world</b></p>" gives "Hello world " before trimming, and "a<b>b</b>" gives "a b".
    for (const char c : page.Body) {
        if (c == '<' || c == '>')
            inTag = c == '<';
        // A '>' has already switched the tag off by now, so it is tested for by itself to keep it
        // out of the text.
        if (inTag || c == '>' || std::isspace(static_cast<unsigned char>(c))) {
            if (!text.empty() && text.back() != ' ')
                text += ' ';
        } else {
            text += c;
        }
    }
    answer.Set("page", Trim(text));
}

void Driver::Dump(ScriptLine&, Json& answer) {
    answer.Set("nodes", ScreenView().Dump());
}

void Driver::Shot(ScriptLine& line, Json&) {
    Display::Current().SaveScreenshot(line.Take("the file").Text);
}

void Driver::Draw(ScriptLine&, Json&) {
    Display::Current().Capture();
}

void Driver::Include(ScriptLine& line, Json&) {
    // Relative to the script that holds the line, not to the outermost one; an absolute path
    // replaces the folder.
    const fs::path file = _scripts.back().parent_path() / line.Take("the file").Text;
    // A circle is recognised by depth alone, so a very deep chain without one is refused too.
    if (_scripts.size() > DeepestInclude)
        throw DriveError("the includes go round in a circle");
    std::istringstream script(ReadFile(file));
    // The result can be ignored, because a failure is already in the flag that Attempt and Execute
    // look at.
    PlayLines(script, file);
}

void Driver::Restart(ScriptLine& line, Json&) {
    // The words are taken in this order, as in `restart crash anew after 60`.
    const bool crash = line.TakeIf("crash");
    const bool anew = line.TakeIf("anew");
    _game.Restart(crash, TakeSecondsAfter(line, "after", 0), anew);
}

void Driver::Quit(ScriptLine&, Json&) {
    // Ends the scripts for good, unlike a game that quits by itself, after which `restart` may
    // follow. Play still runs its closing step.
    _hasQuit = true;
    _game.Quit();
}

} // namespace TansyBrook
