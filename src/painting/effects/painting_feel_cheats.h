// The testers' commands of how painting feels: the drag ring's two switches, and an endless stream of painting
// haptics.
#pragma once

#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IHapticsService;

/// Adds the commands of this file to the menu.
void AddPaintingFeelCheats(CheatList& list);

/// Turns one of the drag ring's stored switches over: "IsTemporary" or "RestartOnColorChange". Another name changes
/// nothing.
class PaintingCircleConfigurationCheat final : public ICheat {
public:
    explicit PaintingCircleConfigurationCheat(std::string paramName) : ParamName(std::move(paramName)) {}

    std::string Name() const override;
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;
    /// The switch that the name selects; false for another name.
    bool GetCurrentState() const;

    const std::string ParamName;

private:
    std::vector<std::string> _tags = {"Core"};
};

/// Plays a painting haptic every frame, right or wrong at random, until the game ends. Each new touch that brings three
/// fingers or more onto the screen pauses the stream or resumes it. Every tap starts one more stream.
class PaintingHapticsMachineGunCheat final : public ICheat {
public:
    std::string Name() const override { return "Run haptics machine gun"; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override { Run(); }

private:
    Task<> Run();

    Inject<IHapticsService> _haptics;
    std::vector<std::string> _tags = {"Haptics"};
};

} // namespace TansyBrook
