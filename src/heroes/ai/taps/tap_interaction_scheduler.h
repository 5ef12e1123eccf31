// A room object that sends a hero to one of the room's interactions when tapped, such as Tansy to her easel.
#pragma once

#include "defs/heroes/hero_type.h"
#include "engine/scene/component.h"
#include "engine/ui/events/handlers.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class HeroesController;
class HeroInteractionBase;

/// Schedules Interaction for the hero of HeroType at a click, whether or not the interaction is offered to idle
/// heroes; presses and releases are taken and do nothing.
class TapInteractionScheduler final : public Component,
                                      public Engine::IPointerClickHandler,
                                      public Engine::IPointerDownHandler,
                                      public Engine::IPointerUpHandler {
public:
    HeroType Hero{};
    Weak<HeroInteractionBase> Interaction;

    /// Ignored when the hero is not in the scene, busy, or under the interface, or when the interaction is not
    /// available to it.
    void OnPointerClick(const Ref<Engine::PointerEventData>& event) override;
    void OnPointerDown(const Ref<Engine::PointerEventData>&) override {}
    void OnPointerUp(const Ref<Engine::PointerEventData>&) override {}

private:
    /// Rooms shown without the heroes have none, and their taps do nothing.
    OptionalInject<HeroesController> _heroesController;
};

} // namespace TansyBrook
