// The small effects a level object plays when tapped, whatever else the tap does.
#pragma once

#include "adventures/input/adventure_input_processor.h"

namespace TansyBrook {

/// One a level, between the dynamite tool and the character's input; it never marks an event used.
class InputEffectsProcessor final : public IAdventureInputProcessor {
public:
    void OnDrag(const Ref<PointerEventData>&) override {}
    void OnEndDrag(const Ref<PointerEventData>&) override {}
    void OnBeginDrag(const Ref<PointerEventData>&) override {}
    /// Plays every tap effect on the pressed object and below it.
    void OnPointerClick(const Ref<PointerEventData>& event) override;
    void Cancel() override {}
    bool TryRevoke() const { return false; }
};

} // namespace TansyBrook
