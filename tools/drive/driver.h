#pragma once

#include <filesystem>
#include <functional>
#include <istream>

#include "app/command_line.h"
#include "drive/driven_game.h"
#include "drive/screen_view.h"

namespace TansyBrook {

/// Plays a script against the real game, a command a line (docs/driving.md).
class Driver {
public:
    using Answerer = std::function<void(const Json& answer)>;

    Driver(const GameOptions& options, std::function<void()> launch, Answerer answer)
        : _game(options, std::move(launch)), _answer(std::move(answer)) {}

    /// Applies the options that a script names for itself on its lines "# options: ...".
    static void ApplyScriptOptions(const std::filesystem::path& script, CommandLine& commandLine);

    /// Answers every command, stops at the first failure, and quits the game at the end. True when nothing failed.
    bool Play(std::istream& script, const std::filesystem::path& name);

private:
    using Command = void (Driver::*)(ScriptLine& line, Json& answer);

    bool PlayLines(std::istream& script, const std::filesystem::path& name);
    /// Runs one step and answers for it, unless it succeeded and `quietly` is set.
    bool Attempt(Json answer, const std::function<void(Json&)>& step, bool quietly = false);
    void Execute(ScriptLine& line, Json& answer);
    /// The target, refused when it is covered, locked or switched off, unless the line says `anyway` before it.
    static ScreenView::Target Reach(ScriptLine& line);

    void Wait(ScriptLine& line, Json& answer);
    void Until(ScriptLine& line, Json& answer);
    void Expect(ScriptLine& line, Json& answer);
    void Keep(ScriptLine& line, Json& answer);
    void Tap(ScriptLine& line, Json& answer);
    void Drag(ScriptLine& line, Json& answer);
    void Wheel(ScriptLine& line, Json& answer);
    void Middle(ScriptLine& line, Json& answer);
    void Paint(ScriptLine& line, Json& answer);
    void Mispaint(ScriptLine& line, Json& answer);
    void RunMonkey(ScriptLine& line, Json& answer);
    /// Plays a cutscene to its end as a reader does, never skipping.
    void Read(ScriptLine& line, Json& answer);
    void Frames(ScriptLine& line, Json& answer);
    void Heroes(ScriptLine& line, Json& answer);
    void Wardrobe(ScriptLine& line, Json& answer);
    void Key(ScriptLine& line, Json& answer);
    void Type(ScriptLine& line, Json& answer);
    void Focus(ScriptLine& line, Json& answer);
    void Browse(ScriptLine& line, Json& answer);
    void Push(ScriptLine& line, Json& answer);
    /// Breaks the game's own leaderboard, or mends it, until the game stops.
    void Leaderboard(ScriptLine& line, Json& answer);
    void Dump(ScriptLine& line, Json& answer);
    void Shot(ScriptLine& line, Json& answer);
    void Draw(ScriptLine& line, Json& answer);
    void Include(ScriptLine& line, Json& answer);
    void Restart(ScriptLine& line, Json& answer);
    void Quit(ScriptLine& line, Json& answer);
    /// For tests only, until the tutorials drive the mascot (mascot_command.cpp).
    void Mascot(ScriptLine& line, Json& answer);

    DrivenGame _game;
    Answerer _answer;
    /// The scripts being played, the outermost first.
    std::vector<std::filesystem::path> _scripts;
    bool _hasFailed = false;
    bool _hasQuit = false;
};

} // namespace TansyBrook
