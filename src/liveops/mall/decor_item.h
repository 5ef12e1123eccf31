// One card of the decor store: an item of a room's slot that the player can still buy.
#pragma once

#include <string>

#include "binding/context.h"
#include "binding/property.h"
#include "runtime/objects/event.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class GameDef;
class SlotData;
struct SlotItemDef;

/// Its price, availability and unlock day are taken once, as the card is made; whether its slot is open is looked at
/// again by UpdateLock, and whether the player owns it is asked each time.
class DecorItem final : public Context {
public:
    DecorItem(Ref<SlotItemDef> itemDef, Ref<SlotData> slot, bool isNew);

    /// The amount of the item's price; 0 for an item without one.
    int Cost() const { return _cost; }
    /// The story's day the item opens on, counted from 1; 0 for an item that waits for no day, -1 for one that waits
    /// for a day the story does not have.
    int UnlockDay() const { return _unlockDay; }
    /// The room of its slot.
    const std::string& Location() const;
    bool IsAcquired() const;
    const Ref<SlotData>& Slot() const { return _slot; }

    /// Unlocks the card once its slot has opened, new unless the player had looked at it before. A slot never closes.
    void UpdateLock();

    void OnClick() { Clicked.Raise(this); }
    void Dispose() override;

    const Ref<SlotItemDef> ItemDef;
    const Ref<Property<std::string>> Icon = New<Property<std::string>>();
    /// The item was not on offer when the card was made, or its slot is not open: it takes no tap.
    const Ref<Property<bool>> IsLocked = New<Property<bool>>();
    const Ref<Property<bool>> IsNew = New<Property<bool>>();
    Event<Ref<DecorItem>> Clicked;

protected:
    void Setup() override;

private:
    bool ShouldLock() const;
    int FindUnlockDay() const;

    Inject<GameDef> _gameDef;
    const Ref<SlotData> _slot;
    const bool _isNewFlag;
    int _cost = 0;
    bool _isUnavailable = false;
    int _unlockDay = 0;
};

} // namespace TansyBrook
