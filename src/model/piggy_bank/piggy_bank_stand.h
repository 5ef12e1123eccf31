#pragma once

#include <functional>
#include <string>

#include "binding/animated_values.h"
#include "binding/context.h"

namespace TansyBrook {

class PiggyBankData;

/// The pig on its stand, as the piggy bank's window and the complete screen show it. The template plays the triggers.
class PiggyBankStand final : public Context {
public:
    PiggyBankStand(Ref<PiggyBankData> data, std::function<void()> onClick, std::string origin, bool displayTimer,
                   bool isInteractable);

    /// Runs the click action, if any.
    void OnClick();
    /// Drops the click action and stops following the offer's end.
    void Dispose() override;

    const Ref<PiggyBankData> Data;
    const std::string Origin;
    const bool DisplayTimer;
    const Ref<Property<bool>> IsTimerVisibleProperty = New<Property<bool>>();
    /// A screen may put its own property in place of this one.
    Ref<Property<bool>> IsInteractableProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsInfoVisibleProperty = New<Property<bool>>();

    const Ref<AnimationTriggerController> MascotShowing = New<AnimationTriggerController>(1.0f);
    const Ref<AnimationTriggerController> MascotShowingFilled = New<AnimationTriggerController>(1.0f);
    const Ref<AnimationTriggerController> PiggyBankShowingEmpty = New<AnimationTriggerController>(3.0f);
    const Ref<AnimationTriggerController> PiggyBankShowingPartial = New<AnimationTriggerController>(3.0f);
    const Ref<AnimationTriggerController> PiggyBankShowingFull = New<AnimationTriggerController>(3.0f);
    const Ref<AnimationTriggerController> PiggyBankHiding = New<AnimationTriggerController>(3.0f);
    const Ref<AnimationTriggerController> PiggyBankBecomesPartiallyFilled = New<AnimationTriggerController>(3.0f);
    const Ref<AnimationTriggerController> PiggyBankBecomesFull = New<AnimationTriggerController>(3.0f);
    const Ref<AnimationTriggerController> PiggyBankBecomesEmptyFromFull = New<AnimationTriggerController>(3.0f);
    const Ref<AnimationTriggerController> PiggyBankBecomesEmptyFromPartial = New<AnimationTriggerController>(3.0f);
    const Ref<AnimationTriggerController> PiggyBankIsFullNotification = New<AnimationTriggerController>(3.0f);
    const Ref<AnimationTriggerController> PiggyBankAttentionIdle = New<AnimationTriggerController>(3.0f);

private:
    void UpdateTimer();

    std::function<void()> _onClick;
};

} // namespace TansyBrook
