/*
 * Exposes the pig's data, flags and animation triggers to its template, and passes clicks to the
 * action given by the screen. The timer's visibility follows the offer's end time in the shared
 * data until the stand is disposed.
 */
#include "model/piggy_bank/piggy_bank_stand.h"

#include "model/piggy_bank/piggy_bank_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(PiggyBankStand, Context) {
    PROPERTY(Data);
    PROPERTY(Origin);
    PROPERTY(DisplayTimer);
    PROPERTY(IsTimerVisibleProperty);
    PROPERTY(IsInteractableProperty);
    PROPERTY(IsInfoVisibleProperty);
    PROPERTY(MascotShowing);
    PROPERTY(MascotShowingFilled);
    PROPERTY(PiggyBankShowingEmpty);
    PROPERTY(PiggyBankShowingPartial);
    PROPERTY(PiggyBankShowingFull);
    PROPERTY(PiggyBankHiding);
    PROPERTY(PiggyBankBecomesPartiallyFilled);
    PROPERTY(PiggyBankBecomesFull);
    PROPERTY(PiggyBankBecomesEmptyFromFull);
    PROPERTY(PiggyBankBecomesEmptyFromPartial);
    PROPERTY(PiggyBankIsFullNotification);
    PROPERTY(PiggyBankAttentionIdle);
    COMMAND(OnClick);
}

PiggyBankStand::PiggyBankStand(Ref<PiggyBankData> data, std::function<void()> onClick, std::string origin,
                               bool displayTimer, bool isInteractable)
    : Data(std::move(data)), Origin(std::move(origin)), DisplayTimer(displayTimer), _onClick(std::move(onClick)) {
    IsInteractableProperty->SetValue(isInteractable);
    Data->FullOfferFinishTimeUtcProperty->OnChange.Subscribe(this, &PiggyBankStand::UpdateTimer);
    // The subscription reports only later changes, so the starting state is worked out here.
    UpdateTimer();
}

void PiggyBankStand::OnClick() {
    if (_onClick)
        _onClick();
}

void PiggyBankStand::Dispose() {
    _onClick = nullptr;
    // The data may outlive the stand, and would otherwise go on calling it.
    Data->FullOfferFinishTimeUtcProperty->OnChange.UnsubscribeAll(this);
    Context::Dispose();
}

void PiggyBankStand::UpdateTimer() {
    // An end time of 0 means no offer and hides the timer; the current time is not compared.
    IsTimerVisibleProperty->SetValue(DisplayTimer && Data->FullOfferFinishTimeUtc() >= 1);
}

} // namespace TansyBrook
