#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "defs/painting/core_mechanic_def.h"
#include "runtime/values/math.h"

namespace TansyBrook {

struct TargetRocketCoreMechanicDef : CoreMechanicDef {
    Ref<ICoreMechanic> ResolveController(Container& container) const override;

    /// When the painting screen offers to explain the rockets.
    RestrictionList RocketsHintRestriction;
};

/// The cells that a rocket paints around its target, drawn as text: "010 111 010" is a plus.
class TargetRocketMask {
public:
    /// Parses the text, once. Throws when it has no row, or a row is longer than the first.
    void Init();

    Vector2Int Size() const { return _size; }
    int TotalSize() const { return _size.x * _size.y; }
    // The cell that lies on the target.
    int OffsetX() const { return _size.x / 2; }
    int OffsetY() const { return _size.y / 2; }
    /// Row 0 is the first of the text.
    bool At(int x, int y) const;

    /// One character.
    std::string TrueSymbol = "1";
    /// Rows are separated by blanks or line feeds.
    std::string PaintMaskStr;

private:
    Vector2Int _size{0, 0};
    std::vector<bool> _cells;
};

/// One stage: what a stroke of at least `Price` cells launches.
struct TargetRocketConfigDataDef : CoreMechanicConfigDef {
    /// The key of the rocket's template.
    std::string AssetPath = "CoreEffects/TargetRocketBooster/TargetRocketBoosterFly";
    std::string IconPath;
    int Price = 5;
    int LaunchCount = 0;
    /// Seconds between two rockets.
    float LaunchDelay = 0.15f;
    // The impact.
    float EffectScale = 1;
    bool CanShake = false;
    bool CanPlayEffect = true;
    /// Its name in the statistics.
    std::string SimpleName = "R1";
    TargetRocketMask PaintMask;
};

enum class LaunchRocketMode : uint8_t { InputEnded = 1, InputEnded_Or_MaxPixelsReached };

/// A point of a curve that scores a target by its distance.
struct PriceUnit {
    float Distance = 0;
    float Price = 0;
};

struct TargetResolveParams {
    std::vector<PriceUnit> ViewBoundsPrices;
    std::vector<PriceUnit> LaunchPrices;
    float BestTargetPriceDeviation = 0.5f;
    float ViewBoundsFactor = 1;
};

struct TargetRocketConfigDef : CoreMechanicConfigDef {
    void Initialize() override;

    /// The seconds that a launch waits for another tap.
    float MaxInputTapDelay = 0.5f;
    /// Cheapest first.
    std::vector<Ref<TargetRocketConfigDataDef>> Datas;
    TansyBrook::LaunchRocketMode LaunchRocketMode = LaunchRocketMode::InputEnded;
    TansyBrook::TargetResolveParams TargetResolveParams;
    bool UseSwitchIndicatorParticles = false;
};

} // namespace TansyBrook
