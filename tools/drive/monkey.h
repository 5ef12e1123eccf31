#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "drive/conditions.h"
#include "drive/screen_view.h"
#include "runtime/values/random.h"

namespace TansyBrook {

class DrivenGame;

/// A player who does anything at any moment, and the same again for the same seed. It prefers the controls that it has
/// tried least, and now and then heads for a picture and paints, so that it gets everywhere.
class Monkey {
public:
    struct Tally {
        int64_t Frames = 0;
        /// How many different ones were tapped.
        int Controls = 0;
        int Cells = 0;
        int Pictures = 0;
        int Restarts = 0;
    };

    explicit Monkey(DrivenGame& game);

    /// Plays at least that many frames. Throws DriveError, naming its seed and last moves, for whatever DrivenGame does
    /// not let pass, and when the game takes no input for long.
    Tally Play(int frames);
    /// Plays until the goal holds, looked at between moves; throws DriveError as Play does, and when it still does not
    /// hold after that many frames.
    Tally PlayUntil(const Condition& goal, int frames);

private:
    Tally PlayWhile(const std::function<bool()>& goOn);
    void Move();
    void CheckNotStuck();
    void Note(const std::string& move);

    void TapRareControl();
    void TapOnwards();
    void TapAnywhere();
    void TapTwoAtOnce();
    void Drag();
    void Wheel();
    void PressBack();
    void TypeText();
    void LeaveAndReturn();
    void Restart();
    void Paint();
    void Wait();
    void Look();

    /// The first of the controls that a tap would reach.
    static std::optional<ScreenView::Target> FirstReachable(const ScreenView& view,
                                                            const std::vector<ScreenView::Target>& controls);
    void Tap(const ScreenView::Target& control);
    Vector2 AnyPoint();
    bool OneIn(int count) { return _chance.Range(0, count) == 0; }

    DrivenGame& _game;
    Random _chance;
    Tally _tally;
    int64_t _lastFrame = 0;
    int64_t _nextCheckFrame = 0;
    int64_t _nextGoalFrame = 0;
    /// The frame of the first of the checks in a row that found the player held up.
    std::optional<int64_t> _heldUpSince;
    std::map<std::string, int> _tapsByPath;
    std::deque<std::string> _lastMoves;
};

} // namespace TansyBrook
