#include "features/piggy_bank/piggy_bank_cheats.h"

#include <fmt/format.h>

#include "core/cheats/cheat_menu.h"
#include "defs/game_def.h"
#include "defs/piggy_bank/piggy_bank_def.h"
#include "model/piggy_bank/piggy_bank_access.h"

namespace TansyBrook {

namespace {

constexpr double DelaySeconds = 0.5;

} // namespace

void AddPiggyBankCheats(CheatList& list) {
    for (const int amount : {100, 500, 2000})
        list.Add<AddGoldToPiggyBankCheat>(CheatSlot::AddGoldToPiggyBank, amount);
    const Ref<PiggyBankDef> def = list.Maker()->Resolve<GameDef>()->PiggyBank;
    if (def) {
        list.Add<SetGoldInPiggyBankCheat>(CheatSlot::SetGoldInPiggyBank, def->PartialAmount.Get() - 1);
        list.Add<SetGoldInPiggyBankCheat>(CheatSlot::SetGoldInPiggyBank, def->FullAmount.Get() - 1);
    }
    list.Add<ResetGoldInPiggyBankCheat>(CheatSlot::PiggyBankAndHappyHours);
}

void PiggyBankCheat::Execute() {
    Later();
}

Task<> PiggyBankCheat::Later() {
    const Ref<PiggyBankCheat> self = this;
    CheatMenu::Close();
    co_await DelayRealtime(DelaySeconds);
    self->Apply();
}

std::string AddGoldToPiggyBankCheat::Name() const {
    return fmt::format("Add gold to Piggy Bank (+{})", Amount);
}

void AddGoldToPiggyBankCheat::Apply() {
    _controller->AddGold(Amount);
}

std::string SetGoldInPiggyBankCheat::Name() const {
    return fmt::format("Set gold in Piggy Bank ({})", Amount);
}

void SetGoldInPiggyBankCheat::Apply() {
    _controller->SetGold(Amount);
}

void ResetGoldInPiggyBankCheat::Apply() {
    _controller->ResetGold();
}

} // namespace TansyBrook
