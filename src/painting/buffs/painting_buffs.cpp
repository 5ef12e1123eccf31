/*
 * Creates the buffs of a painting from a buff type or a booster. Both ways end in one Create,
 * which makes the object, attaches the matching def from the game's settings and sets whether it
 * is active.
 */
#include "painting/buffs/painting_buffs.h"

#include <algorithm>
#include <stdexcept>

#include "defs/game_def.h"
#include "defs/remote/remote_value_def.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

namespace {

Ref<IPaintingBuff> NewBuff(PaintingBuffType type) {
    switch (type) {
    case PaintingBuffType::GoldMultiplier: return New<GoldMultiplierBuff>();
    case PaintingBuffType::BrushBooster: return New<BrushBoosterBuff>();
    case PaintingBuffType::SearchBooster: return New<SearchBoosterBuff>();
    case PaintingBuffType::PixelBucks: return New<PixelBucksBuff>();
    // The enhancement types and Unknown have no class here: CatEnhancement, for one, throws.
    default: throw std::out_of_range("There is no buff of the type " + EnumName(type));
    }
}

} // namespace

DESCRIBE(PaintingBuffDef) {
    FIELD(Type);
    FIELD(Title);
    FIELD(Description);
    FIELD(StartLevelIcon);
}

DESCRIBE(IPaintingBuff) {
    PROPERTY(Type);
    PROPERTY(Def);
    PROPERTY(IsActive);
}
DESCRIBE(GoldMultiplierBuff, IPaintingBuff) {}
DESCRIBE(BrushBoosterBuff, IPaintingBuff) {}
DESCRIBE(SearchBoosterBuff, IPaintingBuff) {}
DESCRIBE(PixelBucksBuff, IPaintingBuff) {}

// The 1.0 given with the key is neutral: multiplying by it changes nothing.
GoldMultiplierBuff::GoldMultiplierBuff() : Multiplier(New<RemoteFloatDef>("CoreBuff.GoldMultiplier", 1.0f)) {}

Ref<IPaintingBuff> PaintingBuffFactory::Create(PaintingBuffType type, bool isActive) const {
    const Ref<IPaintingBuff> buff = NewBuff(type);
    const std::vector<PaintingBuffDef>& defs = _gameDef->PaintingBuffs;
    // The first def of the type wins. Without one, the buff keeps the Def it was made with, and no
    // error is raised.
    if (const auto def = std::ranges::find(defs, type, &PaintingBuffDef::Type); def != defs.end())
        buff->Def = *def;
    buff->IsActive = isActive;
    return buff;
}

Ref<IPaintingBuff> PaintingBuffFactory::Create(BoosterType booster, bool isActive) const {
    if (booster == BoosterType::Brush)
        return Create(PaintingBuffType::BrushBooster, isActive);
    if (booster == BoosterType::Search)
        return Create(PaintingBuffType::SearchBooster, isActive);
    // Only Brush and Search have a buff; any other booster is an error of the caller.
    throw std::out_of_range("There is no buff for the booster " + EnumName(booster));
}

} // namespace TansyBrook
