/*
 * Holds the bank's gold and derives its fullness and stage from the amount and the definition's
 * limits. Each change of the amount goes through SetAmount, which refreshes the derived
 * properties.
 */
#include "model/piggy_bank/piggy_bank_data.h"

#include "defs/game_def.h"
#include "defs/piggy_bank/piggy_bank_def.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(PiggyBankStageType, Empty, Filling, Partial, Full);

DESCRIBE(PiggyBankSave) {
    FIELD(FullOfferFinishTimeUtc);
    FIELD(GoldAmount);
}

DESCRIBE(PiggyBankData, Context) {
    PROPERTY(Gold);
    PROPERTY(StageProperty);
    PROPERTY(FullOfferFinishTimeUtcProperty);
    PROPERTY(FullOfferFinishTimeProperty);
    PROPERTY(IsFullProperty);
    PROPERTY(IsAvailableProperty);
    COMPUTED("PartialAmount", self.Def().PartialAmount.Get());
    COMPUTED("FullAmount", self.Def().FullAmount.Get());
}

// With a partial amount of 40 and a full amount of 100, 0 is Empty, 39 is Filling, 40 and 99 are
// Partial, and 100 is Full. The full test comes first, since 100 would also pass the partial one.
PiggyBankStageType PiggyBankData::StageFor(const PiggyBankDef& def, int amount) {
    if (amount == def.FullAmount)
        return PiggyBankStageType::Full;
    if (amount >= def.PartialAmount)
        return PiggyBankStageType::Partial;
    return amount > 0 ? PiggyBankStageType::Filling : PiggyBankStageType::Empty;
}

void PiggyBankData::Initialize() {
    Gold->SetCapacity(Def().FullAmount);
    UpdateStage();
}

const PiggyBankDef& PiggyBankData::Def() const {
    return *_gameDef->PiggyBank;
}

Ref<PiggyBankDef> PiggyBankData::DefRef() const {
    return _gameDef->PiggyBank;
}

void PiggyBankData::SetAmount(int amount) {
    Gold->SetAmount(amount);
    UpdateStage();
}

void PiggyBankData::SetFullOfferFinishTimeUtc(int seconds) {
    FullOfferFinishTimeUtcProperty->SetValue(seconds);
    FullOfferFinishTimeProperty->SetValue(DateTime::FromUnixSeconds(seconds));
}

void PiggyBankData::Restore(const PiggyBankSave& save) {
    // The capacity is set before the amount because the shown gold is held to it.
    Gold->SetCapacity(Def().FullAmount);
    SetFullOfferFinishTimeUtc(save.FullOfferFinishTimeUtc);
    SetAmount(save.GoldAmount);
}

void PiggyBankData::UpdateStage() {
    // A bank restored over a smaller capacity is full too.
    IsFullProperty->SetValue(Amount() >= Def().FullAmount);
    // Fullness is decided first and overrides StageFor, which would call 120 of 100 Partial.
    StageProperty->SetValue(static_cast<int>(IsFull() ? PiggyBankStageType::Full : StageFor(Def(), Amount())));
}

} // namespace TansyBrook
