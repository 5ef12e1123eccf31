// Room objects that a hero reacts to: a tap on one raises a signal that the hero's tree waits for, with the hero as
// its receiver. Taps come through the room camera's raycaster, so its layer filter and locks hold.
#pragma once

#include <string>

#include "defs/heroes/hero_type.h"
#include "engine/graphs/behaviour_tree.h"
#include "engine/ui/events/handlers.h"
#include "runtime/types/inject.h"
#include "runtime/values/ordered_map.h"

namespace TansyBrook {

class HeroesController;
class HeroInteractionBase;
class IHeroAgent;

/// Finds the hero of HeroType and raises Signal to it at a click; presses and releases are taken and do nothing.
class TapSignalInvokerBase : public Component,
                             public Engine::IPointerClickHandler,
                             public Engine::IPointerDownHandler,
                             public Engine::IPointerUpHandler {
public:
    /// The hero the tap is for.
    HeroType Hero{};
    /// The name of the signal; without one a tap does nothing.
    std::string Signal;

    /// Ignored when the hero is not in the scene, busy, or under the interface.
    void OnPointerClick(const Ref<Engine::PointerEventData>& event) override;
    void OnPointerDown(const Ref<Engine::PointerEventData>&) override {}
    void OnPointerUp(const Ref<Engine::PointerEventData>&) override {}

protected:
    virtual void Invoke(const Ref<Engine::BtSignal>& signal, const Ref<IHeroAgent>& agent) = 0;

private:
    /// Rooms shown without the heroes have none, and their taps do nothing.
    OptionalInject<HeroesController> _heroesController;
};

/// One argument of a tapped object's signal: a value as a tree variable is written, or {"Variable": "Name"}, read from
/// the hero's variables when the signal is raised.
struct TapSignalArgument {
    Engine::BtValue Value;
    std::string Variable;

    Engine::BtValue Get(const Engine::BtBlackboard* blackboard) const;
};

/// Raises its signal with the arguments of ArgumentsMap, one for each entry in their order.
class TapSignalInvoker final : public TapSignalInvokerBase {
public:
    OrderedMap<std::string, TapSignalArgument> ArgumentsMap;

private:
    void Invoke(const Ref<Engine::BtSignal>& signal, const Ref<IHeroAgent>& agent) override;
};

/// Raises its signal with the interaction as the one argument, as a scheduled interaction's begin signal has it.
class TapInteractionSignalInvoker final : public TapSignalInvokerBase {
public:
    Weak<HeroInteractionBase> Interaction;

private:
    void Invoke(const Ref<Engine::BtSignal>& signal, const Ref<IHeroAgent>& agent) override;
};

} // namespace TansyBrook
