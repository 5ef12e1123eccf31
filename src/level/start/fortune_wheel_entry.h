#pragma once

#include <string>
#include <vector>

#include "runtime/tasks/task.h"

namespace TansyBrook {

class LevelData;

/// The fortune wheel as the start window offers it, for a painting buff; the roulettes bind it.
class IFortuneWheelEntry : public virtual Object {
public:
    /// The first of the ids whose roulette exists and whose restrictions pass; empty when none does.
    virtual std::string FindRoulette(const std::vector<std::string>& rouletteIds) = 0;
    /// Whether a spin can be paid for now, which a roulette without an ad always can. False for an unknown id. It
    /// counts no offer of the ad.
    virtual bool IsAdAvailable(const std::string& rouletteId) = 0;
    /// Opens the roulette's wheel for the picture, and ends when the wheel is no longer active.
    virtual Task<> Show(std::string rouletteId, Ref<LevelData> level) = 0;
};

} // namespace TansyBrook
