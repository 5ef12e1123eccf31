// Which adventure is current and which level is on screen, for the whole application.
#pragma once

#include <string>

#include "model/adventures/adventure_level_presence.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class AdventureData;
class AdventureLevel;
class AdventureLoader;
class AdventuresData;
class CommandExecutor;

class AdventureController final : public IAdventureLevelPresence {
public:
    /// Makes the adventure current: its record among the active ones, or a new one from its definition (an unknown id
    /// gets a definition that carries only the id). Returns it.
    Ref<AdventureData> InitAdventure(const std::string& adventureId);
    /// Counts the adventure as completed, once; nothing without a record.
    void CompleteAdventure(const Ref<AdventureData>& adventure);
    /// A completed current adventure stops being current; one still running stays, so entering again resumes it.
    void ReleaseAdventureIfNeeded();

    Ref<AdventureData> CurrentAdventure() const;
    /// The level installed last; none once it has gone with its scene.
    Ref<AdventureLevel> CurrentLevel() const { return _currentLevel; }
    bool IsAdventureLoaded() const override { return static_cast<bool>(_currentLevel); }
    Task<> LeaveAdventure() override;

    /// Called by the level's container when it is built, with the level's own commands, which leaving runs.
    void SetCurrentLevel(const Ref<AdventureLevel>& level, const Ref<CommandExecutor>& levelCommands) {
        _currentLevel = level;
        _levelCommands = levelCommands;
    }

private:
    Inject<AdventuresData> _adventuresData;
    LazyInject<AdventureLoader> _loader;
    Weak<AdventureLevel> _currentLevel;
    Weak<CommandExecutor> _levelCommands;
};

} // namespace TansyBrook
