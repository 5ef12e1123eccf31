// The testers' view of the heat meter and its balance of difficulty while a picture is painted: live values, the
// balance's two safeguards, and the choice of the difficulty config.
#pragma once

#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class CoreMechanicsData;
class HeatProgressMechanicData;
struct CoreMechanicConfigDef;
struct HeatProgressCheatData;

/// Adds the commands of this file to the menu.
void AddHeatProgressCheats(CheatList& list);

/// A line of the heat meter's category: it reads the shared values at every look, and runs nothing unless it says
/// otherwise.
class HeatProgressCheat : public ICheat {
public:
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override {}

protected:
    const HeatProgressCheatData& Data() const { return *_data; }
    HeatProgressCheatData& Data() { return *_data; }

private:
    Inject<HeatProgressCheatData> _data;
    std::vector<std::string> _tags = {"HeatProgress"};
};

class HeatProgressAntiAbuseSystemCheat final : public HeatProgressCheat {
public:
    std::string Name() const override;
    void Execute() override;
};

class HeatProgressSingleConfigChangeSystemCheat final : public HeatProgressCheat {
public:
    std::string Name() const override;
    void Execute() override;
};

class HeatProgressLockedBrushCheat final : public HeatProgressCheat {
public:
    std::string Name() const override;
};

/// While the menu it was made for is open, it has the menu read its lines anew every second.
class LastUserInputTimeDataCheat final : public HeatProgressCheat {
public:
    std::string Name() const override;

private:
    void Setup() override;
};

/// The same as LastUserInputTimeDataCheat, without waiting a frame first.
class LevelPaintTimeDataCheat final : public HeatProgressCheat {
public:
    std::string Name() const override;

private:
    void Setup() override;
};

class HeatProgressHeatMeterLevelDataCheat final : public HeatProgressCheat {
public:
    std::string Name() const override;
};

class HeatProgressPercentDataCheat final : public HeatProgressCheat {
public:
    std::string Name() const override;
};

class HeatProgressLevelTransitionDataCheat final : public HeatProgressCheat {
public:
    std::string Name() const override;
};

class HeatProgressCurrentConfigDataCheat final : public HeatProgressCheat {
public:
    std::string Name() const override;
};

class HeatProgressPreviousDifficultyDataCheat final : public HeatProgressCheat {
public:
    std::string Name() const override;
};

class HeatProgressNextDifficultyDataCheat final : public HeatProgressCheat {
public:
    std::string Name() const override;
};

/// The config of the player's difficulty index. Locked while the player has no heat meter.
class HeatProgressDifficultyIndexCheat final : public HeatProgressCheat {
public:
    std::string Name() const override;
    bool IsLocked() const override;

private:
    void Setup() override;

    Inject<CoreMechanicsData> _mechanics;
    Ref<HeatProgressMechanicData> _heat;
};

/// Makes one config the player's difficulty, from the next picture whose difficulty is neither fixed nor set by its
/// size. Locked while the player has no heat meter or its definition no config at that index, and a tap then changes
/// nothing.
class HeatProgressDifficultySetCheat final : public HeatProgressCheat {
public:
    explicit HeatProgressDifficultySetCheat(int difficultyIndex) : _difficultyIndex(difficultyIndex) {}

    std::string Name() const override { return "Set config: " + _configId; }
    bool IsLocked() const override { return !_heat || _configId.empty(); }
    void Execute() override;

private:
    void Setup() override;

    Inject<CoreMechanicsData> _mechanics;
    Ref<HeatProgressMechanicData> _heat;
    int _difficultyIndex;
    std::string _configId;
};

} // namespace TansyBrook
