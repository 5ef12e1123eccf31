// The pointer events of an adventure level, handed in turn to the level's input processors.
#pragma once

#include <vector>

#include "adventures/input/adventure_input_processor.h"
#include "engine/scene/component.h"
#include "engine/ui/events/handlers.h"

namespace TansyBrook {

class CharacterInputProcessor;
class InputEffectsProcessor;

/// Added to the level's root when the level is installed, so that it hears the taps and drags on the level's
/// colliders. Each event goes to the dynamite tool, the tap effects and the character's input in that order, until
/// one marks it used.
class AdventureInputsProcessor final : public Component,
                                       public IPointerClickHandler,
                                       public IBeginDragHandler,
                                       public IDragHandler,
                                       public IEndDragHandler {
public:
    /// The dynamite tool may be none.
    void Construct(const Ref<IAdventureInputProcessor>& dynamiteTool,
                   const Ref<CharacterInputProcessor>& characterInput, const Ref<InputEffectsProcessor>& inputEffects);
    /// Cancels what every processor has under way, in order.
    void CancelInteraction();

    /// A click that ends a drag is not a tap.
    void OnPointerClick(const Ref<PointerEventData>& event) override;
    void OnBeginDrag(const Ref<PointerEventData>& event) override;
    /// Ignored when the pointer is over nothing.
    void OnDrag(const Ref<PointerEventData>& event) override;
    void OnEndDrag(const Ref<PointerEventData>& event) override;

private:
    template <class Method>
    void Offer(Method method, const Ref<PointerEventData>& event);

    std::vector<Weak<IAdventureInputProcessor>> _processors;
};

} // namespace TansyBrook
