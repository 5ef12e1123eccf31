// The testers' switch of an adventure's fog: it hides the fog's tiles and shows them again.
#pragma once

#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"

namespace Engine {
class Renderer;
}

namespace TansyBrook {

/// Adds the command of this file to the menu.
void AddFogCheats(CheatList& list);

/// Hides the fog of the loaded adventure level, and on the next tap shows it again. The switch and the fog it found
/// last for the run; when that fog is gone with its level, the fog of the level loaded now is found anew.
class DisableAdventureFogRenderingCheat final : public ICheat {
public:
    std::string Name() const override { return "Disable Adventure Fog Rendering"; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

private:
    static bool& Enabled();
    static std::vector<Weak<Engine::Renderer>>& Renderers();

    std::vector<std::string> _tags = {"DEV"};
};

} // namespace TansyBrook
