// What the rest of the game sees of a hero's own doings: the component that runs its behaviour tree.
#pragma once

#include <vector>

#include "engine/graphs/behaviour_tree.h"
#include "runtime/objects/event.h"

namespace Engine {
class NavMeshAgent;
}

namespace TansyBrook {

class HeroView;

class IHeroAgent : public virtual Object {
public:
    virtual Ref<HeroView> View() const = 0;
    virtual void SetView(const Ref<HeroView>& view) = 0;
    /// The path follower on the hero's object.
    virtual Ref<Engine::NavMeshAgent> NavAgent() const = 0;
    /// Raised with the new activity each time the hero's doings are switched.
    virtual Event<bool>& AIActivityChangedEvent() = 0;
    /// Whether the hero is in the middle of something that a tap may not break.
    virtual bool CheckIsBusy() const = 0;
    /// Moves the hero to the nearest point of the walkable ground.
    virtual IHeroAgent& TryPlaceOnNavMesh() = 0;
    virtual IHeroAgent& SetAIActivity(bool isAIActive) = 0;
    /// Switches the path follower on or off until the scope is disposed, which puts it back as it was.
    virtual Ref<Object> NavAgentActivityScope(bool isActive) = 0;
    /// Tells the hero's tree that something happened, from `sender`.
    virtual void InvokeSignal(const Ref<Engine::BtSignal>& signal, const Ref<Engine::SceneObject>& sender,
                              std::vector<Engine::BtValue> args) = 0;
};

} // namespace TansyBrook
