#pragma once

#include "defs/painting/painting_buff_def.h"
#include "defs/records/booster_type.h"
#include "defs/value_def.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class GameDef;

/// A bonus that lasts while one picture is open. Tools and painting features say which ones they take.
class IPaintingBuff : public virtual Object {
public:
    virtual PaintingBuffType Type() const = 0;

    PaintingBuffDef Def;
    /// Set for the picture's own buffs; that of a toolbar item only tells the item's kind.
    bool IsActive = false;
};

struct GoldMultiplierBuff final : IPaintingBuff {
    GoldMultiplierBuff();
    PaintingBuffType Type() const override { return PaintingBuffType::GoldMultiplier; }

    FloatDef Multiplier;
};

struct BrushBoosterBuff final : IPaintingBuff {
    PaintingBuffType Type() const override { return PaintingBuffType::BrushBooster; }
};

struct SearchBoosterBuff final : IPaintingBuff {
    PaintingBuffType Type() const override { return PaintingBuffType::SearchBooster; }
};

struct PixelBucksBuff final : IPaintingBuff {
    PaintingBuffType Type() const override { return PaintingBuffType::PixelBucks; }
};

/// Both forms throw std::out_of_range for a kind that has no buff.
class PaintingBuffFactory : public virtual Object {
public:
    /// A type without a definition gets an empty one.
    Ref<IPaintingBuff> Create(PaintingBuffType type, bool isActive) const;
    Ref<IPaintingBuff> Create(BoosterType booster, bool isActive) const;

private:
    Inject<GameDef> _gameDef;
};

} // namespace TansyBrook
