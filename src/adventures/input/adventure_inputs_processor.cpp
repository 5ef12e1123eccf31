/*
 * Passes each pointer event along a fixed list of processors until one marks it used. The list
 * holds them weakly, so something else must keep them alive, and an entry that is none or has been
 * destroyed is skipped. Cancelling, unlike the events, reaches every live processor.
 */
#include "adventures/input/adventure_inputs_processor.h"

#include "adventures/input/character_input_processor.h"
#include "adventures/input/input_effects_processor.h"
#include "core/logging/log.h"
#include "runtime/types/describe.h"
#include "runtime/types/registry.h"

namespace TansyBrook {

DESCRIBE(AdventureInputsProcessor, Component) {}

void AdventureInputsProcessor::Construct(const Ref<IAdventureInputProcessor>& dynamiteTool,
                                         const Ref<CharacterInputProcessor>& characterInput,
                                         const Ref<InputEffectsProcessor>& inputEffects) {
    // The list order is the order of offering and differs from the parameter order: the tap
    // effects come before the character's input.
    _processors = {dynamiteTool, Ref<IAdventureInputProcessor>(inputEffects),
                   Ref<IAdventureInputProcessor>(characterInput)};
}

void AdventureInputsProcessor::CancelInteraction() {
    for (const Weak<IAdventureInputProcessor>& each : _processors)
        if (const Ref<IAdventureInputProcessor> processor = each)
            Log::Guard([&] { processor->Cancel(); });
}

template <class Method>
void AdventureInputsProcessor::Offer(Method method, const Ref<PointerEventData>& event) {
    // Walks a copy, so a handler that leads to Construct being called again cannot invalidate the
    // loop.
    for (const Weak<IAdventureInputProcessor>& each : std::vector(_processors)) {
        const Ref<IAdventureInputProcessor> processor = each;
        if (!processor)
            continue;
        ((*processor).*method)(event);
        // Looked at only after a call, so an event that arrives already used still reaches the
        // first live processor.
        if (event->Used)
            return;
    }
}

void AdventureInputsProcessor::OnPointerClick(const Ref<PointerEventData>& event) {
    if (event->Dragging)
        return;
    Offer(&IAdventureInputProcessor::OnPointerClick, event);
}

void AdventureInputsProcessor::OnBeginDrag(const Ref<PointerEventData>& event) {
    Offer(&IAdventureInputProcessor::OnBeginDrag, event);
}

void AdventureInputsProcessor::OnDrag(const Ref<PointerEventData>& event) {
    if (!event->CurrentRaycast)
        return;
    Offer(&IAdventureInputProcessor::OnDrag, event);
}

void AdventureInputsProcessor::OnEndDrag(const Ref<PointerEventData>& event) {
    Offer(&IAdventureInputProcessor::OnEndDrag, event);
}

} // namespace TansyBrook
