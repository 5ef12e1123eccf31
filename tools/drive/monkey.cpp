#include "drive/monkey.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "drive/driven_game.h"
#include "drive/painter.h"
#include "drive/pointer.h"
#include "engine/host/display.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "runtime/text/text.h"

namespace TansyBrook {
namespace {

constexpr int StuckSeconds = 45;
constexpr int FramesBetweenChecks = 30;
constexpr size_t MovesRemembered = 12;
constexpr int SecondFinger = 1;
/// The controls that lead from the launch screen to a picture, and on from its end; and those that lead into the
/// story and through its cutscenes: the dashboard, a quest's start, the dialog panel and the skip button.
constexpr std::string_view OnwardNames[] = {"Accept", "Start",        "Continue",    "PlayButton", "Tile",
                                            "Resume", "QuestsButton", "StartButton", "TapArea",    "Skip"};

std::string Describe(Vector2 point) {
    return fmt::format("{:.0f},{:.0f}", point.x, static_cast<float>(Screen::Height()) - point.y);
}

void SetAway(bool isAway, bool minimised) {
    Game::Current().SetFocused(!isAway);
    Game::Current().SetPaused(isAway && minimised);
}

} // namespace

Monkey::Monkey(DrivenGame& game) : _game(game), _chance(game.Options().Seed + (game.Frames() << 32)) {}

Monkey::Tally Monkey::Play(int frames) {
    _lastFrame = _game.Frames() + frames;
    return PlayWhile([&] { return _game.Frames() < _lastFrame; });
}

Monkey::Tally Monkey::PlayUntil(const Condition& goal, int frames) {
    _lastFrame = _game.Frames() + frames;
    std::optional<std::string> instead = goal();
    return PlayWhile([&] {
        // Looked at as often as the checks that it is not stuck, since some conditions read the saved state.
        if (instead && _game.Frames() >= _nextGoalFrame) {
            _nextGoalFrame = _game.Frames() + FramesBetweenChecks;
            instead = goal();
        }
        if (instead && _game.Frames() >= _lastFrame)
            throw DriveError(fmt::format("after {} frames, {}", frames, *instead));
        return instead.has_value();
    });
}

Monkey::Tally Monkey::PlayWhile(const std::function<bool()>& goOn) {
    const int64_t firstFrame = _game.Frames();
    // The store's sheet is answered at random too, and a purchase the player cancels or declines is logged as failed.
    _game.TolerateError("Purchase Failed");
    // Restoring the purchases brings back a non-consumable already applied, which the game logs as an error and leaves.
    _game.TolerateError("Can't apply non consumable product twice");
    // So is the account sheet, and an account sign-in the player cancels is logged as failed.
    _game.TolerateError("Authentication fail");
    try {
        while (goOn()) {
            Move();
            _game.RunFrame();
            if (!_game.IsRunning()) // It has found the way out.
                Restart();
            CheckNotStuck();
        }
    } catch (const std::exception& error) {
        // The seed of the run, which replays it, not the one that the restarts have moved on to.
        throw DriveError(fmt::format("{} (seed {}, at frame {}, after: {})", error.what(), _game.FirstSeed(),
                                     _game.Frames(), fmt::join(_lastMoves, "; ")));
    }
    _tally.Frames = _game.Frames() - firstFrame;
    _tally.Controls = static_cast<int>(_tapsByPath.size());
    return _tally;
}

void Monkey::Move() {
    struct Choice {
        void (Monkey::*Make)();
        int Weight;
    };
    const Choice choices[] = {
        {&Monkey::TapRareControl, 100},
        {&Monkey::TapOnwards, 50},
        {&Monkey::TapAnywhere, 40},
        {&Monkey::TapTwoAtOnce, 10},
        {&Monkey::Drag, 30},
        {&Monkey::Wheel, 15},
        {&Monkey::PressBack, 15},
        {&Monkey::TypeText, 10},
        {&Monkey::LeaveAndReturn, 6},
        {&Monkey::Wait, 60},
        {&Monkey::Look, 1},
        {&Monkey::Paint, Painter::CanStart() ? 25 : 0},
        {&Monkey::Restart, _heldUpSince ? 0 : 1}, // It would hide a lock that is stuck.
    };
    int total = 0;
    for (const Choice& choice : choices)
        total += choice.Weight;
    int draw = _chance.Range(0, total);
    (this->*std::ranges::find_if(choices, [&](const Choice& choice) { return (draw -= choice.Weight) < 0; })->Make)();
}

void Monkey::CheckNotStuck() {
    if (_game.Frames() < _nextCheckFrame)
        return;
    _nextCheckFrame = _game.Frames() + FramesBetweenChecks;
    const ScreenView view;
    std::vector<ScreenView::Target> controls = view.Controls();
    std::ranges::reverse(controls);
    const char* hindrance = Input::IsDiverted()               ? nullptr
                            : ScreenView::IsLocked({})        ? "input has been locked"
                            : Painter::IsPictureLocked()      ? "the picture has been locked"
                            : !FirstReachable(view, controls) ? "there has been nothing to tap"
                                                              : nullptr;
    if (!hindrance)
        _heldUpSince.reset();
    else if (!_heldUpSince)
        _heldUpSince = _game.Frames();
    else if (static_cast<double>(_game.Frames() - *_heldUpSince) * Game::StepSeconds > StuckSeconds)
        throw DriveError(fmt::format("{} for {} s", hindrance, StuckSeconds));
}

void Monkey::Note(const std::string& move) {
    if (_game.Options().PrintConsole)
        fmt::print(stderr, "monkey, frame {}: {}\n", _game.Frames(), move);
    _lastMoves.push_back(move);
    if (_lastMoves.size() > MovesRemembered)
        _lastMoves.pop_front();
}

std::optional<ScreenView::Target> Monkey::FirstReachable(const ScreenView& view,
                                                         const std::vector<ScreenView::Target>& controls) {
    const auto found = std::ranges::find_if(controls, [&](const auto& control) { return !view.Obstacle(control); });
    return found == controls.end() ? std::nullopt : std::optional(*found);
}

Vector2 Monkey::AnyPoint() {
    return Vector2{_chance.Value(), _chance.Value()} * Vector2(Screen::Size() - 1);
}

void Monkey::Tap(const ScreenView::Target& control) {
    const std::string path = control.Node->Path();
    ++_tapsByPath[path];
    const int taps = OneIn(6) ? 2 : 1;
    Note(fmt::format("tap {}{}", path, taps > 1 ? " twice" : ""));
    for (int tap = 0; tap < taps; ++tap) {
        Pointer::Press(control.Point);
        Pointer::Rest(OneIn(15) ? _chance.Range(1, 50) : 0);
        Pointer::Release();
    }
}

void Monkey::TapRareControl() {
    const ScreenView view;
    std::multimap<float, ScreenView::Target> byRarity;
    for (const ScreenView::Target& control : view.Controls()) {
        const auto tapped = _tapsByPath.find(control.Node->Path());
        byRarity.emplace(_chance.Value() * (tapped == _tapsByPath.end() ? 1 : 1 + tapped->second), control);
    }
    std::vector<ScreenView::Target> controls;
    for (const auto& [rarity, control] : byRarity)
        controls.push_back(control);
    if (const std::optional<ScreenView::Target> control = FirstReachable(view, controls))
        Tap(*control);
}

void Monkey::TapOnwards() {
    const ScreenView view;
    std::vector<ScreenView::Target> controls = view.Controls();
    std::erase_if(controls, [](const ScreenView::Target& control) {
        const std::string path = control.Node->Path() + "/";
        return std::ranges::none_of(OnwardNames,
                                    [&](std::string_view name) { return Contains(path, fmt::format("/{}/", name)); });
    });
    _chance.Shuffle(controls);
    if (const std::optional<ScreenView::Target> control = FirstReachable(view, controls))
        Tap(*control);
}

void Monkey::TapAnywhere() {
    const Vector2 point = AnyPoint();
    Note("tap " + Describe(point));
    Pointer::Tap(point);
}

/// Two fingers that come down and lift together, each on a control.
void Monkey::TapTwoAtOnce() {
    const ScreenView view;
    std::vector<ScreenView::Target> controls = view.Controls();
    _chance.Shuffle(controls);
    const std::optional<ScreenView::Target> first = FirstReachable(view, controls);
    _chance.Shuffle(controls);
    const std::optional<ScreenView::Target> second = FirstReachable(view, controls);
    if (!first || !second)
        return;
    Note(fmt::format("tap {} and {}", first->Node->Path(), second->Node->Path()));
    Input::PostTouch(SecondFinger, TouchPhase::Began, second->Point);
    Pointer::Press(first->Point);
    Input::PostTouch(SecondFinger, TouchPhase::Ended, second->Point);
    Pointer::Release();
}

/// Sometimes with a long press first, and sometimes with the back key or the loss of focus half way.
void Monkey::Drag() {
    const Vector2 from = AnyPoint();
    const Vector2 to = AnyPoint();
    Note(fmt::format("drag {} {}", Describe(from), Describe(to)));
    Pointer::Press(from);
    Pointer::Rest(OneIn(4) ? 30 : 0);
    Pointer::MoveTo(to, _chance.Range(1, 15));
    if (OneIn(10))
        OneIn(2) ? PressBack() : LeaveAndReturn();
    Pointer::Release();
}

void Monkey::Wheel() {
    const Vector2 point = AnyPoint();
    const int notches = _chance.Range(-8, 9);
    Note(fmt::format("wheel {} {}", Describe(point), notches));
    Pointer::Wheel(point, static_cast<float>(notches));
}

void Monkey::PressBack() {
    Note("key Escape");
    Pointer::PressKey(KeyCode::Escape);
}

/// A few letters, or many, into whatever has the keyboard: the story's name window waits for a name.
void Monkey::TypeText() {
    constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ ";
    std::string text = OneIn(6) ? "Мурка" : "";
    for (int count = OneIn(8) ? _chance.Range(20, 60) : _chance.Range(1, 10); count > 0; --count)
        text += Letters[_chance.Range(0, static_cast<int>(Letters.size()))];
    Note("type " + text);
    Pointer::Type(text);
}

void Monkey::LeaveAndReturn() {
    const bool minimised = OneIn(2);
    Note(minimised ? "minimise" : "lose focus");
    SetAway(true, minimised);
    Pointer::Rest(_chance.Range(1, 30));
    SetAway(false, minimised);
}

void Monkey::Restart() {
    constexpr double Absences[] = {0, 60, 3600, 86400, 30 * 86400};
    const bool crash = OneIn(2);
    const double secondsAway = _chance.Pick(Absences);
    Note(fmt::format("restart{} after {}", crash ? " crash" : "", secondsAway));
    _game.Restart(crash, secondsAway);
    ++_tally.Restarts;
    _heldUpSince.reset();
}

void Monkey::Paint() {
    const bool isWrong = OneIn(5);
    const int wanted = _chance.Range(1, isWrong ? 15 : OneIn(2) ? 2000 : 40);
    const int cells = static_cast<int>(std::min<int64_t>(wanted, (_lastFrame - _game.Frames()) / 2 + 1));
    Note(fmt::format("{} {}", isWrong ? "mispaint" : "paint", cells));
    try {
        const Painter::Result result =
            New<Painter>(isWrong ? Painter::Aim::WrongCells : Painter::Aim::RightCells, 0)->Paint(cells);
        if (result.Cells > 0)
            _heldUpSince.reset();
        _tally.Cells += isWrong ? 0 : result.Cells;
        _tally.Pictures += result.Cells > 0 && result.Reason == Painter::Stop::Finished;
    } catch (const DriveError&) {
        if (!isWrong) // With one colour left there is no wrong cell.
            throw;
    }
}

void Monkey::Wait() {
    Pointer::Rest(_chance.Range(1, OneIn(8) ? 120 : 25));
}

/// Nothing is drawn without a window unless it is asked for.
void Monkey::Look() {
    Note("look");
    Display::Current().Capture();
}

} // namespace TansyBrook
