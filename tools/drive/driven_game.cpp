/*
 * Runs the game under a script's control: starts it, steps it frame by frame, stops and restarts
 * it, and turns logged errors, surviving objects and ids shown in clear into a DriveError. A
 * console listener fills the lists of lines and errors, which are guarded by a mutex and examined
 * after each frame and at each stop. The clock and the data folder outlast a single game, so that
 * a restart continues from what the last one left. While no game runs, _game is null.
 */
#include "drive/driven_game.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/queues/initialization_queue.h"
#include "drive/screen_view.h"
#include "drive/script_line.h"
#include "runtime/data/database.h"
#include "runtime/data/files.h"
#include "runtime/data/json.h"
#include "runtime/tasks/time.h"
#include "runtime/text/masked.h"
#include "runtime/text/text.h"
#include "runtime/types/container.h"
#include "runtime/values/numbers.h"
#include "services/localization/localization_service.h"
#include "standins/store/store_settings.h"

namespace TansyBrook {
namespace {

constexpr const char* ClockFile = "drive-clock.txt";
constexpr std::string_view SaveServerFile = "save_server.db";
constexpr size_t MinIdLength = 8;

} // namespace

DrivenGame::DrivenGame(GameOptions options, std::function<void()> launch)
    : _options(std::move(options)), _firstSeed(_options.Seed), _launch(std::move(launch)) {
    const std::string stopped = TryReadFile(_options.DataFolder / ClockFile).value_or("");
    // A missing or unreadable time falls back to the default start. The clock has to be in the
    // options before Start, which builds the game from them.
    _clock = std::make_shared<SteppedClock>(TryParse<double>(stopped).value_or(SteppedClock::DefaultStart));
    _options.DeviceClock = _clock;
    _options.StrictBindings = true;
    Start();
}

// The game goes before the clock is written. Unlike Stop, this does not look at what was logged,
// so a script that wants those checks has to stop the game first.
DrivenGame::~DrivenGame() {
    _game.reset();
    Console::Guard([this] { KeepClock(); });
}

void DrivenGame::KeepClock() const {
    // Rounded up so that the next run never begins before this one ended: 1000.2 is written as
    // 1001.
    WriteFileAtomically(_options.DataFolder / ClockFile, fmt::to_string(std::ceil(_clock->UnixSeconds())));
}

// A setting that is absent or is not text gives the fallback.
std::string DrivenGame::ConfiguredFile(std::string_view setting, std::string_view fallback) const {
    const Json* configured = _options.Config.Find(setting);
    return configured && configured->IsText() ? configured->AsText() : std::string(fallback);
}

std::vector<std::string> DrivenGame::IssuedIds() const {
    std::vector<std::string> ids;
    const auto query = [&](const std::filesystem::path& file, std::initializer_list<std::string_view> statements) {
        if (!std::filesystem::exists(file))
            return;
        try {
            Database database(file);
            for (const std::string_view statement : statements) {
                // A column may hold text or a whole number; both end up as text, the form in which
                // they are looked for in the log.
                for (const SqlRow& row : database.Query(statement))
                    ids.push_back(row.at(0).IsText() ? row.at(0).AsText() : std::to_string(row.at(0).AsInt64()));
            }
        } catch (const DatabaseError&) {
            // A file that a script damaged on purpose holds nothing to look for.
        }
    };
    const std::filesystem::path& folder = _options.DataFolder;
    // The players, and the advertising ids and logins that lead to them.
    query(folder / ConfiguredFile("SaveServerDatabase", SaveServerFile),
          {"SELECT id FROM players", "SELECT value FROM links"});
    // The testers' fake players go by their ids, which are public as their names.
    query(folder / ConfiguredFile("LeaderboardDatabase", "leaderboard.db"),
          {"SELECT DISTINCT player FROM entries WHERE player <> nickname", "SELECT id FROM rooms"});
    // The installation's id, and the users that the sign-in services gave.
    query(folder / "settings.db", {"SELECT value FROM settings WHERE typeof(value) = 'text' AND (key = "
                                   "'installations.id' OR key LIKE '%.SocialUserId' OR key LIKE '%.SocialEmail')"});
    // A missing file adds an empty string, which the length filter below removes.
    ids.push_back(Trim(TryReadFile(folder / "advertising_id.txt").value_or("")));
    // Short ones are a test's own, such as "p1", and would be found in any text.
    std::erase_if(ids, [](const std::string& id) { return id.size() < MinIdLength; });
    return ids;
}

void DrivenGame::CheckIdsAreMasked() {
    const std::vector<std::string> ids = IssuedIds();
    if (ids.empty())
        return;
    const std::string log = TryReadFile(_options.DataFolder / "log.txt").value_or("");
    const std::lock_guard lock(_consoleMutex);
    for (const std::string& id : ids) {
        const auto shows = [&](const std::string& line) { return Contains(line, id); };
        const auto line = std::ranges::find_if(_lines, shows);
        if (line == _lines.end() && !Contains(log, id))
            continue;
        // The message masks the id as well, so that reporting the failure does not show it once
        // more.
        const std::string where = line == _lines.end() ? "the log file" : Replace(*line, id, MaskedId(id));
        throw DriveError(fmt::format("the console or the log shows the id {} in clear: {}", MaskedId(id), where));
    }
}

void DrivenGame::ForgetInstall() const {
    const std::string receipts = StoreSettings().ReceiptsFile;
    // The save server is no part of the device: a new install finds the players it keeps, journal files and all.
    const std::string saves = ConfiguredFile("SaveServerDatabase", SaveServerFile);
    // Only the names directly in the data folder are compared; a subfolder goes with all it holds.
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(_options.DataFolder)) {
        const std::string name = entry.path().filename().string();
        if (name != ClockFile && name != receipts && !name.starts_with(saves))
            std::filesystem::remove_all(entry.path());
    }
}

void DrivenGame::Start() {
    _lines.clear();
    _game = std::make_unique<Game>(_options);
    // Listening begins before the launch, so that errors logged while launching count.
    Console::AddListener([this](LogType type, std::string_view message) { Hear(type, message); });
    _launch();
    // The service can be resolved only after the launch. A missing text is logged as an error, and
    // so fails the run at the next check.
    if (const auto texts = RootContainer().TryResolve<ILocalizationService>()) {
        texts->OnTextMissing.Subscribe(
            texts, [](std::string_view key) { Console::Error(fmt::format("There is no text {}", key)); });
    }
    _game->RunFrame(); // Before its first frame a screen is not bound yet, and shows all that its template holds.
}

void DrivenGame::Stop(bool crash) {
    if (!_game)
        return;
    // Added up before the game is torn down, so that Frames goes on counting across restarts:
    // after games of 300 and 200 frames it gives 500 plus those of the current one.
    _earlierFrames += Time::Frame();
    if (!crash)
        _game->Quit();
    const std::vector<std::string> survivors = _game->TearDown();
    // The game is let go before anything is thrown, so that a failed check still leaves the driver
    // stopped and a second Stop does nothing.
    _game.reset();
    if (!survivors.empty())
        throw DriveError("these objects outlived the game: " + Join(survivors, ", "));
    CheckErrors();
    CheckIdsAreMasked();
}

void DrivenGame::Restart(bool crash, double secondsAway, bool anew) {
    Stop(crash);
    // Files are removed only while no game runs, after the old one has been checked against its
    // log and before the new one reads the folder.
    if (anew)
        ForgetInstall();
    _clock->Advance(secondsAway);
    // Each start gets the next seed: from 7, the second game runs with 8 and the third with 9, the
    // same on every run of the script.
    ++_options.Seed;
    Start();
}

int64_t DrivenGame::Frames() const {
    return _earlierFrames + (_game ? Time::Frame() : 0);
}

// Each part begins with "; ", so that the result can be put straight after a message; it is empty
// when nothing is waited on.
std::string DrivenGame::WaitedOn() const {
    if (!_game)
        return "";
    std::string waited;
    if (const std::vector<std::string> steps = InitializationQueue::StepsUnderWay(); !steps.empty())
        waited += "; still under way: " + Join(steps, ", ");
    if (ScreenView::IsLocked({}))
        waited += "; the player's input is locked";
    return waited;
}

void DrivenGame::RunFrame() {
    if (!_game)
        throw DriveError("the game has quit");
    _game->RunFrame();
    // Comes before the game's wish to quit or restart is obeyed, so that an error of this frame is
    // reported first.
    CheckErrors();
    if (_game->IsQuitRequested())
        Quit();
    else if (_game->IsRestartRequested())
        Restart(true); // A game that reloads itself has saved what it wants to keep.
}

void DrivenGame::RunSeconds(double seconds) {
    // Rounded to the nearest whole frame, so less than half a step runs none. The loop ends
    // quietly if the game quits on the way, and goes on with the new game after a restart.
    for (int64_t frames = std::llround(seconds / Game::StepSeconds); frames > 0 && _game; --frames)
        RunFrame();
}

bool DrivenGame::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame, so one that already holds costs no time, and
    // zero seconds means a single test. If the game quits while it is still false, the next
    // RunFrame throws.
    for (double waited = 0; !condition(); waited += Game::StepSeconds) {
        if (waited >= seconds)
            return false;
        RunFrame();
    }
    return true;
}

void DrivenGame::Hear(LogType type, std::string_view message) {
    const std::lock_guard lock(_consoleMutex);
    _lines.emplace_back(message);
    if (type != LogType::Error && type != LogType::Exception)
        return;
    bool isExpected = false;
    // The loop does not stop at the first match: one message fulfils every expectation whose text
    // it contains. Errors are only stored here, and CheckErrors throws them later from the
    // driver's own calls.
    for (ExpectedError& expected : _expectedErrors) {
        if (Contains(message, expected.Text))
            isExpected = expected.HasCome = true;
    }
    if (!isExpected)
        _errors.emplace_back(message);
}

void DrivenGame::CheckErrors() {
    const std::lock_guard lock(_consoleMutex);
    // The list is emptied as it is reported, so that a later check, such as the one in Stop, does
    // not raise the same errors again.
    if (!_errors.empty())
        throw DriveError("the game logged an error: " + Join(std::exchange(_errors, {}), "; "));
}

void DrivenGame::ExpectError(std::string text) {
    const std::lock_guard lock(_consoleMutex);
    // The error may have come before the script expects it: it is then taken off the pending list
    // and counts as come. Start does not clear expectations, so they hold for later games too.
    const bool hasCome = std::erase_if(_errors, [&](const std::string& error) { return Contains(error, text); }) > 0;
    _expectedErrors.push_back({std::move(text), hasCome});
}

void DrivenGame::TolerateError(std::string text) {
    const std::lock_guard lock(_consoleMutex);
    std::erase_if(_errors, [&](const std::string& error) { return Contains(error, text); });
    // The last false is MustCome: such an error is let pass whenever it appears, but its absence
    // is no failure.
    _expectedErrors.push_back({std::move(text), false, false});
}

void DrivenGame::CheckExpectedErrorsCame() const {
    for (const ExpectedError& expected : _expectedErrors) {
        if (expected.MustCome && !expected.HasCome)
            throw DriveError(fmt::format("the expected error \"{}\" never came", expected.Text));
    }
}

std::optional<std::string> DrivenGame::LastLogged(std::string_view prefix) {
    const std::lock_guard lock(_consoleMutex);
    // Searched from the newest line back, and only what follows the prefix is returned: "score: "
    // finds "12" in "score: 12".
    const auto found = std::ranges::find_if(_lines.rbegin(), _lines.rend(),
                                            [&](const std::string& line) { return line.starts_with(prefix); });
    return found == _lines.rend() ? std::nullopt : std::optional(found->substr(prefix.size()));
}

std::optional<std::string> DrivenGame::Kept(const std::string& name) const {
    const auto found = _kept.find(name);
    return found == _kept.end() ? std::nullopt : std::optional(found->second);
}

bool DrivenGame::HasLogged(std::string_view text) {
    const std::lock_guard lock(_consoleMutex);
    // Lines of every type count, errors included, because Hear stores a line before it looks at
    // its type.
    return std::ranges::any_of(_lines, [&](const std::string& line) { return Contains(line, text); });
}

} // namespace TansyBrook
