#pragma once

#include <optional>
#include <string>
#include <vector>

namespace TansyBrook {

/// A picture's entry in the saved game state. The painting itself is in its progress file.
struct LevelSave {
    enum FeatureType { Default = 0, Premium = 1, Locked = 2 };

    bool HaveFeature(int feature) const { return (Features & feature) == feature; }

    std::string Id;
    std::string Source;
    std::string ProductId;
    std::string OfferId;
    int AttemptsCount = 0;
    int TotalTime = 0;
    int RetryCount = 0;
    int SavedTimesCount = 0;
    int SavedPixelsCount = 0;
    int LastUpdateTime = 0;
    std::optional<std::vector<int>> Buffs;
    std::optional<std::vector<int>> BuffAmounts;
    /// A sum of FeatureTypes.
    int Features = Default;
};

} // namespace TansyBrook
