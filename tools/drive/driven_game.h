#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game.h"

namespace TansyBrook {

/// A stepped game that is watched: it is restarted when it asks to be, and any error on its console, a missing text, a
/// binding path that names nothing or an object that outlives it is a DriveError.
class DrivenGame {
public:
    /// `launch` brings each new game to life. The clock goes on from where the last run on the data folder stopped.
    DrivenGame(GameOptions options, std::function<void()> launch);
    ~DrivenGame();

    void RunFrame();
    void RunSeconds(double seconds);
    /// False when the condition has not come true within that many seconds. It is looked at after the game has quit
    /// too, which then ends the wait with a DriveError unless the condition holds.
    bool RunUntil(const std::function<bool()>& condition, double seconds);
    /// Throws if there is an error that was not expected.
    void CheckErrors();

    /// Quits, or with `crash` just stops, and starts again after `secondsAway`; `anew`, as a new install on the same
    /// device and store account would.
    void Restart(bool crash = false, double secondsAway = 0, bool anew = false);
    void Quit() { Stop(false); }
    bool IsRunning() const { return _game != nullptr; }
    /// How many frames have run, over all restarts.
    int64_t Frames() const;
    /// What a wait that ran out adds to its failure, so that one that fails by chance names its cause: the steps of
    /// the game's queues that have begun and not ended, such as a start's loading that has not got to its start
    /// button, and whether the player's input is locked. Empty when neither.
    std::string WaitedOn() const;
    /// The game seconds that `paint` has taken in all, over all restarts.
    double PaintingSeconds = 0;

    /// From now on errors that contain the text pass, and by the end there must have been one.
    void ExpectError(std::string text);
    /// From now on errors that contain the text pass, whether or not one comes.
    void TolerateError(std::string text);
    void CheckExpectedErrorsCame() const;
    /// Whether a line with this text has been written since the latest start.
    bool HasLogged(std::string_view text);
    /// The rest of the latest line since the latest start that begins with `prefix`.
    std::optional<std::string> LastLogged(std::string_view prefix);

    /// The options of the game that runs now: each restart moves `Seed` on by one, so that a new start differs.
    const GameOptions& Options() const { return _options; }
    /// The seed that the first start was given, which replays the whole run on a fresh data folder.
    uint32_t FirstSeed() const { return _firstSeed; }

    /// The values that the script has kept under a name, for later comparisons; restarts keep them.
    void Keep(std::string name, std::string value) { _kept.insert_or_assign(std::move(name), std::move(value)); }
    std::optional<std::string> Kept(const std::string& name) const;

private:
    struct ExpectedError {
        std::string Text;
        bool HasCome = false;
        bool MustCome = true;
    };

    void Start();
    void Stop(bool crash);
    void Hear(LogType type, std::string_view message);
    void KeepClock() const;
    /// Empties the data folder but for the clock and the stand-in store's receipts.
    void ForgetInstall() const;
    /// A file that a setting names, from the data folder unless absolute.
    std::string ConfiguredFile(std::string_view setting, std::string_view fallback) const;
    /// The ids that the stand-ins have given out, as far as the data folder still holds them: the save server's
    /// players and their advertising ids and logins, the leaderboard's players and rooms, the device's advertising id,
    /// the installation's id and the signed-in users and their addresses.
    std::vector<std::string> IssuedIds() const;
    /// Throws when a line since the latest start, or the log file, holds one of them whole: logs show the last four
    /// characters at most.
    void CheckIdsAreMasked();

    GameOptions _options;
    uint32_t _firstSeed;
    std::function<void()> _launch;
    std::shared_ptr<SteppedClock> _clock;
    int64_t _earlierFrames = 0;
    std::mutex _consoleMutex;
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
    std::vector<ExpectedError> _expectedErrors;
    std::unique_ptr<Game> _game;
    std::map<std::string, std::string> _kept;
};

} // namespace TansyBrook
