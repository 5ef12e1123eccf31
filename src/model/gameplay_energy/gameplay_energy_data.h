#pragma once

#include <cstdint>
#include <string>

#include "runtime/objects/object.h"

namespace TansyBrook {

struct GameplayEnergySave {
    static constexpr int NoLevel = -1;

    /// Choices made so far, the forced ones too.
    int RolledTimes = 0;
    /// The catalogue index of the picture on offer.
    int CurrentLevelIdx = NoLevel;
    /// The roulette has landed on that picture before the player's eyes.
    bool RouletteShown = false;
    /// When a premium picture was last chosen, in Unix seconds.
    int64_t LastVipTime = 0;
    /// Choices since the player last started one.
    int ConsecutivePicturesViews = 0;
    int RollClickedTotal = 0;
    std::string LastViewedLevel;
    /// How often the page has shown another picture than the one before.
    int TotalLevelViews = 0;
};

/// What the picture roulette offers, and its counters.
class GameplayEnergyData final : public virtual Object, public GameplayEnergySave {
public:
    GameplayEnergySave Save() const { return *this; }
    void Restore(const GameplayEnergySave& save) { GameplayEnergySave::operator=(save); }
};

} // namespace TansyBrook
