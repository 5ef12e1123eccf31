#pragma once

#include <cstdint>

#include "binding/animated_values.h"
#include "binding/context.h"
#include "runtime/types/inject.h"
#include "runtime/values/date_time.h"

namespace TansyBrook {

class GameDef;
struct PiggyBankDef;

enum class PiggyBankStageType : int32_t { Empty, Filling, Partial, Full };

struct PiggyBankSave {
    /// The end of the full offer in UTC seconds; 0 when none runs.
    int FullOfferFinishTimeUtc = 0;
    int GoldAmount = 0;
};

/// The gold in the piggy bank, its stage and its full offer, as the bank's screens show them. The rules that change
/// them are the controller's.
class PiggyBankData final : public Context {
public:
    /// The stage of a bank that held this much: full only at exactly the capacity.
    static PiggyBankStageType StageFor(const PiggyBankDef& def, int amount);

    void Initialize();
    const PiggyBankDef& Def() const;
    Ref<PiggyBankDef> DefRef() const;

    int Amount() const { return Gold->Amount(); }
    /// Also decides IsFull and the stage; the shown amount follows.
    void SetAmount(int amount);
    PiggyBankStageType Stage() const { return static_cast<PiggyBankStageType>(StageProperty->GetValue()); }
    bool IsFull() const { return IsFullProperty->GetValue(); }
    bool IsAvailable() const { return IsAvailableProperty->GetValue(); }
    void SetIsAvailable(bool available) { IsAvailableProperty->SetValue(available); }
    int FullOfferFinishTimeUtc() const { return FullOfferFinishTimeUtcProperty->GetValue(); }
    DateTime FullOfferFinishTime() const { return FullOfferFinishTimeProperty->GetValue(); }
    /// Keeps the date-time in step; 0 for none, which reads as the Unix epoch.
    void SetFullOfferFinishTimeUtc(int seconds);

    PiggyBankSave Save() const { return {FullOfferFinishTimeUtc(), Amount()}; }
    void Restore(const PiggyBankSave& save);

    /// The gold, the shown gold (held to the capacity) and the capacity, which is the full amount.
    const Ref<AnimatedIntValue> Gold = New<AnimatedIntValue>();
    /// A PiggyBankStageType.
    const Ref<Property<int>> StageProperty = New<Property<int>>();
    const Ref<Property<int>> FullOfferFinishTimeUtcProperty = New<Property<int>>();
    const Ref<Property<DateTime>> FullOfferFinishTimeProperty = New<Property<DateTime>>();
    const Ref<Property<bool>> IsFullProperty = New<Property<bool>>();
    /// Whether the bank's restrictions passed when they were last checked.
    const Ref<Property<bool>> IsAvailableProperty = New<Property<bool>>();

private:
    void UpdateStage();

    Inject<GameDef> _gameDef;
};

} // namespace TansyBrook
